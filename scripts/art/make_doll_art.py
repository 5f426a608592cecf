#!/usr/bin/env python3
"""Generates the doll art: eight dolls, their arrival and normal face items, the shared
wardrobe with three colour variants per item, the care overlays, and the manifest the content
step reads (content/Sprites/art_manifest.json). Rerunnable; standard library only.

    python3 scripts/art/make_doll_art.py
"""

import json
import math
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import accessories as AC  # noqa: E402
import anatomy as A  # noqa: E402
import catalog as K  # noqa: E402
import clothes as C  # noqa: E402
import extras as X  # noqa: E402
import face as F  # noqa: E402
import hair as H  # noqa: E402
import wardrobe  # noqa: E402,F401  (adds the rest of the catalog to K.WARDROBE)
from svgkit import (CANVAS_W, CANVAS_H, ORIGIN_X, ORIGIN_Y, PX_PER_UNIT, Svg, box_position,  # noqa: E402
                    darker, lighter, mix, rgba_floats, hex_rgb, rgb_hex)

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
CONTENT = os.path.join(ROOT, 'content')
SPRITES = os.path.join(CONTENT, 'Sprites')

# The longer side of a catalog picture, in art pixels: about the size its card shows it at.
PREVIEW_SIDE = 256

# Blush is see-through and pale: its catalog picture shows one cheek on a patch of skin.
CHEEK_PREVIEW = (A.CHEEK_L - 86, A.CHEEK_Y - 62, A.CHEEK_L + 86, A.CHEEK_Y + 62)
PREVIEW_SKIN = ('#fbe3d6', '#f0c4ae')


# Items whose pieces sit far apart show one part in their catalog picture, so it fills the card:
# by slot, or by slot and design. Boxes are x0, y0, x1, y1 in canvas pixels.
PREVIEW_FOCUS = {
    'CHEEK': CHEEK_PREVIEW,
    'EARS': X.EAR_LOBE[0][0],  # the left earring
    'HAND': AC.WRISTS[0][0],  # one wrist: a pair of bands would show as two specks
    ('FACIAL', 'freckles'): (318, 525, 438, 590),  # the left cheek's freckles
    ('FACIAL', 'stars'): (655, 520, 740, 625),  # the stars by the right eye
    ('FACIAL', 'mole'): (556, 606, 640, 690),  # the mark with the skin round it
    ('FACIAL', 'paint'): (336, 532, 444, 596),  # the stripes under the left eye
}

SLOT_FOLDER = {'CHEEK': 'Cheek', 'EYES': 'Eyes', 'EYE_BROW': 'EyeBrow', 'LIP': 'Lip', 'HAIR': 'Hair',
               'BODY_UPPER': 'BodyUpper', 'BODY_LOWER': 'BodyLower', 'LEG': 'Leg', 'SHOE': 'Shoe',
               'HEAD_FACE': 'HeadFace', 'EARS': 'Ears', 'NECK': 'Neck', 'FACIAL': 'Facial', 'HAND': 'Hand'}

# Drawing order the art is made for: the slot bands of the game's layout table, plus the orders
# the doll template is expected to give the body, the head and the care overlays.
SORTING = {'HAIR_BACK': 0, 'HAND_LOWER': 0, 'body': 5, 'LEG': 10, 'SHOE': 15, 'BODY_LOWER': 16,
           'BODY_UPPER': 20, 'NECK': 25, 'HAND': 25, 'head': 30, 'care': 31, 'careTop': 33, 'CHEEK': 34,
           'LIP': 35, 'FACIAL': 35, 'EYES': 36, 'HAIR': 40, 'EYE_BROW': 38, 'EARS': 45, 'HAIR_TANGLE': 45,
           'HEAD_FACE': 50}

FIXED = {'#ffffff', '#000000', F.LASH, F.PUPIL}


def res_path(abs_file):
    rel = os.path.relpath(abs_file, CONTENT).replace(os.sep, '/')
    for ext in ('.sprite.json', '.svg'):
        if rel.endswith(ext):
            rel = rel[:-len(ext)]
    return rel


