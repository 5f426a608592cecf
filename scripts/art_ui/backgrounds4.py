"""Backgrounds eleven to sixteen (cafe, sunset pier, cherry blossom, gym, ballroom, candy land):
one for each mood a doll can be dressed for."""

import math

import scenery as K
from scenery import bg
from svglib import round_star_d

W, H = K.W, K.H


def cafe():
    s = K.canvas()
    K.sky(s, "#fde7d6", "#fff6ee", 0, 1450)
    for x in range(0, W, 120):
        s.rect(x, 0, 60, 1450, fill="#ffffff", opacity=0.4)
    # an awning over the shop window
    for i in range(10):
        s.path("M%d 80 L%d 80 L%d 250 Q%d 290 %d 250 Z" % (i * 120, i * 120 + 120, i * 120 + 120, i * 120 + 60,
                                                          i * 120), fill=("#f7a3c0", "#ffffff")[i % 2])
    K.window(s, 80, 420, 300, 420, ("#ffe9c9", "#fdf1f5"))
    K.window(s, 820, 420, 300, 420, ("#ffe9c9", "#fdf1f5"))
    # a counter with cakes on the sides
    for x in (130, 1070):
        s.rect(x - 110, 1180, 220, 24, rx=10, fill="#e8b49a")
        s.rect(x - 70, 1100, 140, 80, rx=18, fill=s.lin([(0, "#fff1f5"), (1, "#f7c6d6")]))
        s.rect(x - 70, 1100, 140, 24, rx=12, fill="#ffffff")
        s.circle(x, 1086, 18, fill="#e0456a")
    s.rect(0, 1400, W, 50, fill="#c98b6e")
    K.floor(s, 1450, "#f4d8c4", "#e3b9a0", 6, "#ffffff")
    K.dots(s, 40, 1520, W, H, 170, 26, "#ffffff", 0.35)
    K.plant(s, 1080, 1420, 0.9)
    bg(11, "Cafe", s, "background: pastry cafe with a striped awning")


def pier():
    s = K.canvas()
    K.sky(s, "#f59fb8", "#ffd9a0", 0, 1150)
    K.sun(s, 600, 1040, 150, "#fff1b8")
    K.cloud(s, 220, 300, 0.9, "#ffe0ea")
    K.cloud(s, 980, 420, 0.7, "#ffe0ea")
    s.rect(0, 1100, W, 420, fill=s.lin([(0, "#b6a2e0"), (1, "#8ec3e8")]))
    for i in range(8):
        y = 1140 + i * 48
        s.rect(300 - i * 20, y, 600 + i * 40, 8, rx=4, fill="#fff1b8", opacity=0.45 - i * 0.04)
    # the pier's boards and posts
    s.path("M0 1500 L1200 1500 L1200 %d L0 %d Z" % (H, H), fill=s.lin([(0, "#d8a88a"), (1, "#b8846a")]))
    for i in range(1, 9):
        y = 1500 + (H - 1500) * (i / 9.0) ** 1.2
        s.line(0, y, W, y, stroke="#9a6a54", stroke_width=5, opacity=0.5)
    for x in (60, 1140):
        s.rect(x - 22, 1200, 44, 320, rx=14, fill="#9a6a54")
        s.circle(x, 1200, 30, fill="#b8846a")
    s.path("M60 1260 Q600 1330 1140 1260", fill="none", stroke="#fff6ee", stroke_width=10)
    K.sparkles(s, [(180, 620, 16), (1020, 700, 14), (400, 180, 12), (860, 160, 16)], "#fff6ee")
    bg(12, "Pier", s, "background: a pier at sunset over the sea")


def blossom():
    s = K.canvas()
    K.sky(s, "#dff0ff", "#fff0f6", 0, 1450)
    K.cloud(s, 600, 220, 1.0)
    for x, y, k in ((140, 1420, 1.3), (1060, 1400, 1.2)):
        s.rect(x - 30 * k, y - 420 * k, 60 * k, 440 * k, rx=24 * k, fill="#a87a6a")
        for dx, dy, r in ((-120, -480, 130), (90, -520, 140), (0, -640, 150), (-40, -400, 110), (130, -380, 100)):
            s.circle(x + dx * k, y + dy * k, r * k, fill=s.lin([(0, "#ffe0ec"), (1, "#f7b3cc")]))
    s.path("M-100 1380 Q600 1240 1300 1380 L1300 1500 L-100 1500 Z", fill="#c8edcf")
    K.floor(s, 1450, "#d6f2dc", "#a8dcb6")
    for i in range(46):
        x, y = (i * 211) % W, 80 + (i * 389) % 1900
        s.ellipse(x, y, 12, 8, fill="#f7a3c0", opacity=0.8, transform="rotate(%d %d %d)" % ((i * 53) % 180, x, y))
    K.bush(s, 0, 1560, 260, flowers=("#ffffff", "#f7a3c0"))
    K.bush(s, 940, 1580, 260, flowers=("#ffffff", "#f7a3c0"))
    bg(13, "Blossom", s, "background: cherry blossom garden")


