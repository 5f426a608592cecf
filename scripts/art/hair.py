"""Hairdos: a front piece (band HAIR, over the face edge) and a back piece (band HAIR_BACK,
behind head and body). Both are drawn in doll coordinates around the shared skull."""

import math
import random

from svgkit import Svg, mirror_x, darker, lighter, mix, ellipse_pts
from face import tapered, resample, mirror_pts, curve

# outer silhouette of the hair cap over the skull, left temple to right temple
CAP = [(228, 330), (246, 236), (300, 160), (392, 108), (500, 92), (608, 108), (700, 160),
       (754, 236), (772, 330)]

BANGS = {
    'blunt': [(742, 392), (716, 372), (676, 380, 1), (650, 366), (618, 382, 1), (590, 366),
              (556, 384, 1), (520, 368), (486, 386, 1), (450, 368), (414, 384, 1), (380, 366),
              (346, 382, 1), (312, 368), (282, 384), (262, 404)],
    'swept': [(744, 410), (728, 340), (690, 292), (640, 300, 1), (600, 282), (556, 318, 1),
              (512, 300), (466, 346, 1), (428, 332), (384, 380, 1), (350, 372), (312, 420, 1),
              (288, 416), (266, 450)],
    'curtain': [(744, 440), (730, 360), (690, 290), (626, 238), (552, 206), (506, 196, 1),
                (494, 196, 1), (448, 206), (374, 238), (310, 290), (270, 360), (256, 440)],
    'pulled': [(744, 380), (724, 290), (668, 214), (586, 176), (500, 168), (414, 176),
               (332, 214), (276, 290), (256, 380)],
    'parted': [(744, 420), (730, 340), (700, 280), (650, 230), (600, 196), (560, 176, 1),
               (520, 196), (470, 240), (420, 290), (380, 330), (344, 336), (310, 356, 1),
               (284, 380), (262, 430)],
    'choppy': [(742, 400), (722, 352), (690, 400, 1), (664, 340), (628, 376, 1), (600, 330),
               (560, 392, 1), (530, 336), (500, 372, 1), (470, 330), (432, 394, 1), (404, 338),
               (370, 380, 1), (340, 334), (308, 396, 1), (284, 360), (262, 410)],
}


def pal_keys(main, accent='#ffffff'):
    return {'main': main, 'shade': darker(main, 0.1), 'line': darker(main, 0.22),
            'light': lighter(main, 0.13), 'accent': accent, 'accent_dk': darker(accent, 0.15)}


def volume(pts, v, cx=500, cy=430):
    return [(cx + (p[0] - cx) * (1 + v), cy + (p[1] - cy) * (1 + v * 0.8)) + tuple(p[2:]) for p in pts]


def jitter(pts, amount, seed):
    rnd = random.Random(seed)
    return [(p[0] + rnd.uniform(-amount, amount), p[1] + rnd.uniform(-amount, amount)) + tuple(p[2:])
            for p in pts]


def frizz(pts, amount, seed, every=1):
    """Add small spiky tufts between silhouette points (messy hair)."""
    rnd = random.Random(seed)
    out = []
    for i, p in enumerate(pts):
        out.append(p)
        if i + 1 < len(pts) and i % every == 0:
            q = pts[i + 1]
            mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
            dx, dy = mx - 500, my - 430
            ln = math.hypot(dx, dy) or 1
            a = amount * rnd.uniform(0.5, 1.2)
            out.append((mx + dx / ln * a, my + dy / ln * a, 1))
    return out


def scallop(pts, amount):
    """Round bumps between silhouette points (curly hair)."""
    out = []
    for i, p in enumerate(pts):
        out.append((p[0], p[1], 1))
        if i + 1 < len(pts):
            q = pts[i + 1]
            mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
            dx, dy = mx - 500, my - 430
            ln = math.hypot(dx, dy) or 1
            out.append((mx + dx / ln * amount, my + dy / ln * amount))
    return out


def hair_fill(svg, p, top=90, bottom=760):
    return svg.linear([(0, p['light']), (0.3, p['main']), (1, p['shade'])], 0, top, 0, bottom)


