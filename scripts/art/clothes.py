"""Clothes drawn around the shared body: tops, dresses, bottoms, leg wear and shoes."""

import math

from svgkit import Svg, sym, mirror_x, darker, lighter, mix, polyline_interp, ellipse_pts
from face import tapered, resample, mirror_pts, curve

ARM_OUT = [(828, 388), (900, 362), (1040, 337), (1180, 306), (1226, 296)]
ARM_IN = [(890, 400), (952, 381), (1046, 357), (1160, 334), (1228, 322)]
SIDE = [(905, 398), (962, 402), (1036, 421), (1096, 404), (1140, 392), (1182, 398)]
LEG_OUT = [(1120, 392), (1300, 396), (1490, 418), (1625, 413), (1852, 444)]
LEG_IN = [(1190, 498), (1300, 489), (1490, 477), (1640, 486), (1852, 481)]


def ax(profile, y):
    return polyline_interp(profile, y)


def cloth_pal(main, accent):
    return {'main': main, 'shade': darker(main, 0.1), 'line': darker(main, 0.24),
            'light': lighter(main, 0.1), 'accent': accent, 'accent_dk': darker(accent, 0.14)}


def fill_v(svg, p, y0, y1):
    return svg.linear([(0, p['light']), (0.35, p['main']), (1, p['shade'])], 0, y0, 0, y1)


def fill_h(svg, p, x0, x1):
    return svg.linear([(0, p['shade']), (0.4, p['main']), (0.6, p['light']), (1, p['shade'])], x0, 0, x1, 0)


NECKS = {
    'crew': [(500, 806), (476, 802), (458, 790)],
    'v': [(500, 884, 1), (470, 830), (456, 790, 1)],
    'scoop': [(500, 868), (452, 852), (434, 808, 1)],
    'high': [(500, 728), (464, 724, 1), (462, 786)],
    'wide': [(500, 846), (440, 832), (404, 822, 1)],
    'square': [(500, 880, 1), (446, 880, 1), (440, 806, 1)],
    'strapless': [(500, 916), (460, 900), (404, 908, 1)],
}


def top_left_half(neck, sleeve_y, hem_y, flare=0, pad=10, puff=0, cuff_flare=0):
    """Left half of a top, from the neckline centre round to the hem centre."""
    pts = list(NECKS[neck])
    if neck == 'strapless':
        pass
    elif sleeve_y:
        sx = ax(ARM_OUT, 836) - pad
        pts += [(sx + 8, 818)]
        ys = [y for y in (900, 980, 1040, 1120, 1180) if y < sleeve_y - 20]
        for y in ys:
            bulge = puff * math.sin(math.pi * min(1, (y - 820) / max(1, sleeve_y - 820)))
            pts.append((ax(ARM_OUT, y) - pad - bulge, y))
        pts.append((ax(ARM_OUT, sleeve_y) - pad - cuff_flare - (puff * 0.3), sleeve_y, 1))
        pts.append((ax(ARM_IN, sleeve_y) + pad * 0.6 + cuff_flare * 0.3, sleeve_y + 6, 1))
        for y in reversed(ys):
            if y > 900:
                pts.append((ax(ARM_IN, y) + pad * 0.6, y))
        pts.append((400, 902))
    else:
        pts += [(ax(ARM_OUT, 836) - pad + 18, 822), (388, 860, 1), (396, 902)]
    for y in (962, 1036, 1096):
        if y < hem_y - 10:
            t = max(0, (y - 1036) / 200.0)
            pts.append((ax(SIDE, y) - pad - flare * t, y))
    pts.append((ax(SIDE, min(hem_y, 1182)) - pad - flare, hem_y, 1))
    pts.append((500, hem_y + 6))
    return pts


