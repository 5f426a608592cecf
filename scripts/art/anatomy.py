"""The one base geometry every doll shares, and the drawing of bodies and heads.

Anchors (canvas px, y down): head top 125, chin 722, eyes at y 470 (x 395 / 605), brows y 372,
nose tip y 578, mouth y 640, ears x 240 / 760 y 475, neck x 457..543, shoulders y 820,
waist y 1035, hips y 1140, knees y 1490, ankles y 1850, soles y 1935.
"""

from svgkit import Svg, sym, mirror_x, darker, lighter, mix, ellipse_pts

CX = 500
EYE_Y = 470
EYE_L, EYE_R = 390, 610
BROW_Y = 372
NOSE_Y = 578
MOUTH_Y = 640
CHEEK_Y = 575
CHEEK_L, CHEEK_R = 368, 632
EAR_Y = 478
CHIN_Y = 722
HEAD_TOP = 125

# Skull and temples, shared by every doll; the jaw below y 480 may vary a little.
SKULL_LEFT = [(500, 125, 1), (405, 136), (322, 180), (270, 262), (250, 370), (254, 470)]
JAWS = {
    'oval': [(266, 572), (308, 652), (392, 710), (500, 724, 1)],
    'round': [(260, 585), (296, 662), (386, 716), (500, 727, 1)],
    'heart': [(272, 566), (322, 650), (414, 712), (500, 721, 1)],
    'square': [(258, 598), (284, 668), (374, 716), (500, 723, 1)],
}

LEG_LEFT = [(392, 1120), (396, 1300), (418, 1490), (413, 1625), (444, 1852), (463, 1860),
            (481, 1852), (486, 1640), (477, 1490), (489, 1300), (498, 1190)]
FOOT_LEFT = [(446, 1830), (439, 1878), (436, 1914), (446, 1931), (472, 1936), (493, 1928),
             (492, 1888), (484, 1830)]
ARM_LEFT = [(388, 828), (362, 900), (337, 1040), (306, 1180), (296, 1226, 1), (322, 1228, 1),
            (334, 1160), (357, 1046), (381, 952), (400, 890)]
HAND_LEFT = [(295, 1214), (286, 1258), (288, 1298), (300, 1318), (315, 1313), (325, 1282),
             (327, 1242), (323, 1212)]
TORSO_LEFT = [(500, 676, 1), (457, 676, 1), (456, 752), (450, 788), (418, 806), (390, 822),
              (374, 852), (384, 884), (398, 912), (402, 962), (421, 1036), (404, 1096),
              (392, 1140), (396, 1150), (424, 1176), (470, 1196), (500, 1206, 1)]

# Side profile of the torso (y, x of the left side) for clothes.
TORSO_SIDE = [(820, 392), (850, 376), (884, 386), (912, 398), (962, 402), (1036, 421),
              (1096, 404), (1140, 392), (1182, 398)]


def both(pts):
    return [pts, mirror_x(list(reversed(pts)))]


def skin_palette(base):
    return {
        'base': base,
        'light': lighter(base, 0.06),
        'shade': mix(darker(base, 0.07), '#c0707a', 0.12),
        'deep': mix(darker(base, 0.16), '#a04a5a', 0.2),
        'line': mix(darker(base, 0.27), '#8a3a50', 0.25),
        'blush': mix(base, '#f0607a', 0.28),
    }


def skin_fill(svg, sk, x0, x1, y0=None, y1=None, horizontal=True):
    if horizontal:
        return svg.linear([(0, sk['shade']), (0.45, sk['light']), (1, sk['shade'])], x0, 0, x1, 0)
    return svg.linear([(0, sk['light']), (1, sk['shade'])], 0, y0, 0, y1)


def draw_body(doll):
    sk = doll['skin']
    svg = Svg()
    # feet and legs (the torso covers the tops of the legs)
    for foot in both(FOOT_LEFT):
        svg.shape(foot, skin_fill(svg, sk, min(p[0] for p in foot), max(p[0] for p in foot)),
                  sk['line'], 4)
    for leg in both(LEG_LEFT):
        xs = [p[0] for p in leg]
        svg.shape(leg, skin_fill(svg, sk, min(xs), max(xs)), sk['line'], 4)
    for s in (1, -1):
        kx = 447 if s == 1 else 553
        svg.stroke([(kx - 14 * s, 1490), (kx, 1500), (kx + 12 * s, 1492)], sk['deep'], 3, op=0.6)
    # arms and hands
    for arm in both(ARM_LEFT):
        xs = [p[0] for p in arm]
        svg.shape(arm, skin_fill(svg, sk, min(xs), max(xs)), sk['line'], 4)
    for hand in both(HAND_LEFT):
        xs = [p[0] for p in hand]
        svg.shape(hand, skin_fill(svg, sk, min(xs), max(xs)), sk['line'], 4)
    for s in (1, -1):
        hx = 318 if s == 1 else 682
        svg.stroke([(hx, 1238), (hx + 4 * s, 1266), (hx + 1 * s, 1290)], sk['deep'], 3, op=0.7)
    # torso with neck
    torso = sym(TORSO_LEFT)
    svg.shape(torso, skin_fill(svg, sk, 372, 628), sk['line'], 4)
    # shadow under the chin and collarbones
    svg.shape([(458, 690), (500, 722), (542, 690), (543, 745), (500, 760), (457, 745)],
              sk['shade'], op=0.85)
    for s in (1, -1):
        svg.stroke([(CX - 16 * s, 815), (CX - 60 * s, 806), (CX - 92 * s, 812)], sk['deep'], 3, op=0.5)
    svg.stroke([(486, 1060), (490, 1078)], sk['deep'], 3, op=0.6)  # navel
    draw_underwear(svg, doll['under'])
    return svg


