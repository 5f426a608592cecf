"""More small items drawn in the shared face and body geometry: blush, face art, hats and
glasses, earrings, necklaces and what is worn on the hands. `draw(slot, kind, p)` answers the
kinds this module knows and None for the others, which extras.py draws."""

import math

from svgkit import Svg, mirror_x, lighter, darker
from face import curve
from anatomy import CX, EYE_Y, EYE_L, EYE_R, CHEEK_L, CHEEK_R, CHEEK_Y
from extras import EAR_LOBE, heart, star, vfill

WRISTS = [(309, 1204), (691, 1204)]


def flower(svg, x, y, r, p, petals=5, centre=None):
    for i in range(petals):
        a = math.radians(360.0 / petals * i - 90)
        svg.circle(x + r * 0.8 * math.cos(a), y + r * 0.8 * math.sin(a), r * 0.55,
                   vfill(svg, p, y - r, y + r), p['line'], max(1.5, r * 0.12))
    svg.circle(x, y, r * 0.42, centre or p['accent'], p['accent_line'], max(1.5, r * 0.1))


def gem(svg, x, y, w, h, p):
    """A faceted drop: point up, round below."""
    pts = [(x, y - h * 0.55, 1), (x + w * 0.5, y + h * 0.1), (x + w * 0.32, y + h * 0.42), (x, y + h * 0.5),
           (x - w * 0.32, y + h * 0.42), (x - w * 0.5, y + h * 0.1)]
    svg.shape(pts, vfill(svg, p, y - h * 0.5, y + h * 0.5), p['line'], 3, tension=0.7)
    svg.shape([(x, y - h * 0.4, 1), (x + w * 0.16, y), (x, y + h * 0.3), (x - w * 0.16, y)], '#ffffff', op=0.45,
              smooth=False)


# ---------------------------------------------------------------- cheek

def cheek(kind, p):
    svg = Svg()
    for cx in (CHEEK_L, CHEEK_R):
        d = -1 if cx < CX else 1
        if kind == 'glow':
            g = svg.radial([(0, p['main'], 0.7), (0.7, p['main'], 0.3), (1, p['main'], 0.0)], cx + 16 * d,
                           CHEEK_Y - 30, 70)
            svg.ellipse(cx + 16 * d, CHEEK_Y - 30, 70, 46, g)
            svg.ellipse(cx + 20 * d, CHEEK_Y - 44, 24, 8, '#ffffff', op=0.55)
        elif kind == 'stars':
            g = svg.radial([(0, p['main'], 0.55), (1, p['main'], 0.0)], cx, CHEEK_Y, 60)
            svg.ellipse(cx, CHEEK_Y, 60, 38, g)
            svg.shape(star(cx - 8 * d, CHEEK_Y - 8, 16), p['shade'], op=0.9)
            svg.shape(star(cx + 22 * d, CHEEK_Y + 12, 8), p['shade'], op=0.9)
        elif kind == 'dots':
            g = svg.radial([(0, p['main'], 0.6), (1, p['main'], 0.0)], cx, CHEEK_Y, 58)
            svg.ellipse(cx, CHEEK_Y, 58, 36, g)
            for i, (dx, dy) in enumerate(((-26, -8), (0, -16), (26, -8), (-13, 10), (13, 10))):
                svg.circle(cx + dx, CHEEK_Y + dy, 6, p['shade'], op=0.85)
        else:  # 'wide': a broad sunkissed sweep over the nose
            g = svg.radial([(0, p['main'], 0.6), (0.6, p['main'], 0.35), (1, p['main'], 0.0)], cx, CHEEK_Y - 6, 76)
            svg.ellipse(cx, CHEEK_Y - 6, 76, 34, g)
    if kind == 'wide':
        g = svg.radial([(0, p['main'], 0.4), (1, p['main'], 0.0)], CX, CHEEK_Y - 20, 44)
        svg.ellipse(CX, CHEEK_Y - 20, 44, 18, g)
    return svg


# ---------------------------------------------------------------- face art

