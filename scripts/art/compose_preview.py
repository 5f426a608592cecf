#!/usr/bin/env python3
"""Preview tool (not part of the build): stacks a doll's sprites at their manifest positions in
one SVG per look and renders PNG sheets with rsvg-convert and ImageMagick, into /tmp.

    python3 scripts/art/compose_preview.py [out_dir]
"""

import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.abspath(os.path.join(HERE, '..', '..', 'content'))
MAN = json.load(open(os.path.join(CONTENT, 'Sprites', 'art_manifest.json')))
ORDER = MAN['sortingOrder']
ITEMS = {i['id']: i for i in MAN['items']}
CARE = {c['id']: c for c in MAN['care']}
HEX = re.compile(r'#[0-9a-f]{6}')


def load_sprite(res):
    """SVG text of a resource path, with a sprite asset's colour map applied."""
    path = os.path.join(CONTENT, res)
    if os.path.exists(path + '.sprite.json'):
        asset = json.load(open(path + '.sprite.json'))
        text = open(os.path.join(CONTENT, asset['svg'] + '.svg')).read()
        cmap = asset['colors']
        return HEX.sub(lambda m: cmap.get(m.group(0), m.group(0)), text)
    return open(path + '.svg').read()


def place(text, pos, tag):
    m = re.search(r'width="(\d+)" height="(\d+)" viewBox="(-?\d+) (-?\d+) (\d+) (\d+)"', text)
    w, h = int(m.group(1)), int(m.group(2))
    x = 500 + pos[0] * 100 - w / 2.0
    y = 1000 - pos[1] * 100 - h / 2.0
    inner = text[text.index('>', m.end()) + 1:text.rindex('</svg>')]
    inner = inner.replace('id="g', 'id="%s_g' % tag).replace('url(#g', 'url(#%s_g' % tag)
    return '<svg x="%.2f" y="%.2f" width="%d" height="%d" viewBox="%s %s %s %s">%s</svg>' % (
        x, y, w, h, m.group(3), m.group(4), m.group(5), m.group(6), inner)


def doll_layers(doll, look, care=()):
    """(order, svg) for a doll in a look: {slot: (item id, variant)}."""
    layers = [(ORDER['body'], load_sprite(doll['body']['sprite']), doll['body']['position']),
              (ORDER['head'], load_sprite(doll['head']['sprite']), doll['head']['position'])]
    for slot, (iid, v) in look.items():
        it = ITEMS[iid]
        layers.append((ORDER[it['slot']], load_sprite(it['sprites'][v]), it['position']))
        for sp in it['subPieces']:
            pos = [it['position'][0] + sp['position'][0], it['position'][1] + sp['position'][1]]
            layers.append((ORDER[sp['slot']] - 0.5, load_sprite(sp['sprites'][min(v, len(sp['sprites']) - 1)]), pos))
    for cid in care:
        c = CARE[cid]
        layers.append((c['order'], load_sprite(c['sprite']), c['position']))
    layers.sort(key=lambda l: l[0])
    return layers


def compose(layers, filename, box=(0, 0, 1000, 2000), bg='#fbf3f8'):
    parts = [place(t, pos, 's%d' % i) for i, (_, t, pos) in enumerate(layers)]
    doc = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%d %d %d %d">'
           '<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>%s</svg>' % (
               box[2], box[3], box[0], box[1], box[2], box[3], box[0], box[1], box[2], box[3], bg, ''.join(parts)))
    with open(filename, 'w') as fh:
        fh.write(doc)
    png = filename[:-4] + '.png'
    subprocess.check_call(['rsvg-convert', '-w', str(box[2] // 3), filename, '-o', png])
    return png


def arrival_look(doll):
    return {s: (i, 0) for s, i in doll['arrival'].items()}


def catalog_of(slot):
    return [i['id'] for i in MAN['items'] if i['slot'] == slot and i['role'] == 'catalog']


def full_look(n, k):
    """A complete outfit for doll n, look k, spread so that every item shows somewhere."""
    j = n + 8 * k
    pick = lambda slot, off=0: (catalog_of(slot)[(j + off) % len(catalog_of(slot))], (j + off) % 3)
    look = {'HAIR': pick('HAIR', k * 3), 'BODY_UPPER': pick('BODY_UPPER'), 'SHOE': pick('SHOE'),
            'CHEEK': pick('CHEEK'), 'EYE_BROW': pick('EYE_BROW'), 'HEAD_FACE': pick('HEAD_FACE'),
            'EARS': pick('EARS'), 'NECK': pick('NECK'), 'HAND': pick('HAND'), 'FACIAL': pick('FACIAL')}
    if k == 0:
        look['EYES'] = (MAN['dolls'][n]['normal']['EYES'], 0)
        look['LIP'] = (MAN['dolls'][n]['normal']['LIP'], 0)
    else:
        look['EYES'] = pick('EYES')
        look['LIP'] = pick('LIP')
    if not ITEMS[look['BODY_UPPER'][0]]['isSkirt']:
        look['BODY_LOWER'] = pick('BODY_LOWER')
    if j % 2 == 1:
        look['LEG'] = pick('LEG')
    if j % 3 == 2:
        look.pop('HEAD_FACE')
    return look


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else '/tmp/doll_preview'
    os.makedirs(out, exist_ok=True)
    sheets = {}
    care_all = ['Dirt', 'FacialHair'] + ['Acne_%d' % i for i in range(6)] + ['Swelling_%d' % i for i in range(4)]
    for d in MAN['dolls']:
        n = d['index']
        sheets.setdefault('arrival', []).append(compose(doll_layers(d, arrival_look(d)),
                                                        '%s/arrival_%d.svg' % (out, n)))
        sheets.setdefault('arrival_care', []).append(compose(doll_layers(d, arrival_look(d), care_all),
                                                             '%s/arrival_care_%d.svg' % (out, n),
                                                             (150, 50, 700, 780)))
        for k in (0, 1):
            sheets.setdefault('look%d' % k, []).append(compose(doll_layers(d, full_look(n, k)),
                                                               '%s/look%d_%d.svg' % (out, k, n)))
        sheets.setdefault('faces', []).append(compose(doll_layers(d, full_look(n, 0)), '%s/face_%d.svg' % (out, n),
                                                      (150, 30, 700, 900)))
    for name, pngs in sheets.items():
        subprocess.check_call(['convert'] + pngs + ['+append', '%s/sheet_%s.png' % (out, name)])
        print('%s/sheet_%s.png' % (out, name))


if __name__ == '__main__':
    main()
