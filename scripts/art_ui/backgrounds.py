"""Backgrounds one to four (bedroom, garden, beach, city street) the player chooses from
before the photo (content/Sprites/Background). The shared pieces and `bg` live in scenery.py.
"""

import scenery as K
from scenery import bg

W, H = K.W, K.H


def bedroom():
    s = K.canvas()
    K.sky(s, "#f6e3f3", "#fbeef2", 0, 1450)
    K.dots(s, 40, 40, W, 1450, 120, 10, "#e9c6e4", 0.7)
    s.rect(0, 1380, W, 70, fill="#ffffff")
    K.window(s, 110, 260, 360, 460)
    K.curtain(s, 70, 220, 120, 620, side=1)
    K.curtain(s, 510, 220, 120, 620, side=-1)
    K.curtain_rod(s, 50, 550, 214, ((70, 120, 1), (510, 120, -1)))
    for i, (x, y) in enumerate(((860, 320), (1010, 420))):
        s.rect(x - 70, y - 80, 140, 160, rx=20, fill="#ffffff", stroke="#e3a3bb", stroke_width=8)
        K.hearts(s, [(x, y, 34)], ["#f3a9c2", "#b9a0e6"][i], 0.9)
    K.floor(s, 1450, "#f9dcc6", "#f0c2a4", 8)
    # bed at the right edge
    s.rect(820, 1140, 420, 420, rx=60, fill="#d9c8f3", stroke="#b9a0e6", stroke_width=8)
    s.rect(800, 1330, 460, 220, rx=40, fill="#ffffff", stroke="#e3d6f2", stroke_width=6)
    s.rect(860, 1250, 200, 110, rx=50, fill="#fbd3e0", stroke="#f3a9c2", stroke_width=6)
    s.rect(800, 1420, 460, 150, rx=30, fill="#f9cfdc", stroke="#f3a9c2", stroke_width=6)
    # lamp at the left
    s.rect(70, 1240, 160, 260, rx=24, fill="#ffffff", stroke="#e3d6f2", stroke_width=6)
    s.rect(142, 1060, 16, 190, fill="#d9c8f3")
    s.path("M80 1070 L220 1070 L190 960 L110 960 Z", fill="#ffe4cf", stroke="#ffc39c", stroke_width=6,
           stroke_linejoin="round")
    s.circle(150, 1040, 160, fill=s.rad([(0, "#fff6d6", 0.5), (1, "#fff6d6", 0)]))
    K.rug(s, 600, 1800, 470, 150, "#e9dcf8", "#c9b5f2")
    bg(1, "Bedroom", s, "background: cosy bedroom")


def garden():
    s = K.canvas()
    K.sky(s, "#bfe0f7", "#fdeff3", 0, 1400)
    K.sun(s, 960, 260, 90)
    K.cloud(s, 260, 300, 1.2)
    K.cloud(s, 820, 520, 0.8)
    K.round_tree(s, 110, 1350, 1.3)
    K.round_tree(s, 1110, 1330, 1.15, leaf=("#c8edcf", "#93d8b8"))
    s.rect(0, 1120, W, 30, fill="#ffffff")
    x = -20
    while x < W:
        s.path("M%d 1070 L%d 1050 L%d 1070 L%d 1330 L%d 1330 Z" % (x, x + 24, x + 48, x + 48, x), fill="#ffffff",
               stroke="#e9e0ee", stroke_width=3)
        x += 70
    s.rect(0, 1200, W, 26, fill="#ffffff")
    K.bush(s, -40, 1420, 520, flowers=("#f7a3c0", "#ffffff", "#c9b5f2"))
    K.bush(s, 720, 1420, 520, col=("#c8edcf", "#7fcc9a"), flowers=("#ffd66e", "#f7a3c0"))
    K.floor(s, 1400, "#bfe8c9", "#93d8b8")
    s.path("M420 2100 Q520 1700 560 1400 L640 1400 Q700 1700 800 2100 Z", fill="#fbe9d6")
    for i in range(14):
        K.flower(s, 60 + (i * 263) % 1100, 1520 + (i * 149) % 520, 22, ("#f7a3c0", "#ffffff", "#c9b5f2")[i % 3])
    bg(2, "Garden", s, "background: flower garden")


