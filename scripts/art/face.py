"""Face items drawn in doll coordinates: eyes, brows, lips, and the helpers they share."""

import math

from svgkit import Svg, bez, clip_convex, ellipse_pts, mirror_x, darker, lighter, mix
from anatomy import CX, EYE_Y, EYE_L, BROW_Y, MOUTH_Y

LASH = '#3b2433'
PUPIL = '#2c1c30'


def curve(p0, p1, p2, p3, n=20):
    return [bez(p0, p1, p2, p3, i / float(n)) for i in range(n + 1)]


def tapered(center, widths):
    """Closed polygon around a centreline with a width per point (a brush stroke)."""
    left, right = [], []
    n = len(center)
    for i, (x, y) in enumerate(center[:n]):
        a = center[max(i - 1, 0)]
        b = center[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        w = widths[i] / 2.0
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + list(reversed(right))


def resample(pts, n):
    """n points spread along a polyline."""
    d = [0.0]
    for a, b in zip(pts, pts[1:]):
        d.append(d[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    out = []
    for i in range(n):
        t = d[-1] * i / float(n - 1)
        j = 0
        while j < len(d) - 2 and d[j + 1] < t:
            j += 1
        seg = (d[j + 1] - d[j]) or 1.0
        u = (t - d[j]) / seg
        out.append((pts[j][0] + (pts[j + 1][0] - pts[j][0]) * u,
                    pts[j][1] + (pts[j + 1][1] - pts[j][1]) * u))
    return out


def mirror_pts(pts):
    return [(2 * CX - p[0], p[1]) for p in pts]


# ---------------------------------------------------------------- eyes

EYE_STYLES = {
    # half width, upper height, lower height, outer-corner tilt, iris radius
    'round': (70, 66, 56, 4, 47),
    'doe': (72, 70, 54, 8, 49),
    'almond': (73, 56, 46, -4, 44),
    'cat': (73, 58, 44, -14, 43),
    'soft': (70, 60, 52, 6, 45),
    'wide': (75, 64, 50, 0, 48),
}


def eye_geometry(cx, style, mood):
    w, hu, hl, tilt, r = EYE_STYLES[style]
    cy = EYE_Y
    if mood == 'sad':
        tilt += 16
        O = (cx - w, cy + tilt)
        I = (cx + w * 0.9, cy + 4)
        upper = curve(O, (cx - w * 0.55, cy - hu * 0.55 + tilt * 0.4), (cx + w * 0.35, cy - hu * 1.2),
                      I)
        lower = curve(I, (cx + w * 0.55, cy + hl * 1.15), (cx - w * 0.55, cy + hl * 1.2 + tilt * 0.4), O)
        iris = (cx + 4, cy + 12, r)
    else:
        O = (cx - w, cy + tilt)
        I = (cx + w * 0.9, cy + 6)
        lift = 0.85 if mood == 'smile' else 1.0
        upper = curve(O, (cx - w * 0.7, cy - hu * 1.25 + tilt * 0.5), (cx + w * 0.45, cy - hu * 1.32), I)
        lower = curve(I, (cx + w * 0.6, cy + hl * 1.15 * lift), (cx - w * 0.6, cy + hl * 1.2 * lift + tilt * 0.5), O)
        iris = (cx + 2, cy + 2, r)
    return upper, lower, iris


def draw_one_eye(svg, cx, style, mood, pal, flip, extras):
    upper, lower, (icx, icy, r) = eye_geometry(cx, style, mood)
    if flip:
        upper = mirror_pts(upper)
        lower = mirror_pts(lower)
        icx = 2 * CX - icx
    outline = upper + lower[1:-1]
    top = min(p[1] for p in upper)
    # eye shadow (make-up) sits on the lid above the lash line
    if pal.get('shadow'):
        lid = [(x, y - 30 - 10 * math.sin(math.pi * i / (len(upper) - 1)))
               for i, (x, y) in enumerate(upper)]
        sh = upper + list(reversed(lid))
        g = svg.linear([(0, pal['shadow'], 0.0), (0.55, pal['shadow'], 0.75), (1, pal['shadow_dk'])],
                       0, top - 48, 0, top + 20)
        svg.shape(sh, g, smooth=False)
    # crease
    crease = [(x, y - 20) for (x, y) in upper[3:-4]]
    svg.stroke(crease, '#7a4a5a', 3.5, op=0.35)
    # white
    wg = svg.linear([(0, '#ddd3ea'), (0.45, '#ffffff'), (1, '#f6f2fa')], 0, top, 0, top + 110)
    svg.shape(outline, wg, smooth=False)
    # iris ring, iris, pupil, glints
    ring = clip_convex(ellipse_pts(icx, icy, r + 4, r + 6), outline)
    if len(ring) > 2:
        svg.shape(ring, pal['ring'], smooth=False)
    ir = clip_convex(ellipse_pts(icx, icy, r, r + 2), outline)
    if len(ir) > 2:
        g = svg.linear([(0, pal['shade']), (0.5, pal['main']), (1, pal['light'])], 0, icy - r, 0, icy + r)
        svg.shape(ir, g, smooth=False)
    low = clip_convex(ellipse_pts(icx, icy + r * 0.45, r * 0.72, r * 0.42), ir or outline)
    if len(low) > 2:
        svg.shape(low, pal['light'], op=0.8, smooth=False)
    pu = clip_convex(ellipse_pts(icx, icy - 2, r * 0.44, r * 0.5), outline)
    if len(pu) > 2:
        svg.shape(pu, PUPIL, smooth=False)
    lidshadow = clip_convex([(0, top - 10), (1000, top - 10), (1000, top + 22), (0, top + 22)], outline)
    if len(lidshadow) > 2:
        svg.shape(lidshadow, '#6a4a7a', op=0.18, smooth=False)
    for gx, gy, gr in extras.get('glints', [(-0.38, -0.42, 0.3), (0.36, 0.32, 0.13)]):
        pts = clip_convex(ellipse_pts(icx + gx * r, icy + gy * r, gr * r, gr * r), outline)
        if len(pts) > 2:
            svg.shape(pts, '#ffffff', smooth=False)
    if extras.get('stars'):
        sx, sy = icx - r * 0.1, icy - r * 0.05
        star = []
        for i in range(10):
            a = math.radians(-90 + 36 * i)
            rr = r * (0.34 if i % 2 == 0 else 0.14)
            star.append((sx + rr * math.cos(a), sy + rr * math.sin(a)))
        svg.shape(star, '#ffffff', op=0.9, smooth=False)
    # lower lid line
    ll = lower[2:-3]
    svg.stroke(ll, LASH, 3, op=0.45)
    if extras.get('lower_lashes'):
        for i in (5, 9, 13):
            if i < len(lower):
                x, y = lower[i]
                d = -1 if flip else 1
                svg.stroke([(x, y), (x - 5 * d, y + 12)], LASH, 3, op=0.6)
    # upper lash line, thick at the outer corner, with a few flicks
    n = len(upper)
    base = extras.get('lash', 9)
    widths = [base * (1.2 - 0.75 * (i / (n - 1)) ** 1.2) + 1.5 for i in range(n)]
    if flip:
        widths = list(reversed(widths))
    lashline = [(x, y - 1) for x, y in upper]
    svg.shape(tapered(lashline, widths if not flip else widths), LASH, smooth=False)
    ox, oy = upper[-1] if flip else upper[0]
    d = 1 if flip else -1
    wing = extras.get('wing', 0)
    if wing:
        svg.shape([(ox - 4 * d, oy - 6), (ox + wing * d, oy - wing * 0.55), (ox + 2 * d, oy + 4)],
                  LASH, smooth=False)
    flicks = extras.get('flicks', [(8, -14, 16), (16, -2, 15)])
    for k, (fx, fy, ln) in enumerate(flicks):
        bx, by = ox - d * (2 + 6 * k), oy - 4 - 6 * k
        tip = (bx + d * fx, by + fy - ln * 0.4)
        svg.shape([(bx - 3, by + 2), tip, (bx + 3, by - 3)], LASH, smooth=False)
    if extras.get('top_lashes'):
        for t in (0.35, 0.55, 0.75):
            i = int(t * (n - 1))
            x, y = upper[i]
            svg.shape([(x - 3, y - 2), (x + (-4 if not flip else 4), y - 17), (x + 3, y - 3)], LASH,
                      smooth=False)
    # sad extras: a tear and a tired line under the eye
    if mood == 'sad':
        svg.stroke([(x, y + 16) for (x, y) in lower[5:-5]], '#7a4a5a', 3, op=0.3)
        tx, ty = lower[-3] if not flip else lower[-3]
        tx += -6 if not flip else 6
        tear = [(tx, ty + 4), (tx - 9, ty + 24), (tx, ty + 33), (tx + 9, ty + 24)]
        svg.shape(tear, '#a8dcf5', '#6fb6dc', 2.5)
        svg.circle(tx - 2, ty + 24, 3, '#ffffff')


def draw_eyes(style, mood, pal, extras=None):
    svg = Svg()
    extras = extras or {}
    draw_one_eye(svg, EYE_L, style, mood, pal, False, extras)
    draw_one_eye(svg, EYE_L, style, mood, pal, True, extras)
    return svg


def iris_palette(main):
    return {'main': main, 'shade': darker(main, 0.18), 'light': lighter(main, 0.16),
            'ring': darker(main, 0.3)}


# ---------------------------------------------------------------- brows

BROW_STYLES = {
    # centreline of the left brow (outer to inner) and widths
    'arch': ([(326, 388), (352, 364), (392, 354), (430, 360), (456, 372)], [4, 9, 13, 14, 12]),
    'straight': ([(328, 378), (360, 368), (400, 364), (436, 366), (458, 372)], [6, 12, 16, 18, 17]),
    'thin': ([(326, 384), (356, 356), (394, 346), (432, 352), (454, 364)], [3, 6, 8, 8, 7]),
    'soft': ([(330, 382), (360, 366), (398, 360), (434, 364), (456, 374)], [8, 14, 16, 16, 15]),
}


def draw_brows(style, pal):
    svg = Svg()
    pts, ws = BROW_STYLES[style]
    center = [(x, y - 8) for x, y in resample(pts, 24)]
    widths = resample([(i, w) for i, w in enumerate(ws)], 24)
    widths = [w for _, w in widths]
    for side in (False, True):
        c = mirror_pts(center) if side else center
        poly = tapered(c, widths)
        g = svg.linear([(0, pal['light']), (1, pal['main'])], c[0][0], 0, c[-1][0], 0)
        svg.shape(poly, g, pal['line'], 2.5, tension=0.8)
        # a few hair strokes
        for t in (0.3, 0.5, 0.7):
            i = int(t * 23)
            x, y = c[i]
            svg.stroke([(x - 2, y + 3), (x + 4 if not side else x - 4, y - 4)], pal['line'], 2, op=0.5)
    return svg


def hair_tone_palette(main):
    return {'main': main, 'light': lighter(main, 0.1), 'line': darker(main, 0.15)}


# ---------------------------------------------------------------- lips

def draw_lips(kind, pal):
    """kind: frown, smile, full, pout, open, heart, grin."""
    svg = Svg()
    y = MOUTH_Y
    main, shade, line, gloss = pal['main'], pal['shade'], pal['line'], pal['light']
    if kind == 'frown':
        up = [(500, y - 4), (486, y - 9), (468, y - 4), (448, y + 10, 1), (472, y + 4), (500, y + 3)]
        lo = [(448, y + 11, 1), (470, y + 20), (500, y + 24), (530, y + 20), (552, y + 11, 1),
              (528, y + 8), (500, y + 7), (472, y + 8)]
        svg.shape(up + mirror_pts(list(reversed(up)))[1:-1], main, line, 3)
        svg.shape(lo, svg.linear([(0, main), (1, shade)], 0, y, 0, y + 24), line, 3)
        svg.stroke([(446, y + 12), (470, y + 5), (500, y + 4), (530, y + 5), (554, y + 12)], line, 4)
        svg.stroke([(440, y + 18), (446, y + 12)], line, 3, op=0.7)
        svg.stroke([(560, y + 18), (554, y + 12)], line, 3, op=0.7)
        return svg
    if kind == 'open':
        outer = [(446, y - 4, 1), (470, y - 10), (488, y - 14), (500, y - 10), (512, y - 14), (530, y - 10),
                 (554, y - 4, 1), (536, y + 22), (500, y + 34), (464, y + 22)]
        svg.shape(outer, svg.linear([(0, main), (1, shade)], 0, y - 14, 0, y + 34), line, 3)
        inner = [(456, y - 2), (500, y + 2), (544, y - 2), (530, y + 16), (500, y + 24), (470, y + 16)]
        svg.shape(inner, '#8a3048', smooth=True)
        svg.shape([(462, y), (500, y + 3), (538, y), (532, y + 8), (500, y + 10), (468, y + 8)], '#fffaf6')
        svg.ellipse(500, y + 19, 18, 6, '#e86a80')
        svg.ellipse(512, y + 26, 9, 3, gloss, op=0.8)
        return svg
    # closed lips with a smile
    width = {'smile': 50, 'full': 52, 'pout': 40, 'heart': 38, 'grin': 56}[kind]
    lift = {'smile': 8, 'full': 5, 'pout': 1, 'heart': 3, 'grin': 12}[kind]
    top = {'smile': 12, 'full': 16, 'pout': 15, 'heart': 17, 'grin': 10}[kind]
    bottom = {'smile': 16, 'full': 22, 'pout': 22, 'heart': 18, 'grin': 14}[kind]
    xl = CX - width
    cy = y
    up = [(500, cy - top + 4), (488, cy - top), (474, cy - top + 2), (xl, cy - lift, 1), (474, cy + 1),
          (500, cy + 3)]
    upper = up + mirror_pts(list(reversed(up)))[1:-1]
    lower = [(xl, cy - lift + 1, 1), (476, cy + bottom * 0.8), (500, cy + bottom), (524, cy + bottom * 0.8),
             (2 * CX - xl, cy - lift + 1, 1), (524, cy + 4), (500, cy + 5), (476, cy + 4)]
    if kind == 'heart':
        lower = [(xl, cy - lift + 1, 1), (482, cy + bottom * 0.9), (500, cy + bottom), (518, cy + bottom * 0.9),
                 (2 * CX - xl, cy - lift + 1, 1), (520, cy + 4), (500, cy + 5), (480, cy + 4)]
    svg.shape(lower, svg.linear([(0, main), (1, shade)], 0, cy, 0, cy + bottom), line, 3)
    svg.shape(upper, svg.linear([(0, shade), (1, main)], 0, cy - top, 0, cy + 3), line, 3)
    svg.stroke([(xl - 2, cy - lift - 1), (476, cy + 2), (500, cy + 4), (524, cy + 2),
                (2 * CX - xl + 2, cy - lift - 1)], line, 3.5)
    svg.ellipse(508, cy + bottom * 0.55, width * 0.22, 3.5, gloss, op=0.85)
    if kind in ('smile', 'grin'):
        for s in (1, -1):
            svg.stroke([(CX - (width + 4) * s, cy - lift - 6), (CX - (width + 7) * s, cy - lift + 2)],
                       line, 3, op=0.6)
    return svg


def lip_palette(main):
    return {'main': main, 'shade': darker(main, 0.1), 'line': darker(main, 0.24),
            'light': lighter(main, 0.22)}