def facial(kind, p):
    svg = Svg()
    if kind == 'mole':
        svg.circle(598, 648, 7, p['main'], p['line'], 2)
        svg.circle(596, 646, 2, '#ffffff', op=0.5)
    elif kind == 'gems':
        for i, (x, y, r) in enumerate(((640, 540, 9), (664, 528, 7), (686, 512, 6), (616, 548, 6))):
            svg.circle(x, y, r, svg.radial([(0, '#ffffff'), (0.5, p['main']), (1, p['shade'])], x - 2, y - 2, r),
                       p['line'], 2)
    elif kind == 'flower':
        flower(svg, 666, 560, 20, p)
        for x, y in ((632, 594), (700, 598)):
            svg.circle(x, y, 5, p['accent'], p['accent_line'], 1.5)
    elif kind == 'paint':  # sporty stripes under both eyes
        for cx in (EYE_L, EYE_R):
            for j in range(2):
                y = EYE_Y + 74 + j * 18
                svg.shape([(cx - 44, y), (cx + 44, y - 4), (cx + 40, y + 8), (cx - 40, y + 12)],
                          p['main'] if j == 0 else p['accent'], p['line'], 2, smooth=False)
    else:  # 'butterfly'
        x, y = 680, 540
        for k in (-1, 1):
            svg.shape([(x, y), (x + k * 26, y - 30), (x + k * 36, y - 6), (x + k * 12, y + 6)],
                      vfill(svg, p, y - 30, y + 6), p['line'], 2.5)
            svg.shape([(x, y + 2), (x + k * 22, y + 10), (x + k * 16, y + 28), (x + k * 4, y + 18)],
                      p['accent'], p['accent_line'], 2.5)
        svg.ellipse(x, y + 6, 3.5, 14, p['line'])
    return svg


# ---------------------------------------------------------------- head

def headface(kind, p):
    svg = Svg()
    if kind == 'cap':
        crown = [(258, 250), (282, 150), (360, 86), (500, 62), (640, 86), (718, 150), (742, 250), (620, 232),
                 (500, 228), (380, 232)]
        svg.shape(crown, vfill(svg, p, 60, 250), p['line'], 5)
        svg.shape([(252, 236), (380, 222), (520, 220), (640, 230), (760, 250), (780, 290), (660, 274),
                   (500, 262), (360, 268), (246, 280)], svg.linear([(0, p['accent']), (1, p['accent_dk'])],
                                                                    0, 220, 0, 290), p['accent_line'], 4)
        svg.stroke([(500, 66), (500, 226)], p['line'], 3, op=0.6)
        svg.circle(500, 62, 12, p['accent'], p['accent_line'], 3)
        svg.shape(star(420, 164, 30), p['accent'], p['accent_line'], 3)
        svg.stroke([(330, 140), (400, 100), (470, 84)], p['light'], 10, op=0.55)
    elif kind == 'tiara':
        arc = [(500 + 250 * math.cos(math.radians(a)), 300 + 170 * math.sin(math.radians(a))) for a in
               range(200, 341, 10)]
        svg.stroke(arc, p['line'], 16)
        svg.stroke(arc, p['main'], 10)
        for i, a in enumerate((220, 245, 270, 295, 320)):
            x, y = 500 + 250 * math.cos(math.radians(a)), 300 + 170 * math.sin(math.radians(a))
            h = 70 if i == 2 else 44
            svg.shape([(x - 20, y + 4), (x, y - h, 1), (x + 20, y + 4)], vfill(svg, p, y - h, y), p['line'], 3,
                      tension=0.6)
            gem(svg, x, y - h * 0.35, 18, 24, {'main': p['accent'], 'light': lighter(p['accent'], 0.2),
                                               'shade': p['accent_dk'], 'line': p['accent_line']})
    elif kind == 'flowers':  # a crown of flowers round the head
        for i, a in enumerate(range(196, 345, 18)):
            x, y = 500 + 268 * math.cos(math.radians(a)), 330 + 200 * math.sin(math.radians(a))
            if i % 2:
                flower(svg, x, y, 30, p)
            else:
                svg.shape([(x - 30, y + 6), (x, y - 20), (x + 30, y + 6), (x, y + 18)], p['accent'],
                          p['accent_line'], 3)
                flower(svg, x, y, 22, {'main': p['accent'], 'light': lighter(p['accent'], 0.25),
                                       'shade': p['accent_dk'], 'line': p['accent_line'],
                                       'accent': '#fff4c0', 'accent_line': p['accent_line']})
    elif kind == 'ears':  # cat-ear band
        arc = [(500 + 262 * math.cos(math.radians(a)), 410 + 292 * math.sin(math.radians(a))) for a in
               range(196, 345, 8)]
        svg.stroke(arc, p['line'], 22)
        svg.stroke(arc, p['main'], 16)
        for k in (-1, 1):
            x = 500 + k * 190
            ear = [(x - 70 * k, 214), (x + 6 * k, 60, 1), (x + 70 * k, 170)]
            svg.shape(ear, vfill(svg, p, 60, 214), p['line'], 5, tension=0.7)
            inner = [(x - 44 * k, 196), (x + 4 * k, 98, 1), (x + 44 * k, 174)]
            svg.shape(inner, p['accent'], p['accent_line'], 3, tension=0.7)
    else:  # 'stars' party glasses
        for cx in (EYE_L, EYE_R):
            s = star(cx, EYE_Y + 6, 104, 0.62)
            svg.shape(s, p['accent'], None, 0, op=0.35, tension=0.5)
            svg.shape(s, None, p['main'], 10, tension=0.5)
            svg.stroke([(cx - 40, EYE_Y - 40), (cx - 10, EYE_Y - 58)], '#ffffff', 6, op=0.7)
        svg.stroke([(EYE_L + 70, EYE_Y - 16), (500, EYE_Y - 26), (EYE_R - 70, EYE_Y - 16)], p['main'], 9)
        svg.stroke([(EYE_L - 98, EYE_Y - 10), (256, EYE_Y - 20)], p['main'], 9)
        svg.stroke([(EYE_R + 98, EYE_Y - 10), (744, EYE_Y - 20)], p['main'], 9)
    return svg


