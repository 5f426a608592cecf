"""Backgrounds five to eight (party, salon, studio, park) and the three interface backdrops
(lobby, play view spa, photo studio) in content/Sprites/UI."""

import math

import scenery as K
from scenery import bg
from svglib import round_star_d, save

W, H = K.W, K.H


def party():
    s = K.canvas()
    K.sky(s, "#8a6aa8", "#d9a6cf", 0, 1500)
    K.bokeh(s, [(200, 500, 120, "#ffd6e4", 0.35), (950, 380, 150, "#d9f2ff", 0.3), (620, 900, 100, "#fff1b8", 0.3),
                (120, 1100, 90, "#d3ecd9", 0.3), (1080, 1000, 110, "#ffd6e4", 0.3)])
    K.bunting(s, -20, 1220, 120, 70, ("#f7a3c0", "#ffd66e", "#93d8b8", "#a6cff2", "#c9b5f2"), 11)
    K.bunting(s, -20, 1220, 330, 60, ("#ffd66e", "#f7a3c0", "#a6cff2"), 9)
    for x, y, r, c, e in ((120, 640, 80, "#f7a3c0", "#d9457a"), (250, 520, 70, "#ffd66e", "#d48a1e"),
                          (1060, 600, 84, "#a6cff2", "#5d98cc"), (940, 720, 66, "#c9b5f2", "#7f63bf")):
        K.balloon(s, x, y, r, c, e)
    s.path("M300 1500 L900 1500 L1200 %d L0 %d Z" % (H, H), fill="#ffffff", opacity=0.1)
    K.floor(s, 1500, "#9a7bb8", "#7a5a98", 7, "#e9dcf8")
    K.bokeh(s, [(600, 1750, 420, "#ffd6e4", 0.22)])
    K.sparkles(s, [(400, 250, 26), (800, 560, 20), (520, 700, 16), (1000, 230, 18), (160, 880, 14)], "#fff1b8")
    for i in range(26):
        x, y = (i * 193) % W, 200 + (i * 331) % 1200
        s.rect(x, y, 18, 10, rx=3, fill=("#f7a3c0", "#ffd66e", "#93d8b8", "#ffffff")[i % 4],
               transform="rotate(%d %d %d)" % ((i * 47) % 180, x, y))
    bg(5, "Party", s, "background: party with bunting and balloons")


def salon():
    s = K.canvas()
    K.sky(s, "#d3f1e4", "#f1fbf6", 0, 1450)
    for x in range(0, W, 100):
        s.rect(x, 0, 50, 1450, fill="#ffffff", opacity=0.35)
    # mirror with bulbs, centred high so the doll's head sits in front of it
    s.rect(300, 170, 600, 760, rx=300, fill="#ffffff", stroke="#f3b3c8", stroke_width=14)
    s.rect(340, 210, 520, 680, rx=260, fill=s.lin([(0, "#e6f4ff"), (1, "#fdf1f5")]))
    s.path("M420 330 L520 260 M420 430 L600 300", stroke="#ffffff", stroke_width=18, stroke_linecap="round")
    for i in range(9):
        a = math.radians(180 + i * 22.5)
        x, y = 600 + 330 * math.cos(a), 500 + 360 * math.sin(a)
        s.circle(x, y, 22, fill="#fff6d6", stroke="#ffd66e", stroke_width=4)
    for y in (360, 620):
        s.rect(950, y, 240, 22, rx=8, fill="#f3b3c8")
        for j, c in enumerate(("#c9b5f2", "#f7a3c0", "#93d8b8", "#ffd66e")):
            s.rect(970 + j * 54, y - 80 - (j % 2) * 30, 40, 80 + (j % 2) * 30, rx=10, fill=c)
        s.rect(10, y + 60, 240, 22, rx=8, fill="#f3b3c8")
        for j, c in enumerate(("#ffd66e", "#a6cff2", "#f7a3c0")):
            s.circle(50 + j * 76, y + 30, 30, fill=c)
    K.plant(s, 130, 1400, 1.1)
    K.floor(s, 1450, "#ffffff", "#efe6f5")
    K.dots(s, 30, 1500, W, H, 160, 40, "#d9c8f3", 0.35)
    s.rect(0, 1430, W, 30, fill="#f3b3c8")
    bg(6, "Salon", s, "background: beauty salon with a bulb mirror")