def beach():
    s = K.canvas()
    K.sky(s, "#a6cff2", "#ffe4d6", 0, 1200)
    K.sun(s, 300, 340, 110, "#fff1c9")
    K.cloud(s, 880, 300, 1.0)
    K.cloud(s, 560, 620, 0.6, op=0.8)
    s.rect(0, 1150, W, 400, fill=s.lin([(0, "#8fd0e8"), (1, "#5fb3d6")]))
    for y in (1200, 1270, 1350, 1440):
        s.path("M0 %d Q150 %d 300 %d T600 %d T900 %d T1200 %d" % (y, y - 16, y, y, y, y), fill="none",
               stroke="#ffffff", stroke_width=6, opacity=0.55)
    K.floor(s, 1500, "#fde6c2", "#f5cf9c")
    s.path("M0 1520 Q300 1470 600 1520 T1200 1510 L1200 1560 L0 1560 Z", fill="#ffffff", opacity=0.7)
    # palm at the right
    s.path("M1080 1650 Q1110 1200 1000 860 L1040 850 Q1160 1200 1130 1650 Z", fill="#d9a77f")
    for a in (-60, -20, 20, 60, 110, 150):
        s.ellipse(1020, 870, 220, 50, fill="#7fcc9a", transform="rotate(%d 1020 870) translate(170 0)" % a)
    # parasol at the left
    s.rect(196, 1130, 14, 560, fill="#ffffff")
    s.path("M20 1160 Q200 920 390 1160 Z", fill="#f7a3c0")
    s.path("M20 1160 Q110 1040 203 1010 Q150 1080 140 1160 Z", fill="#ffffff")
    s.path("M390 1160 Q300 1040 203 1010 Q260 1080 270 1160 Z", fill="#ffffff")
    for x, y, c in ((260, 1860, "#f7a3c0"), (880, 1780, "#ffffff"), (980, 1980, "#c9b5f2")):
        s.path("M%d %d q30 -60 60 0 z" % (x, y), fill=c, stroke="#e8a27a", stroke_width=4)
    K.sparkles(s, [(700, 1300, 18), (420, 1380, 12), (1000, 1230, 14)])
    bg(3, "Beach", s, "background: sunny beach")


def city():
    s = K.canvas()
    K.sky(s, "#ffd3c2", "#e9dcf8", 0, 1400)
    K.sun(s, 600, 700, 120, "#fff1d6")
    blds = ((-20, 520, 300, "#d9c8f3"), (250, 760, 240, "#fbd3e0"), (460, 880, 220, "#c9e8f5"),
            (660, 640, 260, "#ffe4cf"), (900, 480, 320, "#d3ecd9"))
    for x, top, w, col in blds:
        s.rect(x, top, w, 1500 - top, rx=18, fill=col, stroke="#ffffff", stroke_width=6)
        for wy in range(top + 50, 1380, 110):
            for wx in range(x + 36, x + w - 50, 80):
                s.rect(wx, wy, 44, 60, rx=10, fill="#ffffff", opacity=0.75)
    s.rect(660, 1260, 260, 30, fill="#f7a3c0")
    s.path("M660 1290 L920 1290 L900 1330 L680 1330 Z", fill="#f3b3c8")
    K.floor(s, 1500, "#e9e2f0", "#d6cde2")
    for x in range(0, W, 150):
        s.line(x, 1500, x - 120, H, stroke="#ffffff", stroke_width=5, opacity=0.5)
    s.rect(0, 1500, W, 24, fill="#ffffff")
    for x in (110, 1090):
        s.rect(x - 10, 900, 20, 620, rx=10, fill="#8d70c8")
        s.circle(x, 880, 44, fill="#fff1b8", stroke="#8d70c8", stroke_width=8)
        s.circle(x, 880, 120, fill=s.rad([(0, "#fff6d6", 0.6), (1, "#fff6d6", 0)]))
    K.plant(s, 250, 1560, 0.9, pot=("#d9c8f3", "#b9a0e6"))
    K.plant(s, 950, 1560, 0.9, pot=("#fbd3e0", "#f3a9c2"))
    bg(4, "CityStreet", s, "background: city street at sunset")


def make():
    bedroom()
    garden()
    beach()
    city()