def draw_underwear(svg, col):
    main, shade, line = col, darker(col, 0.08), darker(col, 0.22)
    bra = sym([(500, 930), (470, 904), (440, 898), (405, 912), (404, 962), (440, 970), (500, 960)])
    svg.shape(bra, svg.linear([(0, main), (1, shade)], 0, 898, 0, 970), line, 3)
    svg.stroke([(500, 930), (500, 960)], line, 3)
    briefs = sym([(500, 1112), (452, 1106), (398, 1100), (394, 1148), (424, 1176), (470, 1196),
                  (500, 1210, 1)])
    svg.shape(briefs, svg.linear([(0, main), (1, shade)], 0, 1100, 0, 1210), line, 3)
    svg.shape([(488, 1116), (500, 1126), (512, 1116), (500, 1108)], lighter(col, 0.06), line, 2)


def face_outline(jaw):
    return sym(SKULL_LEFT + JAWS[jaw])


def draw_head(doll):
    sk = doll['skin']
    svg = Svg()
    # ears behind the face
    for s in (1, -1):
        ex = CX - 255 * s
        ear = [(ex + 14 * s, 420), (ex - 12 * s, 428), (ex - 22 * s, 470), (ex - 12 * s, 520),
               (ex + 10 * s, 540), (ex + 22 * s, 520)]
        svg.shape(ear, skin_fill(svg, sk, ex - 24, ex + 24), sk['line'], 4)
        svg.stroke([(ex + 2 * s, 446), (ex - 8 * s, 470), (ex + 2 * s, 506)], sk['deep'], 4, op=0.7)
    face = face_outline(doll['jaw'])
    g = svg.radial([(0, sk['light']), (0.7, sk['base']), (1, sk['shade'])], 470, 430, 330, 430, 400)
    svg.shape(face, g, sk['line'], 5)
    # soft shade along the jaw
    jaw = JAWS[doll['jaw']]
    shade = [(254, 470)] + [p[:2] for p in jaw[:-1]] + [(500, jaw[-1][1] - 2)]
    inner = [(500, 700), (410, 690), (320, 630), (282, 540)]
    svg.shape(shade + inner, sk['shade'], op=0.35)
    svg.shape(mirror_x(shade + inner), sk['shade'], op=0.35)
    # natural cheek warmth
    for cx in (CHEEK_L, CHEEK_R):
        svg.ellipse(cx, CHEEK_Y + 5, 46, 24, sk['blush'], op=0.35)
    draw_nose(svg, doll['nose'], sk)
    for fx, fy, r in doll.get('freckles', []):
        svg.circle(fx, fy, r, sk['deep'], op=0.55)
    return svg


def draw_nose(svg, kind, sk):
    y = NOSE_Y
    if kind == 'button':
        svg.stroke([(508, 532), (514, 560), (506, y)], sk['deep'], 4, op=0.8)
        svg.ellipse(488, y + 2, 6, 4, sk['deep'], op=0.55)
        svg.ellipse(512, y + 2, 6, 4, sk['deep'], op=0.55)
    elif kind == 'soft':
        svg.shape([(492, y - 4), (500, y + 6), (512, y - 2), (506, y - 14)], sk['shade'], op=0.8)
        svg.stroke([(486, y - 2), (498, y + 6), (514, y)], sk['line'], 4, op=0.8)
    elif kind == 'round':
        svg.ellipse(500, y - 6, 18, 14, sk['light'], op=0.8)
        svg.stroke([(480, y + 2), (490, y + 8), (500, y + 6), (510, y + 8), (520, y + 2)], sk['deep'], 4, op=0.8)
    else:  # 'line'
        svg.stroke([(512, 538), (516, 566), (502, y + 2)], sk['deep'], 4, op=0.85)
    # a touch of light on the tip
    svg.circle(498, y - 12, 5, '#ffffff', op=0.35)
