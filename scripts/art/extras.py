"""Accessories (cheek, facial, head, ears, neck, hand) and the care overlays of the face."""

import math
import random

from svgkit import Svg, sym, mirror_x, darker, lighter, mix, ellipse_pts
from face import tapered, resample, mirror_pts, curve
from anatomy import CX, EYE_Y, EYE_L, EYE_R, CHEEK_L, CHEEK_R, CHEEK_Y, face_outline

EAR_LOBE = [(247, 540), (753, 540)]


def acc_pal(main, accent):
    return {'main': main, 'shade': darker(main, 0.12), 'line': darker(main, 0.26),
            'light': lighter(main, 0.14), 'accent': accent, 'accent_dk': darker(accent, 0.14)}


def vfill(svg, p, y0, y1):
    return svg.linear([(0, p['light']), (0.4, p['main']), (1, p['shade'])], 0, y0, 0, y1)


def heart(x, y, s):
    return [(x, y + 34 * s, 1), (x - 38 * s, y), (x - 30 * s, y - 26 * s), (x, y - 14 * s, 1),
            (x + 30 * s, y - 26 * s), (x + 38 * s, y)]


def star(x, y, r, inner=0.45, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + 180.0 / n * i)
        rr = r if i % 2 == 0 else r * inner
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a), 1))
    return pts


# ---------------------------------------------------------------- cheek

def draw_cheek(kind, p):
    svg = Svg()
    for cx in (CHEEK_L, CHEEK_R):
        if kind == 'round':
            g = svg.radial([(0, p['main'], 0.85), (0.6, p['main'], 0.5), (1, p['main'], 0.0)], cx, CHEEK_Y, 62)
            svg.ellipse(cx, CHEEK_Y, 62, 40, g)
        elif kind == 'sweep':
            d = -1 if cx < CX else 1
            g = svg.radial([(0, p['main'], 0.75), (0.5, p['main'], 0.5), (1, p['shade'], 0.0)], cx + 10 * d,
                           CHEEK_Y - 10, 72)
            pts = [(cx - 60, CHEEK_Y + 10 * d), (cx - 10, CHEEK_Y - 30 - 14 * d), (cx + 60, CHEEK_Y - 24 - 10 * d),
                   (cx + 56, CHEEK_Y + 14), (cx, CHEEK_Y + 36)]
            svg.shape(pts, g)
        elif kind == 'hearts':
            g = svg.radial([(0, p['main'], 0.6), (1, p['main'], 0.0)], cx, CHEEK_Y, 60)
            svg.ellipse(cx, CHEEK_Y, 60, 38, g)
            svg.shape(heart(cx, CHEEK_Y - 6, 0.6), p['shade'], op=0.9)
        else:  # 'lines'
            g = svg.radial([(0, p['main'], 0.7), (1, p['main'], 0.0)], cx, CHEEK_Y, 58)
            svg.ellipse(cx, CHEEK_Y, 58, 34, g)
            for i in range(4):
                x = cx - 30 + i * 18
                svg.stroke([(x + 6, CHEEK_Y - 14), (x - 6, CHEEK_Y + 14)], p['shade'], 5, op=0.8)
    return svg


# ---------------------------------------------------------------- facial

def draw_facial(kind, p):
    svg = Svg()
    if kind == 'freckles':
        rnd = random.Random(5)
        for cx in (CHEEK_L + 10, CHEEK_R - 10):
            for i in range(11):
                x = cx + rnd.uniform(-50, 50)
                y = CHEEK_Y - 18 + rnd.uniform(-22, 22)
                svg.circle(x, y, rnd.uniform(3.5, 6), p['main'], op=0.8)
        for x, y in ((480, 540), (520, 540), (470, 556), (530, 556)):
            svg.circle(x, y, 3.5, p['main'], op=0.8)
    elif kind == 'hearts':
        svg.shape(heart(318, 560, 0.5), vfill(svg, p, 540, 580), p['line'], 3)
        svg.shape(heart(290, 600, 0.3), vfill(svg, p, 590, 612), p['line'], 2.5)
        svg.circle(310, 552, 4, '#ffffff', op=0.8)
    else:  # 'stars'
        svg.shape(star(690, 555, 26), vfill(svg, p, 530, 580), p['line'], 3)
        svg.shape(star(718, 606, 14), p['accent'], p['accent_line'], 2.5)
        svg.shape(star(300, 590, 12), p['accent'], p['accent_line'], 2.5)
        svg.circle(684, 548, 4, '#ffffff', op=0.8)
    return svg


