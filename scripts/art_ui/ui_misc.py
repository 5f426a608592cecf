"""Smaller interface pieces: lock, stars, daily reward, album and photo frames, check-out
plates, completion ribbon and burst, random-doll mark, tutorial hand."""

import math

import glyphs as G
from svglib import Svg, fmt, gloss, round_star_d, save, star_pts, variant


def lock():
    s = Svg(110, 130)
    s.path("M30 62 L30 42 C30 12 80 12 80 42 L80 62", fill="none", stroke="#6d5288", stroke_width=20,
           stroke_linecap="round")
    s.path("M30 62 L30 42 C30 12 80 12 80 42 L80 62", fill="none", stroke="#c9bcd9", stroke_width=10,
           stroke_linecap="round")
    s.rect(12, 56, 86, 68, rx=18, fill="#6d5288")
    s.rect(12, 52, 86, 66, rx=18, fill=s.lin([(0, "#b9a0e6"), (1, "#8d70c8")]), stroke="#6d5288", stroke_width=5)
    gloss(s, 22, 56, 66, 22, 11, 0.5)
    s.circle(55, 82, 9, fill="#4e3766")
    s.rect(51, 84, 8, 18, rx=4, fill="#4e3766")
    save("Sprites/UI/Lock", s, "lock badge on locked dolls and cells")


def stars():
    size = 160
    s = Svg(size, size)
    c = size / 2
    d = round_star_d(c, c + 6, 74, 36)
    s.path(round_star_d(c, c + 12, 74, 36), fill="#d48a1e", stroke="#d48a1e", stroke_width=8, stroke_linejoin="round")
    s.path(d, fill=s.lin([(0, "#ffe89a"), (1, "#f7b733")]), stroke="#d48a1e", stroke_width=7, stroke_linejoin="round")
    s.path(round_star_d(c - 4, c - 2, 34, 16), fill="#ffffff", opacity=0.35)
    save("Sprites/UI/StarFull", s, "rating star, lit")
    variant("Sprites/UI/StarEmpty", "Sprites/UI/StarFull",
            {"#d48a1e": "#b3a9c2", "#ffe89a": "#f4f0f8", "#f7b733": "#dcd4e6"}, "rating star, unlit", (size, size))


def daily_reward():
    w, h = 230, 280
    s = Svg(w, h)
    s.rect(8, 18, w - 16, h - 22, rx=34, fill="#e8956a", opacity=0.35)
    s.rect(8, 8, w - 16, h - 22, rx=34, fill=s.lin([(0, "#fffdf9"), (1, "#fff0e2")]), stroke="#eeb08a",
           stroke_width=5)
    s.path("M8 70 L8 42 Q8 8 42 8 L%d 8 Q%d 8 %d 42 L%d 70 Z" % (w - 42, w - 8, w - 8, w - 8),
           fill=s.lin([(0, "#ffd3b0"), (1, "#ffb98c")]), stroke="#eeb08a", stroke_width=5, stroke_linejoin="round")
    gloss(s, 24, 12, w - 48, 20, 10, 0.55)
    save("Sprites/UI/DailyRewardDay", s, "daily reward day button: caption in the top band, reward picture below")
    s = Svg(90, 90)
    s.circle(45, 48, 40, fill="#4a9c7a")
    s.circle(45, 45, 40, fill="#6fcaa2", stroke="#4a9c7a", stroke_width=4)
    G.check(s, 45, 46, 62, "#ffffff", sw=11)
    save("Sprites/UI/RewardTick", s, "tick shown on a received daily reward day")