def shine(svg, p, pts, width=16, op=0.55):
    c = resample(pts, 16)
    ws = [width * math.sin(math.pi * (i + 0.5) / 16) for i in range(16)]
    svg.shape(tapered(c, ws), p['light'], op=op)


def strands(svg, p, lines, sw=3.5, op=0.6):
    for ln in lines:
        svg.stroke(ln, p['line'], sw, op=op)


def flyaways(svg, p, seed, n=7, region=None):
    rnd = random.Random(seed)
    spots = region or [(300, 150), (420, 96), (560, 94), (690, 150), (760, 280), (236, 280), (640, 110)]
    for i in range(n):
        x, y = spots[i % len(spots)]
        dx, dy = x - 500, y - 430
        ln = math.hypot(dx, dy) or 1
        ux, uy = dx / ln, dy / ln
        L = rnd.uniform(40, 70)
        curl = rnd.choice((-1, 1)) * rnd.uniform(20, 40)
        pts = [(x, y), (x + ux * L * 0.5 - uy * curl * 0.5, y + uy * L * 0.5 + ux * curl * 0.5),
               (x + ux * L - uy * curl, y + uy * L + ux * curl),
               (x + ux * L * 0.8 - uy * curl * 1.6, y + uy * L * 0.8 + ux * curl * 1.6)]
        svg.stroke(pts, p['line'], 8)
        svg.stroke(pts, p['main'], 4)


# ---------------------------------------------------------------- builders

def side_lock(length, inner_x=270, outer_x=226, tip_in=0, flare=0):
    """Left side lock from the temple down, as (outer edge top->bottom, inner edge bottom->top)."""
    ys = [420, 520, 620, 720, 820, 920, 1020, 1120]
    outer, inner = [], []
    for y in ys:
        if y > length:
            break
        t = (y - 420) / 700.0
        outer.append((outer_x - flare * t + 40 * t * t * (0 if flare else 1), y))
        inner.append((inner_x + 10 * t + 90 * t * t, y))
    tip = (outer_x + 30 + tip_in - flare * 0.6, length + 18, 1)
    return outer, tip, list(reversed(inner))


def front_shape(bangs, left_len, right_len, v=0.0, inner_x=272, outer_x=222, flare=0,
                cap=None):
    cap = volume(cap or CAP, v)
    lo, ltip, li = side_lock(left_len, inner_x, outer_x - v * 200, flare=flare)
    ro, rtip, ri = side_lock(right_len, inner_x, outer_x - v * 200, flare=flare)
    ro, ri = mirror_pts(ro), mirror_pts(ri)
    rtip = (1000 - rtip[0], rtip[1], 1)
    b = BANGS[bangs]
    pts = list(reversed(lo)) + cap[1:-1] + ro + [rtip] + ri + b + li + [ltip]
    return pts


def back_shape(length, width=235, v=0.0, bottom='pointed', seed=1, spread=0):
    """Mass of hair behind head and shoulders, down to `length`."""
    top = volume([(232, 330), (250, 220), (310, 140), (400, 96), (500, 84), (600, 96), (690, 140),
                  (750, 220), (768, 330)], v + 0.03)
    left = [(500 - width - 6 - spread * 0.3, 480), (500 - width - spread * 0.6, 700),
            (500 - width + 10 - spread, 900)]
    left = [p for p in left if p[1] < length - 40]
    pts = list(reversed(left))[::1]
    pts = [p for p in reversed(left)] + top + mirror_pts(left)
    # bottom edge, right to left
    xr, xl = 500 + width - 20 + spread, 500 - width + 20 - spread
    bot = []
    n = 7
    rnd = random.Random(seed)
    for i in range(n + 1):
        x = xr + (xl - xr) * i / n
        if bottom == 'pointed':
            y = length + (30 if i % 2 == 0 else -20) + rnd.uniform(-8, 8)
            bot.append((x, y, 1 if i % 2 == 0 else 0))
        elif bottom == 'round':
            y = length - 60 * ((2.0 * i / n - 1) ** 2) + 30
            bot.append((x, y))
        else:  # 'blunt'
            bot.append((x, length + 10))
    pts = pts + bot
    return pts