def skirt_left_half(waist_y, hem_y, flare, pad=8, hem_wave=0):
    pts = [(500, waist_y), (ax(SIDE, waist_y) - pad, waist_y, 1)]
    for y in (1096, 1140):
        if y < hem_y - 30:
            pts.append((ax(SIDE, y) - pad - flare * (y - waist_y) / float(hem_y - waist_y) * 0.4, y))
    pts.append((392 - pad - flare, hem_y, 1))
    for i in range(1, 5 if hem_wave else 1):
        x = 392 - pad - flare + (500 - 392 + pad + flare) * i / 4.0
        pts.append((x, hem_y + (hem_wave if i % 2 else 0)))
    pts.append((500, hem_y + 6))
    return pts


def pants_left_half(waist_y, hem_y, pad=9, flare=0):
    pts = [(500, waist_y), (ax(SIDE, waist_y) - pad, waist_y, 1), (ax(SIDE, 1096) - pad, 1096),
           (ax(LEG_OUT, 1140) - pad, 1140)]
    for y in (1300, 1490, 1625):
        if y < hem_y - 30:
            t = (y - 1140) / max(1.0, hem_y - 1140)
            pts.append((ax(LEG_OUT, y) - pad - flare * t * t, y))
    pts.append((ax(LEG_OUT, hem_y) - pad - flare, hem_y, 1))
    pts.append((min(494, ax(LEG_IN, hem_y) + pad * 0.5), hem_y + 4, 1))
    for y in (1625, 1490, 1300):
        if y < hem_y - 30:
            pts.append((ax(LEG_IN, y) + pad * 0.5, y))
    pts.append((500, 1222, 1))
    return pts


# ---------------------------------------------------------------- tops and dresses

def draw_top(design, p):
    svg = Svg()
    hem = design.get('hem', 1110)
    half = top_left_half(design.get('neck', 'crew'), design.get('sleeve'), hem, design.get('flare', 0),
                         design.get('pad', 10), design.get('puff', 0), design.get('cuff', 0))
    if design.get('skirt'):
        sk = design['skirt']
        skirt = skirt_left_half(1030, sk['hem'], sk['flare'], 10, sk.get('wave', 0))
        shape = sym(skirt)
        svg.shape(shape, fill_v(svg, p, 1030, sk['hem']), p['line'], 5, tension=0.9)
        for k in (-1, 1):
            for j in (0.35, 0.7):
                x0 = 500 + k * 90 * j
                svg.stroke([(x0, 1080), (x0 + k * sk['flare'] * j * 0.9, sk['hem'] - 10)], p['shade'], 4, op=0.8)
    body = sym(half)
    svg.shape(body, fill_h(svg, p, 360, 640), p['line'], 5, tension=0.9)
    for fn in design.get('details', []):
        fn(svg, p)
    if design.get('skirt') and design.get('belt', True):
        svg.shape([(412, 1022), (588, 1022), (590, 1052), (410, 1052)], fill_v(svg, {
            'light': p['accent'], 'main': p['accent'], 'shade': p['accent_dk']}, 1022, 1052),
            p['accent_line'], 3, smooth=False)
    # fold shadows under the bust and at the sides
    svg.stroke([(430, 975), (470, 985), (500, 984)], p['shade'], 4, op=0.7)
    svg.stroke([(570, 975), (530, 985), (500, 984)], p['shade'], 4, op=0.7)
    return svg


def d_hem_band(y=1096, h=18):
    def draw(svg, p):
        svg.shape(sym([(500, y), (ax(SIDE, y) - 10, y - 2, 1), (ax(SIDE, y + h) - 11, y + h + 10, 1),
                       (500, y + h + 16)]), p['accent'], p['accent_line'], 3, smooth=False)
    return draw


def d_cuffs(y, h=16):
    def draw(svg, p):
        for k in (1, -1):
            a, b = ax(ARM_OUT, y) - 12, ax(ARM_IN, y) + 8
            pts = [(a, y - h), (b, y - h + 4), (b + 2, y + 6), (a - 2, y + 2)]
            if k == -1:
                pts = mirror_x(pts)
            svg.shape(pts, p['accent'], p['accent_line'], 3, smooth=False)
    return draw