def studio(res=None, use="background: photo studio"):
    s = K.canvas()
    s.rect(0, 0, W, H, fill="#e9e2f0")
    s.path("M150 0 L1050 0 L1050 1400 Q1050 1700 1250 1800 L1250 %d L-50 %d L-50 1800 Q150 1700 150 1400 Z" % (H, H),
           fill=s.lin([(0, "#fbd3e0"), (0.6, "#fde9f0"), (1, "#fff8f0")]))
    s.circle(600, 1000, 700, fill=s.rad([(0, "#ffffff", 0.6), (1, "#ffffff", 0)]))
    for x, d in ((60, 1), (1140, -1)):
        s.line(x, 700, x, 1900, stroke="#7a5a8c", stroke_width=16)
        s.line(x, 1900, x - 90 * d, 2050, stroke="#7a5a8c", stroke_width=12, stroke_linecap="round")
        s.line(x, 1900, x + 90 * d, 2050, stroke="#7a5a8c", stroke_width=12, stroke_linecap="round")
        s.rect(x - 110, 420, 220, 300, rx=24, fill="#ffffff", stroke="#b9a0e6", stroke_width=10,
               transform="rotate(%d %d 570)" % (15 * d, x))
        s.circle(x + 200 * d, 620, 260, fill=s.rad([(0, "#ffffff", 0.45), (1, "#ffffff", 0)]))
    K.sparkles(s, [(360, 300, 24), (860, 420, 18), (300, 1200, 14), (920, 1100, 16)])
    if res:
        save(res, s, use, world=True)
    else:
        bg(7, "Studio", s, use)


def park():
    s = K.canvas()
    K.sky(s, "#cfe6fa", "#fff4ea", 0, 1300)
    K.cloud(s, 320, 260, 1.1)
    K.cloud(s, 940, 420, 0.9)
    s.path("M-100 1300 Q300 1020 700 1240 Q1000 1080 1300 1200 L1300 1500 L-100 1500 Z", fill="#bfe8c9")
    s.path("M-100 1400 Q400 1220 800 1380 Q1050 1300 1300 1360 L1300 1600 L-100 1600 Z", fill="#a8e0b8")
    K.round_tree(s, 160, 1420, 1.2)
    K.round_tree(s, 1080, 1400, 1.0, leaf=("#ffe0ea", "#f7b3c8"))
    K.round_tree(s, 900, 1250, 0.6, leaf=("#c8edcf", "#93d8b8"))
    K.floor(s, 1560, "#a8e0b8", "#86cf9e")
    s.ellipse(980, 1820, 260, 90, fill=s.lin([(0, "#bfe0f7"), (1, "#8cc4f0")]), stroke="#ffffff", stroke_width=8)
    # bench at the left
    s.rect(30, 1620, 330, 26, rx=10, fill="#e8a27a")
    s.rect(30, 1660, 330, 26, rx=10, fill="#e8a27a")
    s.rect(30, 1720, 330, 30, rx=10, fill="#d98b62")
    for x in (60, 320):
        s.rect(x, 1740, 18, 90, fill="#a8745a")
    for i in range(12):
        K.flower(s, 40 + (i * 311) % 1120, 1600 + (i * 173) % 460, 16, ("#ffffff", "#ffd66e", "#f7a3c0")[i % 3])
    bg(8, "Park", s, "background: green park with a pond")


def lobby():
    s = K.canvas()
    s.rect(0, 0, W, H, fill=s.lin([(0, "#f9cfdc"), (0.5, "#e9dcf8"), (1, "#cfe6fa")]))
    K.bokeh(s, [(180, 300, 200, "#ffffff", 0.35), (1000, 500, 240, "#ffffff", 0.3), (600, 1000, 500, "#ffffff", 0.25),
                (150, 1500, 160, "#fff1b8", 0.3), (1050, 1400, 180, "#ffe0ea", 0.4)])
    K.hearts(s, [(140, 720, 40), (1060, 860, 32), (930, 220, 26), (260, 1250, 24), (1100, 1650, 30)], "#ffffff", 0.6)
    K.sparkles(s, [(420, 180, 26), (780, 320, 18), (120, 1000, 20), (1100, 1100, 22), (500, 1600, 16)])
    # a round stage under the carousel
    s.ellipse(600, 1600, 640, 200, fill="#b9a0e6", opacity=0.35)
    s.ellipse(600, 1570, 600, 170, fill=s.lin([(0, "#ffffff"), (1, "#f3e9fb")]), stroke="#d9c8f3", stroke_width=10)
    s.ellipse(600, 1570, 480, 120, fill="none", stroke="#f9cfdc", stroke_width=8)
    s.rect(0, 1800, W, 300, fill=s.lin([(0, "#cfe6fa", 0), (1, "#bcdaf5")]))
    save("Sprites/UI/LobbyBackground", s, "lobby backdrop (1200 x 2100, covers the screen; stage at y 1570)", world=True)