def album():
    w, h = 980, 1400
    s = Svg(w, h)
    s.rect(10, 24, w - 20, h - 28, rx=48, fill="#7f63bf", opacity=0.2)
    s.rect(10, 10, w - 20, h - 28, rx=48, fill=s.lin([(0, "#efe6fb"), (1, "#dccdf4")]), stroke="#b9a0e6",
           stroke_width=6)
    s.rect(44, 44, w - 88, h - 96, rx=30, fill="#fffdf9", stroke="#e4d6f6", stroke_width=4)
    y = 90
    while y < h - 80:
        x = 90
        while x < w - 70:
            s.circle(x, y, 3, fill="#ead9f0")
            x += 60
        y += 60
    for cx, cy in ((80, 80), (w - 80, 80), (80, h - 110), (w - 80, h - 110)):
        s.path("M%s %s" % (cx, cy) + " m-18 -4 c0 -16 18 -16 18 -2 c0 -14 18 -14 18 2 c0 12 -12 20 -18 26"
               " c-6 -6 -18 -14 -18 -26 Z", fill="#f3b3c8")
    save("Sprites/UI/AlbumPage", s, "photo album page frame holding the 3 x 2 photo grid")

    # a polaroid with a transparent window of the photo's 720:980 shape
    fw, fh = 280, 410
    ix, iy, iw, ih = 20, 20, 240, 327
    s = Svg(fw + 8, fh + 10)
    outer = "M4 22 Q4 4 22 4 L%d 4 Q%d 4 %d 22 L%d %d Q%d %d %d %d L22 %d Q4 %d 4 %d Z" % (
        fw - 14, fw + 4, fw + 4, fw + 4, fh - 14, fw + 4, fh + 4, fw - 14, fh + 4, fh + 4, fh + 4, fh - 14)
    hole = " M%d %d L%d %d L%d %d L%d %d Z" % (ix + 4, iy + 4, ix + 4, iy + ih + 4, ix + iw + 4, iy + ih + 4,
                                               ix + iw + 4, iy + 4)
    s.open("translate(2 5)")
    s.path(outer + hole, fill="#5b4070", opacity=0.18, fill_rule="evenodd")
    s.close()
    s.path(outer + hole, fill=s.lin([(0, "#ffffff"), (1, "#f7f1f6")]), stroke="#e2d3ea", stroke_width=3,
           fill_rule="evenodd")
    s.rect(ix + 4, iy + 4, iw, ih, fill="none", stroke="#e2d3ea", stroke_width=3)
    s.path("M%d %d l10 -8 l10 8 l-10 8 Z" % (fw / 2 - 6, fh - 28), fill="#f3b3c8")
    save("Sprites/UI/PhotoFrame", s, "album photo frame (polaroid); the photo shows through the %dx%d window at (%d, %d)"
         % (iw, ih, ix + 4, iy + 4), window=[ix + 4, iy + 4, iw, ih])

    w, h = 780, 1060
    s = Svg(w, h)
    L = 110
    for x, y, dx, dy in ((14, 14, 1, 1), (w - 14, 14, -1, 1), (14, h - 14, 1, -1), (w - 14, h - 14, -1, -1)):
        pts = [(x, y + dy * L), (x, y + dy * 24), (x + dx * 24, y), (x + dx * L, y)]
        pts = [(x, y + dy * L), (x, y), (x + dx * L, y)]
        for col, sw in (("#7a5a8c", 22), ("#ffffff", 12)):
            s.polyline(pts, fill="none", stroke=col, stroke_width=sw, stroke_linecap="round", stroke_linejoin="round")
    save("Sprites/UI/CaptureFrame", s, "photo step viewfinder corners around the doll (hidden while the photo renders)")


def checkout():
    w, h = 340, 140
    s = Svg(w, h)
    s.rect(8, 20, w - 16, h - 26, rx=(h - 26) / 2, fill="#d48a1e", opacity=0.4)
    s.rect(8, 10, w - 16, h - 26, rx=(h - 26) / 2, fill=s.lin([(0, "#fff6d6"), (1, "#ffe08a")]), stroke="#e0a23a",
           stroke_width=5)
    s.circle(66, 62, 44, fill=s.lin([(0, "#ffe89a"), (1, "#f7b733")]), stroke="#d48a1e", stroke_width=4)
    s.path(round_star_d(66, 64, 30, 14), fill="#ffffff", stroke="#ffffff", stroke_width=3, stroke_linejoin="round")
    gloss(s, 120, 16, w - 150, 28, 14, 0.6)
    save("Sprites/UI/ScorePlate", s, "check-out score label plate; the number goes right of the star")
    w, h = 460, 190
    s = Svg(w, h)
    s.ellipse(w / 2, h - 22, w / 2 - 10, 20, fill="#5b4070", opacity=0.18)
    s.path("M30 60 L30 150 Q30 172 60 172 L%d 172 Q%d 172 %d 150 L%d 60 Z" % (w - 60, w - 30, w - 30, w - 30),
           fill=s.lin([(0, "#c6b0ef"), (1, "#9f84d9")]), stroke="#7f63bf", stroke_width=5)
    s.ellipse(w / 2, 60, w / 2 - 30, 36, fill=s.lin([(0, "#ffffff"), (1, "#efe6fb")]), stroke="#7f63bf",
              stroke_width=5)
    s.ellipse(w / 2, 60, w / 2 - 70, 20, fill="#f9cfdc", opacity=0.6)
    for x in range(70, w - 40, 60):
        s.circle(x, 118, 6, fill="#ffffff", opacity=0.5)
    save("Sprites/UI/Podium", s, "check-out podium under the winning doll (world sprite, 100 px per unit)",
         world=True)