def d_collar(kind='round'):
    def draw(svg, p):
        for k in (1, -1):
            if kind == 'round':
                pts = [(500, 812), (470, 796), (452, 788), (430, 800), (440, 836), (478, 840), (500, 822)]
            else:  # pointed
                pts = [(500, 820, 1), (470, 794), (452, 788), (430, 808), (452, 860, 1), (490, 832)]
            if k == -1:
                pts = mirror_x(pts)
            svg.shape(pts, p['accent'], p['accent_line'], 3)
    return draw


def d_buttons(ys, x=500, r=7):
    def draw(svg, p):
        svg.stroke([(x, ys[0] - 24), (x, ys[-1] + 30)], p['line'], 3, op=0.6)
        for y in ys:
            svg.circle(x, y, r, p['accent'], p['accent_line'], 2.5)
    return draw


def d_stripes(ys, w=12):
    def draw(svg, p):
        for y in ys:
            x = ax(SIDE, min(max(y, 905), 1182)) - 9
            svg.shape([(x, y), (1000 - x, y), (1000 - x, y + w), (x, y + w)], p['accent'], op=0.9,
                      smooth=False)
    return draw


def d_heart(x=500, y=960, s=1.0):
    def draw(svg, p):
        pts = [(x, y + 34 * s, 1), (x - 38 * s, y), (x - 30 * s, y - 26 * s), (x, y - 16 * s, 1),
               (x + 30 * s, y - 26 * s), (x + 38 * s, y)]
        svg.shape(pts, p['accent'], p['accent_line'], 3)
    return draw


def d_hood():
    def draw(svg, p):
        for k in (1, -1):
            pts = [(500, 830), (456, 812), (420, 792), (410, 770), (436, 752), (470, 760)]
            if k == -1:
                pts = mirror_x(pts)
            svg.shape(pts, p['shade'], p['line'], 4)
        for k in (1, -1):
            svg.stroke([(500 - 22 * k, 830), (500 - 26 * k, 900)], p['accent'], 5)
            svg.circle(500 - 26 * k, 906, 6, p['accent'])
        svg.shape([(436, 1010), (564, 1010), (574, 1076), (426, 1076)], p['shade'], p['line'], 3)
    return draw


def d_stain(x, y):
    def draw(svg, p):
        svg.shape([(x, y), (x + 20, y - 12), (x + 36, y + 4), (x + 26, y + 24), (x + 4, y + 22)], '#b8a070', op=0.45)
        svg.circle(x + 44, y + 18, 6, '#b8a070', op=0.4)
    return draw


def d_patch(x, y, w=40, h=34):
    def draw(svg, p):
        pts = [(x, y), (x + w, y + 3), (x + w - 2, y + h), (x + 2, y + h - 2)]
        svg.shape(pts, p['accent'], p['accent_line'], 3, smooth=False)
        for i in range(4):
            svg.stroke([(x + 6 + i * 9, y - 4), (x + 6 + i * 9, y + 6)], p['accent_line'], 2)
    return draw


def d_plaid(xs, ys):
    def draw(svg, p):
        for x in xs:
            svg.stroke([(x, ys[0]), (x, ys[1])], p['accent'], 6, op=0.45, smooth=False)
    return draw


def d_lace(y, x0=404, x1=596, r=9):
    def draw(svg, p):
        x = x0
        while x <= x1:
            svg.circle(x, y, r, p['accent'], p['accent_line'], 2)
            x += r * 1.8
    return draw


def d_ruffle(y, width=None, flare=0, n=9):
    def draw(svg, p):
        xl = 392 - 10 - flare if width is None else 500 - width
        xr = 1000 - xl
        pts = [(xr, y - 8, 1), (xl, y - 8, 1)]
        for i in range(n + 1):
            x = xl + (xr - xl) * i / n
            pts.append((x, y + (26 if i % 2 else 8), 0 if i % 2 else 1))
        svg.shape(pts[:2] + pts[2:], p['accent'], p['accent_line'], 3)
    return draw