# Strands that follow the flow: over the crown, and down the side locks.
STRANDS = [[(430, 130), (380, 200), (340, 300)], [(560, 128), (620, 200), (660, 300)],
           [(500, 120), (490, 220), (470, 320)], [(250, 420), (246, 480), (252, 540)],
           [(750, 420), (754, 480), (748, 540)]]


def make_hair(design, p):
    """design: dict describing the style; returns (front Svg, back Svg or None)."""
    kind = design['kind']
    front, back = Svg(), None
    seed = design.get('seed', 3)
    messy = design.get('messy', 0)
    v = design.get('v', 0.0)
    if design.get('back'):
        back = Svg()
        bs = design['back']
        bp = back_shape(bs['length'], bs.get('width', 235), v, bs.get('bottom', 'pointed'), seed,
                        bs.get('spread', 0))
        if messy:
            bp = frizz(bp, messy, seed + 1, 1)
        back.shape(bp, back.linear([(0, p['main']), (0.4, p['shade']), (1, p['line'])], 0, 100, 0,
                                   bs['length']), p['line'], 5, tension=0.9)
        for k in ((-1, 1) if bs['length'] > 850 else ()):
            x0 = 500 + k * (bs.get('width', 235) - 40)
            back.stroke([(x0, 560), (x0 + k * 12, 760), (x0 - k * 6, min(bs['length'] - 20, 980))],
                        p['line'], 4, op=0.5)
    if design.get('back_extras') or kind == 'afro':
        back = back or Svg()
    for extra in design.get('back_extras', []):
        extra(back, p)
    for extra in design.get('behind', []):
        extra(front, p)
    if kind == 'afro':
        rx, ry = 292 + 300 * v, 318 + 200 * v
        cloud = [(500 + rx * math.cos(math.radians(a)), 400 + ry * math.sin(math.radians(a)))
                 for a in range(150, 391, 12)]
        bcloud = scallop(cloud, 22) + [(730, 650), (500, 676), (270, 650)]
        if messy:
            bcloud = frizz(bcloud, 24, seed + 3, 4)
        back.shape(bcloud, back.linear([(0, p['shade']), (1, p['line'])], 0, 80, 0, 680), p['line'], 5,
                   tension=0.9)
        cap = [(500 + rx * 0.9 * math.cos(math.radians(a)), 410 + ry * 0.9 * math.sin(math.radians(a)))
               for a in range(192, 349, 12)]
        outer = [(234, 450)] + cap + [(766, 450)]
        outer = scallop(outer, 18) if not messy else frizz(scallop(outer, 16), 20, seed, 3)
        inner = [(746, 452, 1), (732, 400), (700, 356, 1), (660, 330), (620, 356, 1), (580, 318),
                 (540, 350, 1), (500, 316), (460, 350, 1), (420, 318), (380, 356, 1), (340, 330),
                 (300, 356, 1), (268, 400), (254, 452, 1)]
        front.shape(outer + inner, hair_fill(front, p, 60, 460), p['line'], 5, tension=0.9)
        rnd = random.Random(seed)
        for i in range(14):
            a = math.radians(200 + 140 * i / 13.0)
            r = rnd.uniform(140, 240)
            x, y = 500 + r * math.cos(a) * 1.05, 420 + r * math.sin(a)
            front.stroke(curve((x - 14, y), (x - 10, y - 16), (x + 10, y - 16), (x + 14, y)), p['line'],
                         3.5, op=0.45)
        shine(front, p, [(330, 200), (390, 140), (470, 112)], 20, 0.5)
    else:
        pts = front_shape(design['bangs'], design.get('left', 520), design.get('right', 520), v,
                          design.get('inner', 272), design.get('outer', 222), design.get('flare', 0))
        if messy:
            pts = frizz(jitter(pts, messy * 0.3, seed), messy, seed, 2)
        front.shape(pts, hair_fill(front, p, 90, max(design.get('left', 520), design.get('right', 520))),
                    p['line'], 5, tension=0.9)
        # bangs shadow on the upper forehead edge and strands that follow the flow
        strands(front, p, design.get('strands', STRANDS))
        shine(front, p, design.get('shine', [(318, 230), (380, 160), (470, 124)]), 18, 0.55)
    for extra in design.get('over', []):
        extra(front, p)
    if messy:
        flyaways(front, p, seed, design.get('flyaways', 7))
    return front, back


