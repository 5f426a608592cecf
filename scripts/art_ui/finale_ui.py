"""The background step's cells and the check-out's emoji particles."""

import glyphs as G
from svglib import Svg, heart_d, round_star_d, save


def bg_cells(w=200, h=340):
    s = Svg(w, h + 8)
    s.rect(6, 14, w - 12, h - 12, rx=30, fill="#c3a9e9", opacity=0.6)
    s.rect(6, 6, w - 12, h - 12, rx=30, fill=s.lin([(0, "#ffffff"), (1, "#f6f0fc")]), stroke="#d9c8f3",
           stroke_width=5)
    save("Sprites/UI/BgCell", s, "background step cell frame (the background's picture drawn on top, 168 x 300)")
    s = Svg(w + 20, h + 20)
    s.rect(6, 6, w + 8, h + 8, rx=36, fill="none", stroke="#ffe7a8", stroke_width=14)
    s.rect(6, 6, w + 8, h + 8, rx=36, fill="none", stroke="#f7b733", stroke_width=7)
    s.circle(w - 4, 22, 20, fill="#f7b733", stroke="#ffffff", stroke_width=4)
    G.check(s, w - 4, 23, 34, "#ffffff", sw=7)
    save("Sprites/UI/BgCellSelected", s, "selection frame over a background cell (centre it on the cell)")


def face(s, c=48, r=42):
    s.circle(c, c + 3, r, fill="#d48a1e", opacity=0.25)
    s.circle(c, c, r, fill=s.rad([(0, "#fff3c4"), (0.7, "#ffe08a"), (1, "#ffd066")], cx=0.4, cy=0.35),
             stroke="#e0a030", stroke_width=3)
    s.ellipse(c - 24, c + 12, 9, 6, fill="#f7a3c0", opacity=0.8)
    s.ellipse(c + 24, c + 12, 9, 6, fill="#f7a3c0", opacity=0.8)


def smile(s, c=48, wide=16, open_mouth=False):
    if open_mouth:
        s.path("M%d %d Q%d %d %d %d Z" % (c - wide, c + 10, c, c + 34, c + wide, c + 10), fill="#b8446f",
               stroke="#8a3355", stroke_width=3, stroke_linejoin="round")
        s.path("M%d %d Q%d %d %d %d Z" % (c - 8, c + 21, c, c + 29, c + 8, c + 21), fill="#f7a3c0")
    else:
        s.path("M%d %d Q%d %d %d %d" % (c - wide, c + 12, c, c + 28, c + wide, c + 12), fill="none",
               stroke="#8a3355", stroke_width=5, stroke_linecap="round")


def emoji():
    s = Svg(96, 96)
    face(s)
    for x in (32, 64):
        s.path(heart_d(x, 38, 11), fill="#e05d8b", stroke="#b8446f", stroke_width=2)
    smile(s, open_mouth=True)
    save("Sprites/Effects/EmojiHeartEyes", s, "check-out emoji particle: heart eyes", world=True)

    s = Svg(96, 96)
    face(s)
    for x in (32, 64):
        s.path(round_star_d(x, 38, 13, 6, 5, -90), fill="#ffffff", stroke="#f7b733", stroke_width=3,
               stroke_linejoin="round")
    smile(s, wide=18)
    save("Sprites/Effects/EmojiStarEyes", s, "check-out emoji particle: starry eyes", world=True)

    s = Svg(96, 96)
    face(s)
    for x in (32, 64):
        s.path("M%d 42 Q%d 30 %d 42" % (x - 10, x, x + 10), fill="none", stroke="#8a3355", stroke_width=5,
               stroke_linecap="round")
    smile(s, wide=20, open_mouth=True)
    save("Sprites/Effects/EmojiLaugh", s, "check-out emoji particle: laughing face", world=True)


def make():
    bg_cells()
    emoji()