# ---------------------------------------------------------------- head and face

def draw_headface(kind, p):
    svg = Svg()
    if kind == 'beret':
        pts = [(250, 200), (290, 110), (400, 58), (530, 50), (660, 80), (760, 150), (790, 214), (744, 232),
               (600, 200), (420, 196), (280, 230)]
        svg.shape(pts, vfill(svg, p, 50, 232), p['line'], 5)
        svg.shape([(270, 214), (420, 186), (600, 190), (760, 214), (748, 244), (600, 222), (420, 218), (278, 246)],
                  p['shade'], p['line'], 4)
        svg.shape([(520, 52), (528, 22), (540, 24), (538, 54)], p['line'], p['line'], 3)
        svg.stroke([(360, 100), (450, 74), (540, 70)], p['light'], 10, op=0.6)
    elif kind == 'sunhat':
        svg.ellipse(500, 210, 390, 70, vfill(svg, p, 140, 280), p['line'], 5)
        crown = [(320, 200), (330, 110), (400, 56), (500, 42), (600, 56), (670, 110), (680, 200)]
        svg.shape(crown + [(600, 220), (400, 220)], vfill(svg, p, 42, 220), p['line'], 5)
        svg.shape([(324, 170), (500, 190), (676, 170), (680, 206), (500, 226), (322, 206)],
                  p['accent'], p['accent_line'], 4)
        for x, y in ((660, 190), (690, 178)):
            for i in range(5):
                a = math.radians(72 * i)
                svg.circle(x + 14 * math.cos(a), y + 14 * math.sin(a), 11, '#fff4f8', p['accent_line'], 2)
            svg.circle(x, y, 8, p['accent_dk'])
        svg.stroke([(160, 216), (300, 248), (500, 258)], p['light'], 10, op=0.6)
    elif kind == 'bowband':
        arc = [(500 + 270 * math.cos(math.radians(a)), 430 + 300 * math.sin(math.radians(a))) for a in
               range(196, 345, 8)]
        svg.shape(tapered(arc, [26] * len(arc)), vfill(svg, p, 130, 300), p['line'], 4, tension=0.8)
        x, y = 612, 150
        for k in (-1, 1):
            wing = [(x, y), (x + k * 76, y - 50), (x + k * 90, y + 6), (x + k * 68, y + 46)]
            svg.shape(wing, svg.linear([(0, p['accent']), (1, p['accent_dk'])], 0, y - 50, 0, y + 46),
                      p['accent_line'], 4)
        svg.ellipse(x, y, 22, 26, p['accent_dk'], p['accent_line'], 4)
    elif kind == 'glasses':
        for cx in (EYE_L, EYE_R):
            svg.ellipse(cx, EYE_Y + 4, 92, 80, p['light'], None, 0, op=0.18)
            svg.ellipse(cx, EYE_Y + 4, 92, 80, None, p['main'], 10)
            svg.stroke([(cx - 50, EYE_Y - 52), (cx - 10, EYE_Y - 66)], '#ffffff', 6, op=0.7)
        svg.stroke([(EYE_L + 90, EYE_Y - 10), (500, EYE_Y - 22), (EYE_R - 90, EYE_Y - 10)], p['main'], 9)
        svg.stroke([(EYE_L - 92, EYE_Y - 10), (256, EYE_Y - 20)], p['main'], 9)
        svg.stroke([(EYE_R + 92, EYE_Y - 10), (744, EYE_Y - 20)], p['main'], 9)
    else:  # 'hearts' sunglasses, lenses tinted so the eyes still show
        for cx in (EYE_L, EYE_R):
            h = heart(cx, EYE_Y - 16, 2.45)
            svg.shape(h, p['accent'], None, 0, op=0.4)
            svg.shape(h, None, p['main'], 9)
            svg.stroke([(cx - 52, EYE_Y - 40), (cx - 22, EYE_Y - 56)], '#ffffff', 6, op=0.7)
        svg.stroke([(EYE_L + 80, EYE_Y - 30), (500, EYE_Y - 40), (EYE_R - 80, EYE_Y - 30)], p['main'], 9)
        svg.stroke([(EYE_L - 92, EYE_Y - 20), (256, EYE_Y - 26)], p['main'], 9)
        svg.stroke([(EYE_R + 92, EYE_Y - 20), (744, EYE_Y - 26)], p['main'], 9)
    return svg