def spa():
    s = K.canvas()
    K.sky(s, "#d9f2ea", "#f1fbf6", 0, 1500)
    for y in range(0, 1500, 150):
        for x in range(0 if (y // 150) % 2 == 0 else -75, W, 150):
            s.rect(x + 4, y + 4, 142, 142, rx=18, fill="#ffffff", opacity=0.45)
    s.rect(0, 1460, W, 40, fill="#bfe8d6")
    K.window(s, 820, 200, 300, 380, sky_cols=("#cfe6fa", "#fff4ea"))
    # towel rail and towels at the left
    s.rect(40, 420, 280, 16, rx=8, fill="#c9b5f2")
    s.rect(70, 436, 110, 300, rx=20, fill="#fbd3e0")
    s.rect(70, 660, 110, 24, fill="#f3b3c8")
    s.rect(190, 436, 110, 240, rx=20, fill="#ffffff", stroke="#e9e0ee", stroke_width=4)
    K.plant(s, 1060, 1440, 1.0, pot=("#ffffff", "#e9e0ee"))
    s.rect(40, 1330, 320, 20, rx=8, fill="#ffffff")
    for j, (x, c) in enumerate(((90, "#f7a3c0"), (170, "#c9b5f2"), (250, "#ffd66e"))):
        s.rect(x - 26, 1250 - j * 20, 52, 80 + j * 20, rx=14, fill=c)
    for x in (120, 300):
        s.rect(x - 22, 1270, 44, 60, rx=8, fill="#fff8f0")
        s.ellipse(x, 1250, 8, 18, fill="#ffd66e")
        s.circle(x, 1250, 60, fill=s.rad([(0, "#fff1b8", 0.5), (1, "#fff1b8", 0)]))
    K.floor(s, 1500, "#ffffff", "#e3f3ec")
    K.dots(s, 40, 1560, W, H, 140, 50, "#bfe8d6", 0.3)
    K.bokeh(s, [(600, 900, 500, "#ffffff", 0.35)])
    for x, y, r in ((700, 160, 26), (560, 300, 18), (440, 120, 14), (1000, 1000, 20)):
        s.circle(x, y, r, fill="none", stroke="#ffffff", stroke_width=5, opacity=0.8)
    save("Sprites/UI/PlayBackground", s, "play view backdrop: spa / bathroom mood (1200 x 2100)", world=True)


def photo_backdrop():
    s = K.canvas()
    s.rect(0, 0, W, H, fill=s.lin([(0, "#e9dcf8"), (0.55, "#fbd3e0"), (1, "#ffe4cf")]))
    K.bokeh(s, [(200, 300, 150, "#ffffff", 0.5), (1000, 260, 120, "#ffffff", 0.4), (900, 900, 200, "#fff1b8", 0.35),
                (250, 1100, 180, "#ffffff", 0.35), (600, 600, 420, "#ffffff", 0.3), (1050, 1500, 160, "#ffffff", 0.3)])
    K.hearts(s, [(160, 640, 30), (1040, 700, 36), (980, 1250, 22), (220, 1500, 26)], "#ffffff", 0.7)
    for x, y, r in ((400, 200, 30), (860, 520, 22), (160, 900, 18), (1080, 1080, 24)):
        s.path(round_star_d(x, y, r, r * 0.3, 4, -90), fill="#ffffff", opacity=0.9)
    s.ellipse(600, 1700, 560, 140, fill="#ffffff", opacity=0.45)
    save("Sprites/UI/PhotoStudioBackdrop", s, "photo step backdrop shown when no background is chosen (1200 x 2100)",
         world=True)


def make():
    party()
    salon()
    studio()
    park()
    lobby()
    spa()
    photo_backdrop()