def gym():
    s = K.canvas()
    K.sky(s, "#d9f2ff", "#f3fbff", 0, 1450)
    for x in range(60, W, 180):
        s.rect(x, 120, 120, 300, rx=20, fill="#ffffff", stroke="#a6cff2", stroke_width=6)
    # a climbing wall of holds, a ball and a mat
    s.rect(0, 560, W, 40, fill="#93d8b8")
    for x0 in (0, 880):
        s.rect(x0, 600, 320, 850, fill="#eaf6ff")
    for i in range(24):
        x, y = 40 + (i * 157) % 1120, 660 + (i * 97) % 720
        if 320 < x < 880:
            continue
        s.path(round_star_d(x, y, 34, 22, 5, -90 + i * 17), fill=("#f7a3c0", "#ffd66e", "#93d8b8", "#c9b5f2")[i % 4],
               stroke="#ffffff", stroke_width=4)
    K.floor(s, 1450, "#ffe3c4", "#f5c79a", 7, "#ffffff")
    s.path("M100 1700 L1100 1700", stroke="#ffffff", stroke_width=14, opacity=0.7)
    s.ellipse(600, 1700, 260, 90, fill="none", stroke="#ffffff", stroke_width=12, opacity=0.7)
    s.circle(1060, 1520, 90, fill=s.rad([(0, "#ffd0a0"), (1, "#f08a4a")], 0.4, 0.35, 0.7))
    s.path("M975 1520 Q1060 1470 1145 1520 M1060 1430 L1060 1610", fill="none", stroke="#a0502a", stroke_width=6)
    s.rect(40, 1560, 260, 90, rx=30, fill="#a6cff2", stroke="#5d98cc", stroke_width=6)
    bg(14, "Gym", s, "background: a bright sports hall")


def ballroom():
    s = K.canvas()
    K.sky(s, "#5c4f92", "#c9a6d8", 0, 1450)
    for x in (100, 1100):
        s.rect(x - 50, 0, 100, 1450, fill=s.lin([(0, "#f3ecff"), (1, "#c9b5f2")], 0, 0, 1, 0))
        s.rect(x - 70, 1380, 140, 70, rx=12, fill="#e9dcf8")
    # a chandelier of pearls and candles
    s.path("M600 0 L600 160", stroke="#ffd66e", stroke_width=8)
    s.ellipse(600, 240, 220, 60, fill="none", stroke="#ffd66e", stroke_width=10)
    for i in range(9):
        a = math.radians(180 * i / 8.0)
        x, y = 600 - 220 * math.cos(a), 240 + 60 * math.sin(a)
        s.rect(x - 8, y - 50, 16, 50, rx=6, fill="#fff6ee")
        s.ellipse(x, y - 62, 9, 15, fill="#ffe39a")
        s.circle(x, y + 26, 10, fill="#ffffff", opacity=0.9)
    K.bokeh(s, [(600, 240, 320, "#fff1b8", 0.3), (300, 800, 120, "#ffd6e4", 0.2), (900, 700, 140, "#d9f2ff", 0.2)])
    s.path("M200 1450 L1000 1450 L1200 %d L0 %d Z" % (H, H), fill="#ffffff", opacity=0.08)
    K.floor(s, 1450, "#e9dcf8", "#b9a0e6")
    for r in range(6):
        for c in range(7):
            if (r + c) % 2:
                y = 1450 + (H - 1450) * (r / 6.0) ** 1.1
                s.rect(c * 180 - 30, y, 180, (H - 1450) / 6.0, fill="#ffffff", opacity=0.18)
    K.sparkles(s, [(200, 420, 20), (1000, 460, 18), (400, 980, 14), (820, 1100, 16), (150, 1200, 14)], "#fff1b8")
    bg(15, "Ballroom", s, "background: a ballroom under a chandelier")


def candy():
    s = K.canvas()
    K.sky(s, "#ffd6e4", "#e6f4ff", 0, 1500)
    K.cloud(s, 250, 280, 1.0, "#ffffff")
    K.cloud(s, 950, 200, 0.8, "#ffffff")
    # lollipops and candy hills at the sides
    for x, y, r, cols in ((150, 900, 110, ("#f7a3c0", "#ffffff")), (1050, 820, 120, ("#a6cff2", "#ffffff")),
                          (980, 1200, 80, ("#ffd66e", "#ffffff"))):
        s.rect(x - 10, y, 20, 560, rx=8, fill="#ffffff", stroke="#f3b3c8", stroke_width=4)
        s.circle(x, y, r, fill=cols[0], stroke="#ffffff", stroke_width=8)
        for k in range(3):
            s.circle(x, y, r * (0.75 - k * 0.22), fill="none", stroke=cols[1], stroke_width=10, opacity=0.8)
    s.path("M-100 1420 Q250 1250 600 1420 Q900 1280 1300 1420 L1300 1560 L-100 1560 Z", fill="#c9b5f2")
    s.path("M-100 1480 Q400 1380 800 1480 Q1050 1420 1300 1480 L1300 1560 L-100 1560 Z", fill="#ffc6d9")
    K.floor(s, 1540, "#fff0f6", "#ffd0e0")
    K.dots(s, 30, 1600, W, H, 150, 14, "#ffffff", 0.7)
    for i in range(12):
        x, y = 80 + (i * 277) % 1040, 1620 + (i * 131) % 420
        if 380 < x < 820:
            continue
        s.ellipse(x, y, 34, 22, fill=("#f7a3c0", "#93d8b8", "#ffd66e", "#a6cff2")[i % 4], stroke="#ffffff",
                  stroke_width=4)
    K.sparkles(s, [(420, 520, 18), (760, 400, 16), (600, 140, 20)], "#ffffff")
    s.path(round_star_d(560, 700, 22, 8, 5, -90), fill="#fff1b8", opacity=0.8)
    bg(16, "Candy", s, "background: a candy land of lollipops")


def make():
    cafe()
    pier()
    blossom()
    gym()
    ballroom()
    candy()