# ---------------------------------------------------------------- ears

def draw_ears(kind, p):
    svg = Svg()
    for x, y in EAR_LOBE:
        if kind == 'studs':
            svg.circle(x, y, 11, vfill(svg, p, y - 11, y + 11), p['line'], 3)
            svg.circle(x - 3, y - 4, 3, '#ffffff')
        elif kind == 'hoops':
            svg.ellipse(x, y + 34, 30, 36, None, p['line'], 11)
            svg.ellipse(x, y + 34, 30, 36, None, p['main'], 7)
            svg.stroke([(x - 24, y + 20), (x - 18, y + 8)], p['light'], 4)
        elif kind == 'pearls':
            svg.stroke([(x, y), (x, y + 30)], p['line'], 3)
            svg.circle(x, y + 44, 15, svg.radial([(0, '#ffffff'), (1, p['main'])], x - 5, y + 38, 18),
                       p['line'], 3)
            svg.circle(x, y, 6, p['accent'], p['accent_line'], 2)
        else:  # 'stars'
            svg.stroke([(x, y), (x, y + 26)], p['line'], 3)
            svg.shape(star(x, y + 46, 22), vfill(svg, p, y + 24, y + 68), p['line'], 3)
            svg.circle(x, y, 6, p['accent'], p['accent_line'], 2)
    return svg


# ---------------------------------------------------------------- neck

def draw_neck(kind, p):
    svg = Svg()
    if kind == 'choker':
        svg.shape([(452, 748), (500, 756), (548, 748), (550, 776), (500, 784), (450, 776)],
                  vfill(svg, p, 748, 784), p['line'], 4)
        svg.shape(heart(500, 786, 0.5), p['accent'], p['accent_line'], 3)
    elif kind == 'pendant':
        svg.stroke([(456, 776), (466, 840), (500, 872), (534, 840), (544, 776)], p['line'], 4)
        svg.shape([(500, 874, 1), (522, 900), (500, 940, 1), (478, 900)], vfill(svg, p, 874, 940), p['line'], 3,
                  smooth=False)
        svg.shape([(500, 882, 1), (512, 900), (500, 918, 1), (490, 900)], '#ffffff', op=0.5, smooth=False)
    elif kind == 'pearls':
        pts = curve((448, 782), (456, 900), (544, 900), (552, 782), 16)
        for x, y in pts:
            svg.circle(x, y, 10, svg.radial([(0, '#ffffff'), (1, p['main'])], x - 3, y - 3, 12), p['line'], 2)
    elif kind == 'scarf':
        band = [(440, 760), (500, 776), (560, 760), (566, 808), (500, 826), (434, 808)]
        svg.shape(band, vfill(svg, p, 760, 826), p['line'], 4)
        svg.shape([(520, 800), (560, 806), (580, 960), (556, 976), (532, 966), (510, 830)],
                  vfill(svg, p, 800, 976), p['line'], 4)
        for y in (880, 930):
            svg.stroke([(532, y), (572, y - 2)], p['accent'], 6)
        svg.stroke([(450, 790), (550, 790)], p['accent'], 6)
    else:  # 'ribbon'
        svg.shape([(452, 756), (500, 764), (548, 756), (548, 774), (500, 782), (452, 774)], p['main'], p['line'], 3)
        for k in (-1, 1):
            svg.shape([(500, 778), (500 + k * 46, 752), (500 + k * 52, 800), (500 + k * 20, 790)],
                      vfill(svg, p, 752, 800), p['line'], 3)
            svg.shape([(500 + k * 6, 786), (500 + k * 30, 850), (500 + k * 14, 846), (500 + k * 2, 830)],
                      p['shade'], p['line'], 3)
        svg.ellipse(500, 778, 13, 15, p['accent'], p['accent_line'], 3)
    return svg