def nudge(c, taken):
    r, g, b = hex_rgb(c)
    step = 1
    while c in taken:
        c = rgb_hex((r, g, max(0, min(255, b + (step if b < 250 else -step)))))
        step += 1
    return c


def clean_palette(p, avoid=()):
    out, taken = {}, set(FIXED) | set(avoid)
    for k in sorted(p):
        c = nudge(p[k], taken)
        out[k] = c
        taken.add(c)
    return out


# ---------------------------------------------------------------- palettes per slot

def slot_palette(slot, main, accent):
    accent = accent or lighter(main, 0.2)
    if slot == 'CHEEK':
        return {'main': main, 'shade': darker(main, 0.1)}
    if slot == 'EYES':
        p = F.iris_palette(main)
        p.update(shadow=accent, shadow_dk=darker(accent, 0.12))
        return p
    if slot == 'EYE_BROW':
        return F.hair_tone_palette(main)
    if slot == 'LIP':
        return F.lip_palette(main)
    if slot == 'HAIR':
        p = H.pal_keys(main, accent)
    elif slot in ('BODY_UPPER', 'BODY_LOWER', 'LEG', 'SHOE'):
        p = C.cloth_pal(main, accent)
    else:
        p = X.acc_pal(main, accent)
    p['accent_line'] = darker(accent, 0.3)
    return p


def render(slot, design, p):
    """Front sprite and optional back piece of one item in palette p."""
    if slot == 'HAIR':
        return H.make_hair(design, p)
    if slot == 'EYES':
        style, extras = design
        extras = dict(extras)
        mood = extras.pop('mood', 'happy')
        if extras.get('glints') is None:
            extras.pop('glints', None)
        return F.draw_eyes(style, mood, p, extras), None
    if slot == 'LIP' and isinstance(design, tuple):
        return AC.lips(design, p), None
    more = AC.draw(slot, design, p)
    if more is not None:
        return more, None
    draw = {'CHEEK': X.draw_cheek, 'EYE_BROW': F.draw_brows, 'LIP': F.draw_lips, 'BODY_UPPER': C.draw_top,
            'BODY_LOWER': C.draw_lower, 'LEG': C.draw_leg, 'SHOE': C.draw_shoe, 'HEAD_FACE': X.draw_headface,
            'EARS': X.draw_ears, 'NECK': X.draw_neck, 'FACIAL': X.draw_facial, 'HAND': X.draw_hand}[slot]
    return draw(design, p), None


# ---------------------------------------------------------------- writing

def write_variants(svg, svg_file, palettes, name_base, folder):
    """SVG for variant 0 plus one sprite asset per further variant; returns resource paths."""
    box = svg.write(svg_file)
    paths = [res_path(svg_file)]
    keys = sorted(palettes[0])
    sources = set(palettes[0].values())
    for v, pv in enumerate(palettes[1:], start=1):
        colors = {}
        for k in keys:
            a, b = palettes[0][k], pv[k]
            if a != b and a in svg.colors:
                colors[a] = b
        bad = [b for b in colors.values() if b in sources]
        assert not bad, (name_base, bad)
        jf = os.path.join(folder, '%s_v%d.sprite.json' % (name_base, v))
        with open(jf, 'w') as fh:
            json.dump({'svg': paths[0], 'colors': colors}, fh, indent=1, sort_keys=True)
            fh.write('\n')
        paths.append(res_path(jf))
    return box, paths


# How far apart (CIE 1976 colour difference) the main colours of two variants of an item must be,
# so that their swatches are told apart at a glance.
VARIANT_DISTANCE = 22


def lab(c):
    def linear(v):
        return ((v + 0.055) / 1.055) ** 2.4 if v > 0.04045 else v / 12.92

    r, g, b = [linear(v / 255.0) for v in hex_rgb(c)]
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3.0) if t > 0.008856 else 7.787 * t + 16 / 116.0

    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


def check_variants(name, pairs):
    mains = [lab(m) for m, _ in pairs]
    for i in range(len(mains)):
        for j in range(i + 1, len(mains)):
            d = math.dist(mains[i], mains[j])
            assert d >= VARIANT_DISTANCE, '%s: variants %d and %d look alike (%.0f)' % (name, i, j, d)