# ---------------------------------------------------------------- ears

def ears(kind, p):
    svg = Svg()
    for x, y in EAR_LOBE:
        if kind == 'hearts':
            svg.stroke([(x, y), (x, y + 22)], p['line'], 3)
            svg.shape(heart(x, y + 42, 0.55), vfill(svg, p, y + 26, y + 62), p['line'], 3)
            svg.circle(x - 7, y + 38, 3, '#ffffff', op=0.8)
        elif kind == 'drops':
            svg.circle(x, y, 6, p['accent'], p['accent_line'], 2)
            svg.stroke([(x, y + 4), (x, y + 24)], p['accent_line'], 3)
            gem(svg, x, y + 48, 30, 44, p)
        elif kind == 'tassels':
            svg.circle(x, y, 7, p['accent'], p['accent_line'], 2)
            svg.shape([(x - 8, y + 8), (x + 8, y + 8), (x + 6, y + 22), (x - 6, y + 22)], p['accent'],
                      p['accent_line'], 2, smooth=False)
            for i in range(-3, 4):
                svg.stroke([(x + i * 3, y + 22), (x + i * 5.5, y + 82)], p['line'], 5)
                svg.stroke([(x + i * 3, y + 22), (x + i * 5.5, y + 80)], p['main'], 3)
        elif kind == 'moons':
            svg.stroke([(x, y), (x, y + 20)], p['line'], 3)
            outer = [(x + 4 + 26 * math.cos(math.radians(a)), y + 46 + 26 * math.sin(math.radians(a)))
                     for a in range(60, 301, 20)]
            inner = [(x + 14 + 18 * math.cos(math.radians(a)), y + 46 + 20 * math.sin(math.radians(a)))
                     for a in range(280, 79, -20)]
            svg.shape(outer + inner, vfill(svg, p, y + 20, y + 72), p['line'], 3)
            svg.shape(star(x + 18, y + 46, 8), p['accent'], p['accent_line'], 1.5)
        elif kind == 'cherries':
            svg.stroke([(x, y), (x - 10, y + 30)], '#5a8a3a', 4)
            svg.stroke([(x, y), (x + 12, y + 34)], '#5a8a3a', 4)
            svg.shape([(x, y), (x + 18, y - 8), (x + 24, y + 2), (x + 6, y + 6)], '#7ab84a', '#4a7a2a', 2)
            for cx, cy in ((x - 12, y + 44), (x + 14, y + 48)):
                svg.circle(cx, cy, 15, vfill(svg, p, cy - 15, cy + 15), p['line'], 3)
                svg.circle(cx - 5, cy - 5, 4, '#ffffff', op=0.8)
        else:  # 'bighoops'
            svg.ellipse(x, y + 54, 44, 56, None, p['line'], 10)
            svg.ellipse(x, y + 54, 44, 56, None, p['main'], 6)
            svg.stroke([(x - 36, y + 30), (x - 28, y + 14)], p['light'], 4)
            svg.circle(x, y + 110, 8, p['accent'], p['accent_line'], 2)
    return svg