# ---------------------------------------------------------------- hand

def draw_hand(kind, p):
    svg = Svg()
    if kind == 'beads':
        for i in range(9):
            a = math.radians(200 + 18 * i)
            x, y = 309 + 22 * math.cos(a + math.pi), 1204 + 8 * math.sin(a + math.pi)
            x = 286 + i * 5.8
            svg.circle(x, 1204 + 4 * math.sin(i), 8, p['main'] if i % 2 else p['accent'], p['line'], 2)
    elif kind == 'bangles':
        for j, y in enumerate((1190, 1206)):
            svg.ellipse(CX + (CX - 309), y, 22, 8, None, p['line'], 8)
            svg.ellipse(CX + (CX - 309), y, 22, 8, None, p['main'] if j == 0 else p['accent'], 5)
    elif kind == 'handbag':
        x, y = 706, 1290
        svg.stroke([(x - 34, y + 40), (x - 24, y - 14), (x + 24, y - 14), (x + 34, y + 40)], p['line'], 9)
        svg.stroke([(x - 34, y + 40), (x - 24, y - 14), (x + 24, y - 14), (x + 34, y + 40)], p['accent'], 5)
        body = [(x - 62, y + 34, 1), (x + 62, y + 34, 1), (x + 74, y + 140), (x + 60, y + 156, 1),
                (x - 60, y + 156, 1), (x - 74, y + 140)]
        svg.shape(body, vfill(svg, p, y + 34, y + 156), p['line'], 4, tension=0.6)
        svg.shape([(x - 62, y + 36), (x + 62, y + 36), (x + 56, y + 76), (x, y + 92), (x - 56, y + 76)],
                  p['shade'], p['line'], 3, tension=0.6)
        svg.circle(x, y + 84, 9, p['accent'], p['accent_line'], 2.5)
    else:  # 'watch'
        svg.shape([(284, 1192), (334, 1192), (334, 1216), (284, 1216)], p['main'], p['line'], 3, smooth=False)
        svg.circle(309, 1204, 16, vfill(svg, p, 1188, 1220), p['line'], 3)
        svg.circle(309, 1204, 11, '#fffaf2', p['line'], 2)
        svg.stroke([(309, 1204), (309, 1196)], p['line'], 2.5)
        svg.stroke([(309, 1204), (315, 1206)], p['line'], 2.5)
    return svg


# ---------------------------------------------------------------- care overlays

ACNE_SPOTS = [(345, 612), (430, 556), (578, 554), (660, 612), (462, 690), (545, 694)]
SWELLING_SPOTS = [(300, 540), (702, 548), (372, 680), (628, 682)]
CREAM_SPOTS = [(360, 590), (640, 590), (500, 548), (500, 700)]


def care_dirt():
    svg = Svg()
    rnd = random.Random(11)
    for cx, cy, r in ((330, 600, 40), (680, 560, 46), (520, 700, 34), (420, 660, 26), (300, 470, 22),
                      (610, 640, 24), (560, 560, 18)):
        pts = []
        for i in range(9):
            a = math.radians(40 * i)
            rr = r * rnd.uniform(0.65, 1.15)
            pts.append((cx + rr * math.cos(a), cy + rr * 0.7 * math.sin(a)))
        g = svg.radial([(0, '#5a4632', 0.75), (0.55, '#7a6448', 0.55), (0.8, '#b0a07e', 0.45),
                        (1, '#b0a07e', 0.0)], cx, cy, r * 1.1)
        svg.shape(pts, g)
        for j in range(4):
            svg.circle(cx + rnd.uniform(-r, r), cy + rnd.uniform(-r, r) * 0.6, rnd.uniform(3, 6),
                       '#4a3a28' if j % 2 else '#c8b898', op=0.6)
    return svg