def variant_palettes(slot, pairs):
    raw = [slot_palette(slot, m, a) for m, a in pairs]
    p0 = clean_palette(raw[0])
    out = [p0]
    for r in raw[1:]:
        out.append(clean_palette(r, avoid=set(p0.values())))
    return out


def write_preview(front, back, filename, focus=None):
    """Catalog picture: the item alone, cropped to it with a small margin and drawn so that its
    longer side is PREVIEW_SIDE pixels (focus: a sub-rectangle to show)."""
    s = Svg()
    if focus == CHEEK_PREVIEW:
        x0, y0, x1, y1 = focus
        s.ellipse((x0 + x1) / 2.0, (y0 + y1) / 2.0, (x1 - x0) / 2.0 - 6, (y1 - y0) / 2.0 - 6, PREVIEW_SKIN[0],
                  PREVIEW_SKIN[1], 4)
    if back:
        s.extend(back)
    s.extend(front)
    if isinstance(focus, (int, float)):
        # One of a pair worn at x = focus and its mirror: the left one, or the right one when
        # the item is worn on the right only, assumed about as wide on either side of its point.
        if s.minx < ORIGIN_X:
            s.maxx = min(s.maxx, max(2 * focus - s.minx, focus + 40))
        else:
            right = 2 * ORIGIN_X - focus
            s.minx = max(s.minx, min(2 * right - s.maxx, right - 40))
    elif focus:
        s.minx, s.miny, s.maxx, s.maxy = focus
    w, h = s.maxx - s.minx, s.maxy - s.miny
    pad = 0.06 * max(w, h)
    w, h = w + 2 * pad, h + 2 * pad
    k = PREVIEW_SIDE / max(w, h)
    pw, ph = int(round(w * k)), int(round(h * k))
    tx = -(s.minx - pad) * k
    ty = -(s.miny - pad) * k
    doc = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
           '<defs>%s</defs>\n<g transform="translate(%.2f %.2f) scale(%.4f)">\n%s\n</g>\n</svg>\n' % (
               pw, ph, pw, ph, ''.join(s.defs), tx, ty, k, '\n'.join(s.body)))
    with open(filename, 'w') as fh:
        fh.write(doc)
    return res_path(filename)


# Where the side locks end when the hair is tucked behind the ears: above the lobes, so that
# earrings show while they are chosen.
TUCK_Y = 424


def tucked_front(slot, design, p, front):
    """The front piece of a hairdo with its side locks behind the ears, on the same crop as the
    front piece so that it takes its place; None where no lock hides an ear."""
    if slot != 'HAIR' or not isinstance(design, dict) or design.get('kind') != 'std':
        return None
    if min(design.get('left', 520), design.get('right', 520)) <= TUCK_Y:
        return None
    # the strands down the locks go with them
    lines = [ln for ln in design.get('strands', H.STRANDS) if max(y for _, y in ln) <= TUCK_Y]
    tucked = H.make_hair(dict(design, left=TUCK_Y, right=TUCK_Y, strands=lines), p)[0]
    tucked.minx, tucked.miny, tucked.maxx, tucked.maxy = front.minx, front.miny, front.maxx, front.maxy
    return tucked


def make_item(item_id, slot, design, palettes, owner=None, role='catalog', is_skirt=False, preview=True,
              is_reward=False):
    folder = os.path.join(SPRITES, 'Items', SLOT_FOLDER[slot])
    os.makedirs(folder, exist_ok=True)
    front, back = render(slot, design, palettes[0])
    box, sprites = write_variants(front, os.path.join(folder, item_id + '.svg'), palettes, item_id, folder)
    pos = box_position(box)
    rec = {'id': item_id, 'slot': slot, 'owner': owner, 'role': role, 'sprites': sprites, 'position': pos,
           'scale': [1, 1, 1], 'angle': [0, 0, 0], 'layerOffset': 0, 'subPieces': [],
           'palette': [rgba_floats(p['main']) for p in palettes], 'isSkirt': bool(is_skirt),
           'isReward': bool(is_reward), 'preview': None}
    if back:
        bname = item_id + '_Back'
        bbox, bsprites = write_variants(back, os.path.join(folder, bname + '.svg'), palettes, bname, folder)
        bpos = box_position(bbox)
        rec['subPieces'].append({'slot': 'HAIR_BACK', 'sprites': bsprites,
                                 'position': [round(bpos[0] - pos[0], 4), round(bpos[1] - pos[1], 4)]})
    tucked = tucked_front(slot, design, palettes[0], front)
    if tucked:
        _, rec['tucked'] = write_variants(tucked, os.path.join(folder, item_id + '_Tucked.svg'), palettes,
                                          item_id + '_Tucked', folder)
    if preview:
        kind = design if isinstance(design, str) else None
        focus = PREVIEW_FOCUS.get((slot, kind), PREVIEW_FOCUS.get(slot))
        rec['preview'] = write_preview(front, back, os.path.join(folder, item_id + '_preview.svg'), focus)
    return rec