# ---------------------------------------------------------------- bottoms

def draw_lower(design, p):
    svg = Svg()
    kind = design['kind']
    waist = design.get('waist', 1036)
    if kind == 'skirt':
        half = skirt_left_half(waist, design['hem'], design['flare'], 8, design.get('wave', 0))
        svg.shape(sym(half), fill_v(svg, p, waist, design['hem']), p['line'], 5, tension=0.9)
        for k in (-1, 1):
            for j in design.get('pleats', (0.4, 0.8)):
                x0 = 500 + k * 100 * j
                svg.stroke([(x0, waist + 30), (x0 + k * (design['flare'] + 12) * j, design['hem'] - 6)], p['shade'],
                           4, op=0.9)
    else:
        half = pants_left_half(waist, design['hem'], 9, design.get('flare', 0))
        svg.shape(sym(half), fill_h(svg, p, 380, 620), p['line'], 5, tension=0.9)
        svg.stroke([(500, waist + 34), (500, 1190)], p['line'], 3, op=0.6)
        for k in (-1, 1):
            svg.stroke([(500 + k * 60, waist + 30), (500 + k * 40, 1080), (500 + k * 14, 1100)], p['line'], 3, op=0.5)
    # waistband
    wx = ax(SIDE, waist) - 8
    svg.shape([(wx, waist - 4), (1000 - wx, waist - 4), (1000 - wx + 1, waist + 22), (wx - 1, waist + 22)],
              fill_v(svg, {'light': p['light'], 'main': p['main'], 'shade': p['shade']}, waist, waist + 22),
              p['line'], 4, smooth=False)
    for fn in design.get('details', []):
        fn(svg, p)
    return svg


def d_rips(pts):
    def draw(svg, p):
        for x, y in pts:
            svg.shape([(x - 16, y), (x, y - 5), (x + 16, y), (x, y + 6)], '#f3e6dc', p['line'], 2)
            svg.stroke([(x - 14, y - 3), (x + 14, y - 3)], '#ffffff', 2, op=0.8)
    return draw


def d_pockets(y=1090):
    def draw(svg, p):
        for k in (1, -1):
            pts = [(430, y), (470, y), (468, y + 40), (432, y + 40)]
            if k == -1:
                pts = mirror_x(pts)
            svg.shape(pts, p['shade'], p['line'], 3, smooth=False)
    return draw


def d_cuff_band(y, h=22):
    def draw(svg, p):
        for k in (1, -1):
            a, b = ax(LEG_OUT, y) - 14, ax(LEG_IN, y) + 8
            pts = [(a, y - h), (b, y - h), (b + 2, y + 4), (a - 2, y + 4)]
            if k == -1:
                pts = mirror_x(pts)
            svg.shape(pts, p['accent'], p['accent_line'], 3, smooth=False)
    return draw


# ---------------------------------------------------------------- leg wear