def care_stubble():
    svg = Svg()
    rnd = random.Random(3)
    region = [(330, 620), (380, 690), (450, 725), (500, 730), (550, 725), (620, 690), (670, 620),
              (640, 660), (560, 668), (500, 664), (440, 668), (360, 660)]
    g = svg.radial([(0, '#6a5a5a', 0.22), (1, '#6a5a5a', 0.05)], 500, 680, 200)
    svg.shape(region, g)
    svg.shape([(440, 616), (500, 606), (560, 616), (556, 626), (500, 618), (444, 626)], '#6a5a5a', op=0.2)
    for i in range(260):
        x = rnd.uniform(320, 680)
        y = rnd.uniform(600, 726)
        dx = abs(x - 500) / 180.0
        lower = 630 + 40 * dx * dx if True else 0
        upper_lip = 600 <= y <= 628 and 440 <= x <= 560
        jaw = y >= lower - 10 and y <= 722 - 70 * dx * dx * dx
        if (upper_lip or jaw) and not (460 < x < 540 and 628 < y < 662):
            svg.circle(x, y, rnd.uniform(1.6, 2.6), '#4a3a3e', op=0.6)
    return svg


def care_gel():
    svg = Svg()
    outline = face_outline('oval')
    inner = [(500 + (p[0] - 500) * 0.88, 440 + (p[1] - 440) * 0.9) for p in outline]
    inner = [p for p in inner if p[1] > 250] + []
    g = svg.radial([(0, '#c8ecd0'), (0.7, '#9cd8b0'), (1, '#78c496')], 470, 470, 300)
    svg.shape(inner, g, '#5aa878', 4, op=0.92, smooth=True)
    for x, y, r in ((360, 330, 18), (620, 360, 12), (330, 640, 14), (680, 610, 16), (560, 690, 10)):
        svg.circle(x, y, r, '#e8fff0', op=0.7)
    svg.stroke([(330, 300), (380, 270), (440, 262)], '#f4fff8', 10, op=0.7)
    return svg


def care_acne(i):
    svg = Svg()
    x, y = ACNE_SPOTS[i]
    g = svg.radial([(0, '#ff8a8a'), (0.6, '#f06a70', 0.8), (1, '#e86a70', 0.0)], x, y, 24)
    svg.circle(x, y, 24, g)
    svg.circle(x, y, 11, svg.radial([(0, '#fff8e8'), (1, '#f4d8a8')], x - 3, y - 3, 12), '#e07a70', 2.5)
    svg.circle(x - 3, y - 4, 3, '#ffffff')
    return svg


def care_popped(i):
    svg = Svg()
    x, y = ACNE_SPOTS[i]
    g = svg.radial([(0, '#e87a7a', 0.7), (1, '#e87a7a', 0.0)], x, y, 16)
    svg.circle(x, y, 16, g)
    svg.circle(x, y, 5, '#d05a60', op=0.7)
    return svg


def care_swelling(i):
    svg = Svg()
    x, y = SWELLING_SPOTS[i]
    g = svg.radial([(0, '#ff8a96', 0.9), (0.55, '#f47a8a', 0.6), (1, '#f47a8a', 0.0)], x, y - 6, 46)
    svg.ellipse(x, y, 46, 38, g)
    svg.ellipse(x - 10, y - 12, 14, 8, '#ffffff', op=0.45)
    return svg


def care_cream():
    svg = Svg()
    x, y = 500, 1000
    svg.shape([(x - 34, y + 10), (x - 28, y - 12), (x - 4, y - 22), (x + 24, y - 16), (x + 36, y + 6),
               (x + 20, y + 22), (x - 16, y + 24)], svg.radial([(0, '#ffffff'), (1, '#f0e8ee')], x - 8, y - 8, 40),
              '#d8c8d4', 3)
    svg.shape([(x - 14, y - 4), (x, y - 30), (x + 10, y - 10)], '#ffffff', '#d8c8d4', 3)
    svg.stroke([(x - 20, y + 6), (x + 2, y - 6), (x + 20, y + 4)], '#e4d6e0', 3)
    svg.circle(x - 12, y - 8, 4, '#ffffff')
    return svg


def care_nose_strip():
    svg = Svg()
    pts = [(430, 530), (470, 520), (530, 520), (570, 530), (574, 568), (530, 574), (470, 574), (426, 568)]
    svg.shape(pts, svg.linear([(0, '#fff6ea'), (1, '#f0dcc4')], 0, 520, 0, 574), '#c8a88a', 3)
    for x in range(444, 560, 14):
        for y in (536, 552):
            svg.circle(x + (7 if y == 552 else 0), y + 4, 2.2, '#e0c4a4')
    return svg