# ---------------------------------------------------------------- neck

def neck(kind, p):
    svg = Svg()
    if kind == 'locket':
        svg.stroke(curve((450, 776), (456, 890), (544, 890), (550, 776), 20), p['line'], 4)
        svg.shape(heart(500, 900, 0.75), vfill(svg, p, 878, 928), p['line'], 3)
        svg.shape(heart(500, 902, 0.4), p['accent'], op=0.8)
        svg.circle(490, 890, 4, '#ffffff', op=0.8)
    elif kind == 'beads':
        pts = curve((446, 780), (452, 920), (548, 920), (554, 780), 14)
        for i, (x, y) in enumerate(pts):
            c = p['main'] if i % 2 else p['accent']
            svg.circle(x, y, 12, svg.radial([(0, lighter(c, 0.25)), (1, c)], x - 3, y - 3, 13), p['line'], 2)
    elif kind == 'layers':
        svg.stroke(curve((454, 770), (460, 840), (540, 840), (546, 770), 20), p['line'], 3)
        svg.stroke(curve((448, 780), (452, 930), (548, 930), (552, 780), 24), p['line'], 3)
        svg.circle(500, 826, 9, vfill(svg, p, 817, 835), p['line'], 2)
        svg.shape(star(500, 936, 20), vfill(svg, p, 916, 956), p['line'], 3)
        svg.circle(496, 932, 3, '#ffffff', op=0.8)
    elif kind == 'bandana':
        band = [(446, 752), (500, 766), (554, 752), (560, 792), (500, 806), (440, 792)]
        svg.shape(band, vfill(svg, p, 752, 806), p['line'], 4)
        svg.shape([(450, 790), (550, 790), (500, 880, 1)], vfill(svg, p, 790, 880), p['line'], 4, tension=0.5)
        for x, y in ((480, 810), (520, 810), (500, 840), (470, 790), (530, 790)):
            svg.circle(x, y, 5, p['accent'])
    else:  # 'bowtie': a cute collar bow
        svg.shape([(452, 756), (500, 764), (548, 756), (548, 772), (500, 780), (452, 772)], p['main'], p['line'], 3)
        for k in (-1, 1):
            svg.shape([(500, 776), (500 + k * 40, 750), (500 + k * 46, 806), (500 + k * 8, 784)],
                      vfill(svg, p, 750, 806), p['line'], 3)
        svg.circle(500, 778, 11, p['accent'], p['accent_line'], 3)
        svg.circle(500, 820, 9, p['accent'], p['accent_line'], 2.5)
    return svg


# ---------------------------------------------------------------- hands