def make_dolls(items):
    dolls = []
    for n, d in enumerate(K.DOLLS):
        folder = os.path.join(SPRITES, 'Doll', 'Doll_%d' % n)
        os.makedirs(folder, exist_ok=True)
        doll = dict(d, skin=A.skin_palette(d['skin']))
        body_box = A.draw_body(doll).write(os.path.join(folder, 'Body.svg'), center=(ORIGIN_X, ORIGIN_Y))
        head_box = A.draw_head(doll).write(os.path.join(folder, 'Head.svg'))
        iris = [('%s' % c, '') for c in d['iris']]
        eye_pals = variant_palettes('EYES', iris)
        for p in eye_pals:
            p.pop('shadow', None)
            p.pop('shadow_dk', None)
        sad = make_item('Eyes_Sad_%d' % n, 'EYES', (d['eye'], {'mood': 'sad'}), eye_pals, n, 'arrival')
        happy = make_item('Eyes_Happy_%d' % n, 'EYES', (d['eye'], {'mood': 'happy'}), eye_pals, n, 'normal')
        pale = mix(d['lip'], d['skin'], 0.35)
        frown = make_item('Lip_Frown_%d' % n, 'LIP', 'frown',
                          variant_palettes('LIP', [(pale, ''), (mix(pale, '#c0a0b0', 0.4), ''),
                                                   (mix(pale, '#e0a090', 0.4), '')]), n, 'arrival')
        smile = make_item('Lip_Smile_%d' % n, 'LIP', 'smile',
                          variant_palettes('LIP', [(d['lip'], '')] + [(c, '') for c in K.LIP_VARIANTS]), n, 'normal')
        arr = K.ARRIVAL[n]
        look = {'EYES': sad['id'], 'LIP': frown['id']}
        recs = [sad, happy, frown, smile]
        for slot, key, prefix in (('HAIR', 'hair', 'Hair'), ('BODY_UPPER', 'upper', 'Top'),
                                  ('BODY_LOWER', 'lower', 'Bottom'), ('SHOE', 'shoe', 'Shoe')):
            design, pairs = arr[key]
            rec = make_item('%s_Arrival_%d' % (prefix, n), slot, design, variant_palettes(slot, pairs), n, 'arrival')
            recs.append(rec)
            look[slot] = rec['id']
        items.extend(recs)
        dolls.append({'index': n, 'name': d['name'], 'skin': d['skin'], 'eyeColor': d['iris'][0],
                      'body': {'sprite': res_path(os.path.join(folder, 'Body.svg')),
                               'position': box_position(body_box)},
                      'head': {'sprite': res_path(os.path.join(folder, 'Head.svg')),
                               'position': box_position(head_box)},
                      'arrival': look, 'normal': {'EYES': happy['id'], 'LIP': smile['id']}})
    return dolls


