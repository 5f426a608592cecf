"""Backgrounds nine and ten (snowy winter garden, starry rooftop night)."""

import scenery as K
from scenery import bg

W, H = K.W, K.H


def winter():
    s = K.canvas()
    K.sky(s, "#cfe6fa", "#f3f0fb", 0, 1400)
    K.cloud(s, 260, 300, 1.0)
    K.cloud(s, 960, 220, 0.8)
    s.path("M-100 1250 Q300 1050 650 1220 Q950 1080 1300 1180 L1300 1500 L-100 1500 Z", fill="#ffffff")
    s.path("M-100 1380 Q420 1240 820 1360 Q1060 1290 1300 1340 L1300 1600 L-100 1600 Z", fill="#eef4fb")
    for x, y, k in ((170, 1380, 1.15), (1040, 1360, 1.0), (880, 1230, 0.55)):
        K.round_tree(s, x, y, k, leaf=("#e6f4ff", "#b9d7f0"), trunk="#b89a8c")
    K.floor(s, 1560, "#f7fbff", "#dce9f6")
    # a snowman at the right, beside the doll's feet
    s.circle(1040, 1790, 120, fill="#ffffff", stroke="#c9dcef", stroke_width=8)
    s.circle(1040, 1620, 84, fill="#ffffff", stroke="#c9dcef", stroke_width=8)
    s.path("M1040 1625 L1100 1640 L1040 1645 Z", fill="#ffb37a")
    s.circle(1015, 1600, 9, fill="#7a5a8c")
    s.circle(1065, 1600, 9, fill="#7a5a8c")
    s.rect(960, 1675, 160, 28, rx=14, fill="#f7a3c0")
    for i in range(40):
        x, y = (i * 197) % W, 60 + (i * 283) % 1500
        s.circle(x, y, 6 + (i % 3) * 3, fill="#ffffff", opacity=0.85)
    K.sparkles(s, [(420, 520, 20), (760, 360, 16), (200, 900, 14), (980, 820, 18)])
    bg(9, "Winter", s, "background: snowy winter garden with a snowman")


def starry():
    s = K.canvas()
    K.sky(s, "#3d3a78", "#b58cc8", 0, 1500)
    s.circle(930, 330, 110, fill="#fff6d6")
    s.circle(970, 300, 96, fill="#5c4f92", opacity=0.55)
    s.circle(930, 330, 260, fill=s.rad([(0, "#fff6d6", 0.35), (1, "#fff6d6", 0)]))
    K.sparkles(s, [(140, 200, 22), (380, 120, 16), (560, 300, 20), (260, 560, 14), (700, 520, 18),
                   (1100, 640, 16), (120, 820, 18), (480, 880, 12), (820, 760, 14)], "#fff1b8")
    # rooftops of the town below
    for x, w, h, c in ((-40, 260, 520, "#6f5aa6"), (200, 220, 640, "#7d68b4"), (400, 240, 480, "#6a55a0"),
                       (620, 260, 600, "#7d68b4"), (860, 200, 500, "#6f5aa6"), (1040, 220, 620, "#7d68b4")):
        s.rect(x, 1500 - h, w, h, rx=18, fill=c)
        for j in range(3):
            s.rect(x + 40 + j * 60, 1560 - h, 30, 40, rx=6, fill="#ffe39a", opacity=0.85)
    K.bunting(s, -20, 1220, 1040, 60, ("#ffd66e", "#f7a3c0", "#a6cff2"), 11)
    K.floor(s, 1500, "#c9b5f2", "#9e86d4", 7, "#e9dcf8")
    K.rug(s, 600, 1820, 460, 140, "#f3b3c8", "#e07aa3")
    bg(10, "Starry", s, "background: rooftop terrace under the stars")


def make():
    winter()
    starry()