def hand(kind, p):
    svg = Svg()
    x, y = WRISTS[0]
    if kind == 'sweatband':
        for wx, wy in WRISTS:
            svg.shape([(wx - 26, wy - 16), (wx + 26, wy - 16), (wx + 27, wy + 14), (wx - 27, wy + 14)],
                      vfill(svg, p, wy - 16, wy + 14), p['line'], 3, tension=0.5)
            svg.stroke([(wx - 25, wy - 1), (wx + 25, wy - 1)], p['accent'], 6, smooth=False)
    elif kind == 'charms':
        svg.ellipse(x, y, 24, 8, None, p['line'], 5)
        svg.ellipse(x, y, 24, 8, None, p['main'], 3)
        for i, dx in enumerate((-16, 0, 16)):
            cy = y + 20
            svg.stroke([(x + dx, y + 7), (x + dx, cy - 6)], p['line'], 2)
            if i == 1:
                svg.shape(heart(x + dx, cy + 2, 0.3), p['accent'], p['accent_line'], 2)
            else:
                svg.shape(star(x + dx, cy + 2, 10), vfill(svg, p, cy - 8, cy + 12), p['line'], 2)
    elif kind == 'cuff':
        wx, wy = WRISTS[1]
        svg.shape([(wx - 26, wy - 20), (wx + 26, wy - 20), (wx + 28, wy + 18), (wx - 28, wy + 18)],
                  svg.linear([(0, p['shade']), (0.45, p['light']), (1, p['shade'])], wx - 28, 0, wx + 28, 0),
                  p['line'], 3, tension=0.4)
        gem(svg, wx, wy, 20, 24, {'main': p['accent'], 'light': lighter(p['accent'], 0.2),
                                  'shade': p['accent_dk'], 'line': p['accent_line']})
    elif kind == 'wristlet':
        svg.ellipse(x, y, 23, 8, None, p['accent_line'], 6)
        svg.ellipse(x, y, 23, 8, None, p['accent'], 4)
        flower(svg, x, y - 2, 20, p)
    else:  # 'clutch': a small party bag on a chain
        bx, by = 706, 1300
        svg.stroke([(691, 1210), (684, 1260), (bx - 40, by)], p['accent_line'], 5)
        svg.stroke([(691, 1210), (684, 1260), (bx - 40, by)], p['accent'], 3)
        body = [(bx - 66, by, 1), (bx + 66, by, 1), (bx + 70, by + 80, 1), (bx - 70, by + 80, 1)]
        svg.shape(body, vfill(svg, p, by, by + 80), p['line'], 4, tension=0.4)
        svg.shape([(bx - 66, by + 2), (bx + 66, by + 2), (bx, by + 44, 1)], p['shade'], p['line'], 3, tension=0.5)
        gem(svg, bx, by + 40, 18, 22, {'main': p['accent'], 'light': lighter(p['accent'], 0.2),
                                       'shade': p['accent_dk'], 'line': p['accent_line']})
    return svg


KINDS = {
    'CHEEK': ({'glow', 'stars', 'dots', 'wide'}, cheek),
    'FACIAL': ({'mole', 'gems', 'flower', 'paint', 'butterfly'}, facial),
    'HEAD_FACE': ({'cap', 'tiara', 'flowers', 'ears', 'stars'}, headface),
    'EARS': ({'hearts', 'drops', 'tassels', 'moons', 'cherries', 'bighoops'}, ears),
    'NECK': ({'locket', 'beads', 'layers', 'bandana', 'bowtie'}, neck),
    'HAND': ({'sweatband', 'charms', 'cuff', 'wristlet', 'clutch'}, hand),
}


def draw(slot, kind, p):
    known, fn = KINDS.get(slot, (set(), None))
    if isinstance(kind, str) and kind in known:
        return fn(kind, p)
    return None


# ---------------------------------------------------------------- lips with a finish

def lips(design, p):
    """design: (shape, finish), finish one of glitter, ombre, gloss, over a lip shape of face.py."""
    import face as F
    from anatomy import MOUTH_Y
    shape, finish = design
    svg = F.draw_lips(shape, p)
    y = MOUTH_Y
    if finish == 'glitter':
        for x, dy, r in ((476, 10, 2.6), (492, 16, 2.2), (512, 12, 2.8), (530, 8, 2.2), (484, -6, 2.2),
                         (520, -6, 2.4), (500, 18, 2.0)):
            svg.circle(x, y + dy, r, '#ffffff', op=0.85)
    elif finish == 'ombre':
        svg.ellipse(500, y + 4, 20, 9, darker(p['main'], 0.16), op=0.75)
    else:  # 'gloss'
        svg.ellipse(506, y + 10, 16, 4.5, '#ffffff', op=0.7)
        svg.ellipse(486, y - 6, 7, 2.5, '#ffffff', op=0.6)
    return svg
