#!/usr/bin/env python3
"""Draws each doll's own skin-care spots from her plan in makeovers.py: her dirt (one sprite a
cleaning pass, toned so it shows on her skin), her acne and its popped marks, her swellings and
her stubble, into content/Sprites/Care/Doll_N/, and writes where each one sits to
content/Sprites/Care/doll_care.json for the step generator. Rerunnable; standard library only.

    python3 scripts/art/make_care_art.py
"""

import json
import math
import os
import random
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import catalog as K  # noqa: E402
import makeovers as M  # noqa: E402
from svgkit import Svg, box_position, darker, hex_rgb, mix  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
CONTENT = os.path.join(ROOT, 'content')
CARE = os.path.join(CONTENT, 'Sprites', 'Care')


def luminance(color):
    r, g, b = (c / 255.0 for c in hex_rgb(color))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def dirt_tones(skin):
    """Mud that reads on this skin: dark soil on fair skin, pale dried dust on deep skin, and on
    every tone a rim of the other kind so the patch keeps an edge."""
    lum = luminance(skin)
    if lum < 0.42:
        return dict(core='#d6c6a6', mid='#c4b08c', rim='#8a7456', grain='#f4ead6', speck='#4a3a28',
                    core_op=0.85, rim_op=0.7)
    return dict(core='#5a4632', mid='#7a6448', rim='#b8a682', grain='#4a3a28', speck='#d8ccb0',
                core_op=0.8, rim_op=0.55)


def blob(cx, cy, r, rnd, squash=0.72):
    pts = []
    for i in range(10):
        a = math.radians(36 * i)
        rr = r * rnd.uniform(0.7, 1.12)
        pts.append((cx + rr * math.cos(a), cy + rr * squash * math.sin(a)))
    return pts


def draw_dirt(patches, skin, seed):
    svg = Svg()
    rnd = random.Random(seed)
    t = dirt_tones(skin)
    for cx, cy, r in patches:
        pts = blob(cx, cy, r, rnd)
        g = svg.radial([(0, t['core'], t['core_op']), (0.6, t['mid'], t['core_op'] * 0.8),
                        (1, t['mid'], t['core_op'] * 0.45)], cx, cy, r * 1.1)
        svg.shape(pts, g, t['rim'], 3, op=t['rim_op'] + 0.25)
        for j in range(6):
            svg.circle(cx + rnd.uniform(-0.8, 0.8) * r, cy + rnd.uniform(-0.5, 0.5) * r, rnd.uniform(2.5, 5.5),
                       t['speck'] if j % 2 else t['grain'], op=0.75)
        # a smear trailing off the patch, as if wiped with the back of a hand
        a = rnd.uniform(-0.6, 0.6)
        svg.stroke([(cx + r * 0.6 * math.cos(a), cy + r * 0.3 * math.sin(a)),
                    (cx + r * 1.15 * math.cos(a), cy + r * 0.55 * math.sin(a) + 4)], t['mid'], r * 0.28,
                   op=t['core_op'] * 0.55)
    return svg


def draw_acne(x, y, r):
    svg = Svg()
    g = svg.radial([(0, '#ff8a8a'), (0.6, '#f06a70', 0.85), (1, '#e86a70', 0.0)], x, y, r)
    svg.circle(x, y, r, g)
    k = r / 24.0
    svg.circle(x, y, 11 * k, svg.radial([(0, '#fff8e8'), (1, '#f4d8a8')], x - 3 * k, y - 3 * k, 12 * k),
               '#e07a70', 2.5)
    svg.circle(x - 3 * k, y - 4 * k, 3 * k, '#ffffff')
    return svg


def draw_popped(x, y, r):
    svg = Svg()
    k = r / 24.0
    svg.circle(x, y, 16 * k, svg.radial([(0, '#e87a7a', 0.7), (1, '#e87a7a', 0.0)], x, y, 16 * k))
    svg.circle(x, y, 5 * k, '#d05a60', op=0.7)
    return svg


def draw_swelling(x, y, r):
    svg = Svg()
    g = svg.radial([(0, '#ff8a96', 0.95), (0.55, '#f47a8a', 0.7), (1, '#f47a8a', 0.0)], x, y - 6, r)
    svg.ellipse(x, y, r, r * 0.83, g, '#e0607a', 2, op=0.95)
    svg.ellipse(x - r * 0.22, y - r * 0.26, r * 0.3, r * 0.17, '#ffffff', op=0.5)
    return svg


def draw_redness(x, y, skin):
    """Sore, reddened skin where the cream goes: a soft blotch with a few dots, brighter and
    stronger on deep skin, where a dark red would not show."""
    svg = Svg()
    deep = luminance(skin) < 0.2
    core, dots, op = ('#ff7a94', '#ff9aae', 0.8) if deep else ('#f0607a', '#d84a64', 0.55)
    svg.ellipse(x, y, 30, 22, svg.radial([(0, core, op), (0.7, core, op * 0.6), (1, core, 0.0)], x, y, 32))
    for dx, dy in ((-9, -4), (7, 3), (-2, 8)):
        svg.circle(x + dx, y + dy, 2.6, dots, op=0.7)
    return svg


# Stubble regions by kind: where the hairs grow, and where the razor's check points sit.
STUBBLE = {
    'full': dict(upper_lip=True, jaw=True, chin=True,
                 points=[(384, 668), (444, 703), (504, 718), (564, 703), (624, 668), (499, 618)]),
    'moustache': dict(upper_lip=True, jaw=False, chin=True,
                      points=[(452, 614), (500, 608), (548, 614), (470, 700), (530, 700)]),
    'chin': dict(upper_lip=False, jaw=False, chin=True,
                 points=[(456, 694), (500, 708), (544, 694), (500, 680)]),
}