def make_care():
    folder = os.path.join(SPRITES, 'Care')
    os.makedirs(folder, exist_ok=True)
    out = []

    def put(name, svg, kind, **kw):
        box = svg.write(os.path.join(folder, name + '.svg'), min_aspect=kw.pop('min_aspect', None))
        rec = {'id': name, 'kind': kind, 'sprite': res_path(os.path.join(folder, name + '.svg')),
               'position': box_position(box), 'order': kw.pop('order', SORTING['care'])}
        rec.update(kw)
        out.append(rec)

    # mask-painted layers are at least as wide as tall so the mask camera sees all of them
    put('Dirt', X.care_dirt(), 'dirt', min_aspect=1.0)
    put('FacialHair', X.care_stubble(), 'facialHair', min_aspect=1.0)
    put('FacialGel', X.care_gel(), 'facialGel', min_aspect=1.0)
    for i in range(len(X.ACNE_SPOTS)):
        put('Acne_%d' % i, X.care_acne(i), 'acne', spot=i)
        put('AcnePopped_%d' % i, X.care_popped(i), 'acnePopped', spot=i)
    for i in range(len(X.SWELLING_SPOTS)):
        put('Swelling_%d' % i, X.care_swelling(i), 'swelling', spot=i)
    spots = [[round((x - ORIGIN_X) / PX_PER_UNIT, 4), round((ORIGIN_Y - y) / PX_PER_UNIT, 4)]
             for x, y in X.CREAM_SPOTS]
    put('CreamDab', X.care_cream(), 'cream', spots=spots, order=SORTING['careTop'],
        note='one dab per spot: place copies at the positions in spots')
    put('NoseStrip', X.care_nose_strip(), 'noseStrip', order=SORTING['careTop'])
    put('NoseStripBack', X.care_nose_strip_back(), 'noseStripBack', order=SORTING['careTop'])
    put('NoseStripFold', X.care_nose_strip_fold(), 'noseStripFold', order=SORTING['careTop'])
    put('NosePaint', X.care_nose_paint('area'), 'nosePaint', min_aspect=1.0)
    put('NosePaintDry', X.care_nose_paint('dry'), 'nosePaintDry', min_aspect=1.0)
    put('NosePaintOutline', X.care_nose_paint('outline'), 'nosePaintOutline', min_aspect=1.0,
        order=SORTING['careTop'])
    put('BlushArea', X.care_blush_area(), 'blushArea', order=SORTING['careTop'])
    put('Foam', X.care_foam(), 'foam', order=SORTING['careTop'])
    return out


def generated_files():
    """The files the last run wrote, from its manifest: only these may be stale."""
    path = os.path.join(SPRITES, 'art_manifest.json')
    if not os.path.exists(path):
        return set()
    found = set()

    def walk(value):
        if isinstance(value, dict):
            for v in value.values():
                walk(v)
        elif isinstance(value, list):
            for v in value:
                walk(v)
        elif isinstance(value, str) and value.startswith('Sprites/'):
            for ext in ('.svg', '.sprite.json'):
                found.add(os.path.join(CONTENT, value + ext))

    walk(json.load(open(path)))
    return {f for f in found if os.path.exists(f)}


def remove_stale(previous, started):
    """Removes what the last run made and this one did not; other art in the folders stays."""
    for f in sorted(previous):
        if os.path.exists(f) and os.path.getmtime(f) < started:
            os.remove(f)


def main():
    previous = generated_files()
    started = time.time()
    items = []
    dolls = make_dolls(items)
    for w in K.WARDROBE:
        check_variants(w['id'], w['pairs'])
        pals = variant_palettes(w['slot'], w['pairs'])
        items.append(make_item(w['id'], w['slot'], w['design'], pals, None, 'catalog', w.get('isSkirt', False),
                               is_reward=w.get('isReward', False)))
    care = make_care()
    manifest = {
        'canvas': {'width': CANVAS_W, 'height': CANVAS_H, 'originX': ORIGIN_X, 'originY': ORIGIN_Y,
                   'pixelsPerUnit': PX_PER_UNIT,
                   'position': 'centre of the sprite relative to the doll root, world units, y up'},
        'sortingOrder': SORTING,
        'dolls': dolls,
        'items': items,
        'care': care,
    }
    with open(os.path.join(SPRITES, 'art_manifest.json'), 'w') as fh:
        json.dump(manifest, fh, indent=1)
        fh.write('\n')
    remove_stale(previous, started)
    print('dolls %d, items %d, care %d' % (len(dolls), len(items), len(care)))


if __name__ == '__main__':
    main()