def care_nose_strip_back():
    """The sticky side of the peeled strip: the same outline (it is symmetric, so the mirror
    image of the front), a duller tone and the specks it pulled out of the pores."""
    svg = Svg()
    pts = [(430, 530), (470, 520), (530, 520), (570, 530), (574, 568), (530, 574), (470, 574), (426, 568)]
    svg.shape(pts, svg.linear([(0, '#f4e6d4'), (1, '#e3cbb0')], 0, 520, 0, 574), '#c8a88a', 3)
    svg.shape([(436, 534), (500, 526), (564, 534), (566, 562), (500, 568), (434, 562)],
              '#ead6bd', None, 0, op=0.7)
    specks = [(452, 538, 2.4), (468, 552, 1.8), (481, 541, 2.0), (494, 557, 2.6), (505, 544, 1.6),
              (517, 554, 2.2), (529, 539, 1.9), (541, 558, 2.4), (552, 545, 1.7), (462, 562, 1.5),
              (488, 565, 1.7), (523, 565, 1.5), (546, 532, 1.4)]
    for x, y, r in specks:
        svg.circle(x, y, r, '#8a6d5a', None, 0, op=0.8)
    return svg


def care_nose_strip_fold():
    """The crease where the strip turns over: a soft rounded edge catching the light."""
    svg = Svg()
    svg.shape([(494, 518), (500, 516), (506, 518), (508, 547), (506, 576), (500, 578), (494, 576),
               (492, 547)], svg.linear([(0, '#fffaf2'), (1, '#f2dfc8')], 0, 516, 0, 578), '#c8a88a', 2.5)
    svg.stroke([(498, 524), (497, 547), (498, 570)], '#ffffff', 2, op=0.9)
    return svg


def care_blush_area():
    svg = Svg()
    for cx in (CHEEK_L, CHEEK_R):
        svg.ellipse(cx, CHEEK_Y, 66, 44, '#ffc8d8', None, 0, op=0.3)
        for i in range(16):
            a0 = math.radians(22.5 * i)
            a1 = math.radians(22.5 * i + 12)
            svg.stroke([(cx + 66 * math.cos(a0), CHEEK_Y + 44 * math.sin(a0)),
                        (cx + 66 * math.cos((a0 + a1) / 2) * 1.01, CHEEK_Y + 44 * math.sin((a0 + a1) / 2) * 1.01),
                        (cx + 66 * math.cos(a1), CHEEK_Y + 44 * math.sin(a1))], '#ff7aa2', 5)
    return svg


def care_nose_paint(kind):
    svg = Svg()
    pts = [(500, 520), (522, 540), (532, 574), (518, 594), (500, 598), (482, 594), (468, 574), (478, 540)]
    if kind == 'area':
        svg.shape(pts, svg.linear([(0, '#ffd0e0'), (1, '#ffa8c4')], 0, 520, 0, 598))
    elif kind == 'dry':
        svg.shape(pts, svg.linear([(0, '#fbe4ec'), (1, '#f2c6d6')], 0, 520, 0, 598), '#e8a8c0', 2)
        for x, y in ((492, 550), (510, 566), (496, 582)):
            svg.circle(x, y, 3, '#ffffff', op=0.7)
    else:  # outline
        svg.shape(pts, None, '#ff7aa2', 5)
    return svg


def care_foam():
    svg = Svg()
    rnd = random.Random(21)
    for i in range(40):
        x = rnd.uniform(300, 700)
        y = rnd.uniform(300, 700)
        dx, dy = (x - 500) / 230.0, (y - 470) / 260.0
        if dx * dx + dy * dy > 1 or (abs(y - 470) < 60 and abs(abs(x - 500) - 110) < 70):
            continue
        r = rnd.uniform(16, 34)
        svg.circle(x, y, r, svg.radial([(0, '#ffffff'), (1, '#e4ecf6')], x - r * 0.3, y - r * 0.3, r), '#c8d4e4', 2.5)
        svg.circle(x - r * 0.35, y - r * 0.35, r * 0.2, '#ffffff')
    return svg