def stubble_colors(skin):
    """Hairs darker than her skin and a shadow along them; on deep skin near-black hairs over a
    cool grey shadow, which a darker brown would not show."""
    if luminance(skin) < 0.2:
        return '#140c0e', mix(darker(skin, 0.3), '#4a4a5e', 0.45)
    return mix(darker(skin, 0.6), '#2a2226', 0.5), darker(skin, 0.3)


def in_stubble(kind, x, y):
    k = STUBBLE[kind]
    dx = abs(x - 500) / 180.0
    upper_lip = k['upper_lip'] and 600 <= y <= 628 and 440 <= x <= 560
    jaw_top = 630 + 40 * dx * dx
    jaw = y >= jaw_top - 10 and y <= 722 - 70 * dx * dx * dx
    if not k['jaw']:
        jaw = jaw and abs(x - 500) < 70 and y > 672
    return (upper_lip or jaw) and not (460 < x < 540 and 628 < y < 662)


def draw_stubble(kind, skin, seed):
    svg = Svg()
    rnd = random.Random(seed)
    dots, tint = stubble_colors(skin)
    k = STUBBLE[kind]
    if k['jaw']:
        region = [(330, 620), (380, 690), (450, 725), (500, 730), (550, 725), (620, 690), (670, 620),
                  (640, 660), (560, 668), (500, 664), (440, 668), (360, 660)]
        svg.shape(region, svg.radial([(0, tint, 0.3), (1, tint, 0.08)], 500, 680, 200))
    elif k['chin']:
        svg.shape([(440, 676), (500, 668), (560, 676), (566, 700), (540, 722), (500, 728), (460, 722),
                   (434, 700)], svg.radial([(0, tint, 0.3), (1, tint, 0.1)], 500, 700, 80))
    if k['upper_lip']:
        svg.shape([(440, 616), (500, 606), (560, 616), (556, 626), (500, 618), (444, 626)], tint, op=0.3)
    dark = luminance(skin) < 0.2
    for _ in range(360):
        x = rnd.uniform(320, 680)
        y = rnd.uniform(600, 726)
        if in_stubble(kind, x, y):
            svg.circle(x, y, rnd.uniform(1.7, 2.8) * (1.25 if dark else 1), dots, op=0.9 if dark else 0.75)
    return svg


def res(path):
    rel = os.path.relpath(path, CONTENT).replace(os.sep, '/')
    return rel[:-len('.svg')]


def put(svg, folder, name, **kw):
    path = os.path.join(folder, name + '.svg')
    box = svg.write(path, min_aspect=kw.get('min_aspect'))
    return {'sprite': res(path), 'position': box_position(box)}


def to_world(x, y):
    return [round((x - 500) / 100.0, 4), round((1000 - y) / 100.0, 4)]


def doll_care(n, plan, skin):
    folder = os.path.join(CARE, 'Doll_%d' % n)
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    out = {'story': plan['story'], 'care': plan['care']}
    # masked layers are at least as wide as tall so the mask camera sees all of them
    out['dirt'] = [dict(put(draw_dirt(patches, skin, 100 * n + k), folder, 'Dirt_%d' % k, min_aspect=1.0),
                        points=[to_world(x, y) for x, y in dirt_points(patches)])
                   for k, patches in enumerate(M.passes(plan, 'dirt'))]
    acne, i = [], 0
    for spots in M.passes(plan, 'acne'):
        this = []
        for x, y, r in spots:
            this.append(dict(put(draw_acne(x, y, r), folder, 'Acne_%d' % i), at=to_world(x, y),
                             popped=put(draw_popped(x, y, r), folder, 'AcnePopped_%d' % i)['sprite']))
            i += 1
        acne.append(this)
    out['acne'] = acne
    swelling, i = [], 0
    for spots in M.passes(plan, 'swelling'):
        this = []
        for x, y, r in spots:
            this.append(dict(put(draw_swelling(x, y, r), folder, 'Swelling_%d' % i), at=to_world(x, y)))
            i += 1
        swelling.append(this)
    out['swelling'] = swelling
    if plan.get('stubble'):
        kind = plan['stubble']
        out['stubble'] = dict(put(draw_stubble(kind, skin, 50 + n), folder, 'Stubble', min_aspect=1.0),
                              kind=kind, points=[to_world(x, y) for x, y in STUBBLE[kind]['points']])
    cream, i = [], 0
    for spots in M.passes(plan, 'cream'):
        this = []
        for x, y in spots:
            this.append(dict(put(draw_redness(x, y, skin), folder, 'Redness_%d' % i), at=to_world(x, y)))
            i += 1
        cream.append(this)
    out['cream'] = cream
    out['perfume'] = [[to_world(x, y) for x, y in spots] for spots in M.passes(plan, 'perfume')]
    return out


def dirt_points(patches):
    """The cleaning brush's check points: the middle of every patch, and its two ends for a large one."""
    pts = []
    for x, y, r in patches:
        pts.append((x, y))
        if r >= 40:
            pts += [(x - r * 0.55, y), (x + r * 0.55, y)]
    return pts


def main():
    dolls = [doll_care(n, plan, K.DOLLS[n]['skin']) for n, plan in enumerate(M.MAKEOVERS)]
    with open(os.path.join(CARE, 'doll_care.json'), 'w') as fh:
        json.dump({'position': 'centre of the sprite relative to the doll root, world units, y up',
                   'dolls': dolls}, fh, indent=1)
        fh.write('\n')
    print('care art for %d dolls' % len(dolls))


if __name__ == '__main__':
    main()