# ---------------------------------------------------------------- extras

def buns(y=120, r=76, xs=(332, 668)):
    def draw(svg, p):
        for x in xs:
            svg.circle(x, y, r, hair_fill(svg, p, y - r, y + r), p['line'], 5)
            svg.stroke(curve((x - r * 0.6, y - r * 0.2), (x - r * 0.2, y - r * 0.7), (x + r * 0.4, y - r * 0.5),
                             (x + r * 0.6, y + r * 0.1)), p['line'], 3.5, op=0.55)
            svg.stroke(curve((x - r * 0.5, y + r * 0.3), (x, y + r * 0.1), (x + r * 0.2, y - r * 0.3),
                             (x + r * 0.1, y - r * 0.6)), p['light'], 8, op=0.5)
    return draw


def top_bun(x=500, y=64, r=80, messy=False):
    def draw(svg, p):
        pts = ellipse_pts(x, y, r * 1.1, r * 0.85, 20)
        if messy:
            pts = frizz(pts, 22, 7)
        svg.shape(pts, hair_fill(svg, p, y - r, y + r), p['line'], 5)
        svg.stroke(curve((x - r * 0.7, y), (x - r * 0.3, y - r * 0.6), (x + r * 0.4, y - r * 0.5),
                         (x + r * 0.7, y + r * 0.1)), p['line'], 3.5, op=0.55)
    return draw


def tie(x, y, w=46, h=30):
    def draw(svg, p):
        svg.ellipse(x, y, w / 2, h / 2, svg.linear([(0, p['accent']), (1, p['accent_dk'])], 0, y - h / 2, 0,
                                                 y + h / 2), p['accent_line'], 3)
    return draw


def bow(x, y, s=1.0):
    def draw(svg, p):
        for k in (-1, 1):
            wing = [(x, y), (x + k * 70 * s, y - 46 * s), (x + k * 84 * s, y + 6 * s), (x + k * 64 * s, y + 44 * s)]
            svg.shape(wing, svg.linear([(0, p['accent']), (1, p['accent_dk'])], 0, y - 46 * s, 0, y + 44 * s),
                      p['accent_line'], 4)
        svg.ellipse(x, y, 20 * s, 24 * s, p['accent_dk'], p['accent_line'], 4)
    return draw


def braid(start, end, width=62, n=7, side=1):
    """A braid hanging from start to end, drawn as overlapping lobes."""
    def draw(svg, p):
        for i in range(n):
            t = i / float(n - 1)
            x = start[0] + (end[0] - start[0]) * t
            y = start[1] + (end[1] - start[1]) * t
            w = width * (1 - 0.35 * t)
            lobe = [(x - w / 2, y - w * 0.2), (x, y - w * 0.62), (x + w / 2, y - w * 0.2), (x + w * 0.3, y + w * 0.45),
                    (x, y + w * 0.55), (x - w * 0.3, y + w * 0.45)]
            svg.shape(lobe, hair_fill(svg, p, y - w, y + w), p['line'], 4)
            svg.stroke([(x - w * 0.25, y - w * 0.1), (x + w * 0.15, y + w * 0.25)], p['line'], 3, op=0.5)
        ex, ey = end
        tuft = [(ex - 16, ey + 20), (ex - 26, ey + 70), (ex, ey + 92, 1), (ex + 26, ey + 70), (ex + 16, ey + 20)]
        svg.shape(tuft, hair_fill(svg, p, ey, ey + 90), p['line'], 4)
        tie(ex, ey + 18, 40, 24)(svg, p)
    return draw


def tail(points, width=80):
    """A loose tail of hair (ponytail, twin tail) along points."""
    def draw(svg, p):
        c = resample(points, 18)
        ws = [width * (0.55 + 0.6 * math.sin(math.pi * min(1, (i + 1) / 14.0))) * (1 - i / 22.0) for i in range(18)]
        ws[-1] = 4
        svg.shape(tapered(c, ws), hair_fill(svg, p, c[0][1], c[-1][1]), p['line'], 5, tension=0.9)
        mid = resample(points, 8)
        svg.stroke([(x + 8, y) for x, y in mid[1:-1]], p['line'], 3.5, op=0.5)
    return draw