def draw_leg(design, p):
    svg = Svg()
    top = design['top']
    for k in (1, -1):
        pts = [(ax(LEG_OUT, top) - 3, top, 1)]
        for y in (1300, 1490, 1625, 1800):
            if y > top + 20:
                pts.append((ax(LEG_OUT, y) - 3, y))
        pts += [(442, 1850), (436, 1880), (434, 1916), (446, 1934), (472, 1939), (495, 1930), (495, 1880),
                (486, 1850)]
        for y in (1800, 1625, 1490, 1300):
            if y > top + 20:
                pts.append((ax(LEG_IN, y) + 3, y))
        pts.append((ax(LEG_IN, top) + 3, top, 1))
        if design.get('tights'):
            pts = [(500, 1040), (ax(SIDE, 1040) - 3, 1040, 1)] + pts[1:-1] + [(500, 1212, 1)]
        if k == -1:
            pts = mirror_x(pts)
        op = design.get('sheer')
        svg.shape(pts, fill_h(svg, p, 390 if k == 1 else 500, 500 if k == 1 else 610), p['line'], 4,
                  fop=op, tension=0.9)
        xs = (ax(LEG_OUT, top), ax(LEG_IN, top))
        if k == -1:
            xs = (1000 - xs[0], 1000 - xs[1])
        if design.get('band'):
            y = top + 2
            band = [(xs[0] - 4, y - 2), (xs[1] + 4 * k, y - 2), (xs[1] + 4 * k, y + 24), (xs[0] - 4 * k, y + 24)]
            svg.shape(band, p['accent'], p['accent_line'], 3, smooth=False)
        if design.get('stripes'):
            for y in design['stripes']:
                a, b = ax(LEG_OUT, y) - 3, ax(LEG_IN, y) + 3
                if k == -1:
                    a, b = 1000 - a, 1000 - b
                svg.shape([(a, y), (b, y), (b, y + 16), (a, y + 16)], p['accent'], op=0.9, smooth=False)
        if design.get('scrunch'):
            for y in design['scrunch']:
                a, b = ax(LEG_OUT, y) - 6, ax(LEG_IN, y) + 6
                if k == -1:
                    a, b = 1000 - a, 1000 - b
                svg.stroke([(a, y), ((a + b) / 2, y + 10), (b, y)], p['line'], 3.5, op=0.7)
        if design.get('dots'):
            for y in range(top + 40, 1840, 60):
                xm = (ax(LEG_OUT, y) + ax(LEG_IN, y)) / 2 + (8 if (y // 60) % 2 else -8)
                if k == -1:
                    xm = 1000 - xm
                svg.circle(xm, y, 7, p['accent'])
    return svg


# ---------------------------------------------------------------- shoes

def draw_shoe(design, p):
    svg = Svg()
    kind = design['kind']
    for k in (1, -1):
        parts = []
        if kind in ('boot', 'tallboot'):
            top = design.get('top', 1640)
            pts = [(ax(LEG_OUT, top) - 10, top, 1), (ax(LEG_OUT, 1760) - 10, 1760), (434, 1860), (426, 1920),
                   (432, 1946), (470, 1952), (504, 1944), (504, 1880), (ax(LEG_IN, 1760) + 9, 1760),
                   (ax(LEG_IN, top) + 9, top, 1)]
            parts.append(('body', pts))
            parts.append(('sole', [(426, 1934), (506, 1934), (504, 1952), (430, 1954)]))
            parts.append(('cuff', [(ax(LEG_OUT, top) - 12, top - 6), (ax(LEG_IN, top) + 11, top - 6),
                                   (ax(LEG_IN, top + 30) + 11, top + 26), (ax(LEG_OUT, top + 30) - 12, top + 26)]))
        elif kind == 'sneaker':
            parts.append(('body', [(444, 1846, 1), (486, 1846, 1), (502, 1890), (506, 1930), (470, 1944),
                                   (430, 1940), (428, 1900)]))
            parts.append(('sole', [(426, 1920), (508, 1920), (506, 1948), (428, 1950)]))
            parts.append(('toe', [(440, 1900), (496, 1900), (500, 1922), (436, 1922)]))
        elif kind == 'heel':
            parts.append(('body', [(440, 1872), (464, 1890), (490, 1872, 1), (498, 1912), (486, 1944), (456, 1948),
                                   (436, 1932), (432, 1900)]))
            parts.append(('heelstrap', [(436, 1866), (494, 1866), (494, 1876), (436, 1876)]))
        elif kind == 'flat':
            parts.append(('body', [(438, 1880), (466, 1898), (494, 1880, 1), (500, 1916), (488, 1944), (456, 1946),
                                   (434, 1934), (432, 1906)]))
            parts.append(('sole', [(432, 1932), (502, 1932), (492, 1948), (438, 1948)]))
        elif kind == 'sandal':
            parts.append(('sole', [(432, 1926), (504, 1926), (500, 1946), (436, 1948)]))
            parts.append(('strap', [(436, 1880), (496, 1880), (498, 1896), (434, 1896)]))
            parts.append(('strap', [(436, 1906), (500, 1906), (500, 1920), (434, 1920)]))
        elif kind == 'slipper':
            parts.append(('body', [(430, 1880), (466, 1868), (504, 1880), (510, 1920), (494, 1948), (440, 1950),
                                   (424, 1920)]))
            parts.append(('sole', [(426, 1934), (508, 1934), (498, 1952), (432, 1952)]))
        elif kind == 'hightop':
            parts.append(('body', [(440, 1780, 1), (490, 1780, 1), (496, 1860), (504, 1900), (506, 1930), (470, 1944),
                                   (430, 1940), (428, 1880), (434, 1820)]))
            parts.append(('cuff', [(438, 1778), (492, 1778), (493, 1800), (437, 1800)]))
            parts.append(('sole', [(426, 1920), (508, 1920), (506, 1948), (428, 1950)]))
            parts.append(('toe', [(438, 1900), (498, 1900), (502, 1922), (434, 1922)]))
        elif kind == 'platform':
            parts.append(('body', [(440, 1868), (466, 1884), (492, 1868, 1), (500, 1904), (490, 1926), (446, 1928),
                                   (432, 1904)]))
            parts.append(('strap', [(436, 1850), (496, 1850), (496, 1864), (436, 1864)]))
            parts.append(('sole', [(428, 1918), (506, 1918), (504, 1956), (430, 1956)]))
        elif kind == 'maryjane':
            parts.append(('body', [(438, 1884), (466, 1900), (494, 1884, 1), (500, 1916), (488, 1944), (456, 1946),
                                   (434, 1934), (432, 1906)]))
            parts.append(('strap', [(436, 1872), (496, 1872), (496, 1884), (436, 1884)]))
            parts.append(('sole', [(432, 1932), (502, 1932), (492, 1950), (438, 1950)]))
        elif kind == 'flipflop':
            parts.append(('sole', [(430, 1920), (504, 1920), (502, 1946), (434, 1950)]))
            parts.append(('strap', [(440, 1896), (466, 1880), (492, 1896), (486, 1904), (466, 1892), (446, 1904)]))
        if k == -1:
            parts = [(n, mirror_x(q)) for n, q in parts]
        for name, pts in parts:
            if name in ('body', 'strap', 'heelstrap'):
                fill = fill_v(svg, p, min(q[1] for q in pts), max(q[1] for q in pts))
                svg.shape(pts, fill, p['line'], 4, tension=0.8)
            elif name == 'cuff' or name == 'toe':
                svg.shape(pts, p['accent'], p['accent_line'], 3, smooth=False)
            else:
                svg.shape(pts, p['accent_dk'], p['accent_line'], 3, tension=0.7)
        cx = 466 if k == 1 else 534
        if kind in ('sneaker', 'hightop'):
            for y in ((1862, 1876, 1890) if kind == 'sneaker' else (1812, 1834, 1856, 1878)):
                svg.stroke([(cx - 12, y), (cx + 12, y + 4)], '#ffffff', 3)
        if design.get('bow'):
            by = design.get('bow_y', 1892)
            for s in (-1, 1):
                svg.shape([(cx, by), (cx + s * 20, by - 12), (cx + s * 22, by + 10)], p['accent'],
                          p['accent_line'], 2.5)
            svg.circle(cx, by, 5, p['accent_dk'])
        if design.get('mud'):
            svg.shape([(cx - 30, 1930), (cx - 10, 1912), (cx + 18, 1924), (cx + 30, 1946), (cx - 26, 1950)],
                      '#7a5a3a', op=0.6)
        if kind == 'slipper' and design.get('fluff', True):
            for i in range(6):
                svg.circle(cx - 30 + i * 12, 1878 + (i % 2) * 4, 9, p['light'])
        # a shine on the toe, or on the shaft of a boot, below its top
        shine_y = 1900 if kind != 'boot' else max(1700, design.get('top', 1640) + 50)
        svg.ellipse(cx - 12, shine_y, 8, 4, '#ffffff', op=0.5)
    return svg