def completion():
    w, h = 960, 300
    s = Svg(w, h)
    for d in (-1, 1):
        x0 = w / 2 + d * 330
        x1 = w / 2 + d * 470
        s.path("M%g 110 L%g 110 L%g 170 L%g 230 L%g 230 Z" % (x0, x1, x1 - d * 44, x1, x0), fill="#f29a78",
               stroke="#d46f52", stroke_width=5, stroke_linejoin="round")
        s.path("M%g 200 L%g 230 L%g 230 Z" % (x0, x0 + d * 50, x0), fill="#c45f44")
    s.path("M110 80 Q480 0 850 80 L850 200 Q480 120 110 200 Z", fill="#d46f52", transform="translate(0 8)",
           opacity=0.6)
    s.path("M110 80 Q480 0 850 80 L850 200 Q480 120 110 200 Z", fill=s.lin([(0, "#ffd0a6"), (1, "#ff9f7d")]),
           stroke="#d46f52", stroke_width=6, stroke_linejoin="round")
    s.path("M140 92 Q480 22 820 92 L820 110 Q480 42 140 110 Z", fill="#ffffff", opacity=0.4)
    for x, y, r in ((200, 60, 16), (760, 60, 16), (480, 16, 12)):
        s.path(round_star_d(x, y, r, r * 0.45), fill="#ffe89a", stroke="#f7b733", stroke_width=3)
    save("Sprites/UI/CompletionRibbon", s, "phase completion banner; 'Well done' text drawn by the game on the curve")

    size = 1000
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c, c, fill=s.rad([(0, "#fff6d6", 0.95), (0.35, "#ffe3ee", 0.6), (1, "#ffe3ee", 0)]))
    n = 16
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n * 0.8
        col = "#ffffff" if i % 2 == 0 else "#ffd6e4"
        s.path("M%s %s L%s %s L%s %s Z" % (fmt(c), fmt(c), fmt(c + c * math.cos(a0)), fmt(c + c * math.sin(a0)),
               fmt(c + c * math.cos(a1)), fmt(c + c * math.sin(a1))), fill=col, opacity=0.35)
    s.circle(c, c, c * 0.5, fill=s.rad([(0, "#ffffff", 0.9), (1, "#ffffff", 0)]))
    save("Sprites/UI/CompletionBurst", s, "rotating light burst behind the completion ribbon / check-out winner")


def random_mark():
    w, h = 300, 400
    s = Svg(w, h)
    s.ellipse(150, 210, 140, 180, fill=s.rad([(0, "#ffffff", 0.8), (1, "#ffffff", 0)]))
    for col, sw, dy in (("#7f63bf", 72, 10), ("#7f63bf", 72, 0), ("#c9b5f2", 50, 0)):
        s.open("translate(0 %d)" % dy)
        G.question(s, 150, 190, 300, col, sw=sw)
        s.close()
    s.path("M95 120 C100 90 130 72 160 74", fill="none", stroke="#ffffff", stroke_width=12, stroke_linecap="round",
           opacity=0.7)
    for x, y, r in ((250, 70, 22), (50, 300, 16), (260, 290, 12)):
        s.path(round_star_d(x, y, r, r * 0.4, 4, -90), fill="#ffe89a", stroke="#f7b733", stroke_width=2)
    save("Sprites/UI/RandomDollMark", s, "random-doll mark over the ninth lobby preview (world sprite, 100 px per unit)",
         world=True)


def hand():
    w, h = 250, 280
    s = Svg(w, h)
    skin, edge = "#ffffff", "#7a5a8c"
    s.open("translate(16 6) rotate(-18 110 130)")
    for col, sw, dy in (("#5b4070", 12, 8), (edge, 12, 0)):
        s.open("translate(0 %d)" % dy, opacity=0.25 if dy else 1)
        s.rect(78, 22, 46, 130, rx=23, fill=skin, stroke=col, stroke_width=sw)
        s.rect(62, 112, 124, 112, rx=44, fill=skin, stroke=col, stroke_width=sw)
        s.close()
    s.rect(78, 22, 46, 130, rx=23, fill=skin)
    s.rect(62, 112, 124, 112, rx=44, fill=skin)
    for cx, cy in ((140, 120), (166, 132)):
        s.ellipse(cx, cy, 19, 24, fill=skin, stroke=edge, stroke_width=8)
    s.ellipse(62, 170, 18, 34, fill=skin, stroke=edge, stroke_width=8, transform="rotate(-30 62 170)")
    s.rect(74, 118, 100, 90, rx=36, fill=skin)
    s.ellipse(101, 34, 12, 8, fill="#f9cfdc")
    s.rect(72, 214, 112, 28, rx=12, fill="#b9a0e6", stroke=edge, stroke_width=6)
    s.close()
    a = math.radians(-18)
    tip = [round(16 + 110 + (-9) * math.cos(a) - (-104) * math.sin(a)),
           round(6 + 130 + (-9) * math.sin(a) + (-104) * math.cos(a))]
    save("Sprites/UI/TutorialHand", s, "tutorial pointing hand; the fingertip is the touch point", tip=tip)


def make():
    lock()
    stars()
    daily_reward()
    album()
    checkout()
    completion()
    random_mark()
    hand()
