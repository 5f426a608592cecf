#!/usr/bin/env python3
"""Writes each doll's own skin-care step templates and her step sequence from her plan
(scripts/art/makeovers.py) and her spot art (content/Sprites/Care/doll_care.json, made by
scripts/art/make_care_art.py):

- content/Steps/Care/Doll_N/STEP.json (STEP_2 for a second pass): the shared template of that
  step kind in content/Steps/Care/ with her spots, check points and masked layers put in, and a
  "Face" layer holding every spot she still has at that moment: each spot shows from her
  arrival up to the step that treats it, and never after;
- content/Sequences/Doll_N.json: her care steps, then the make-up, dress-up and finale steps
  every doll plays (kept as the sequence lists them, when it exists).

Rerunnable; standard library only. Run make_care_art.py first.

    python3 scripts/content/make_care_steps.py
"""

import copy
import json
import os
import shutil
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
sys.path.insert(0, os.path.join(ROOT, 'scripts', 'art'))

import makeovers as M  # noqa: E402

CONTENT = os.path.join(ROOT, 'content')
BASE = os.path.join(CONTENT, 'Steps', 'Care')

# The steps that follow skin care, for a doll whose sequence file does not exist yet.
AFTER_CARE = ['Steps/SelectEyeBrow', 'Steps/SelectEyes', 'Steps/SelectLip', 'Steps/CheekPaint',
              'Steps/SelectHair', 'Steps/SelectUpper', 'Steps/SelectLower', 'Steps/SelectLeg', 'Steps/SelectShoe',
              'Steps/SelectHeadFace', 'Steps/SelectEars', 'Steps/SelectNeck', 'Steps/SelectFacial',
              'Steps/SelectHand', 'Steps/Finale/SelectBg', 'Steps/Finale/CaptureImage', 'Steps/Finale/CheckOut']

# The names her spots take in the Face layer.
LAYER_NAMES = {'acne': 'Acne', 'swelling': 'Swelling', 'cream': 'Redness'}
DIRT_ORDER = 31
ACNE_ORDER = 32
STUBBLE_ORDER = 31
# The overlays the doll carries draw shared art: her own layers are in the templates instead.
OVERLAY_FLAGS = ('_isDirty', '_isFacialHair', '_isFacialGel')


def load(name):
    with open(os.path.join(BASE, name + '.json')) as fh:
        return json.load(fh)


def child(node, name):
    for c in node.get('children', []):
        if c.get('name') == name:
            return c
    raise KeyError('%s has no child %s' % (node.get('name'), name))


def drop_child(node, name):
    node['children'] = [c for c in node.get('children', []) if c.get('name') != name]


def local(world, step):
    """A doll-root position as a position under the step object."""
    at = next(c['fields']['_designatedPosition'] for c in step['components']
              if '_designatedPosition' in c.get('fields', {}))
    return [round(world[0] - at[0], 4), round(world[1] - at[1], 4), 0]


def set_pos(node, pos):
    node.setdefault('transform', {})['position'] = pos


def sprite_node(name, sprite, pos, order):
    return {'name': name, 'transform': {'position': pos},
            'components': [{'type': 'SpriteRenderer',
                            'fields': {'sprite': sprite, 'sortingLayer': 'Default', 'sortingOrder': order}}]}


def replace_strings(value, table):
    if isinstance(value, dict):
        return {k: replace_strings(v, table) for k, v in value.items()}
    if isinstance(value, list):
        return [replace_strings(v, table) for v in value]
    if isinstance(value, str):
        return table.get(value, value)
    return value


def repeat(group, count, make):
    """Rebuilds a group's children from its first one: make(copy, i) fills in copy i."""
    first = group['children'][0]
    group['children'] = [make(copy.deepcopy(first), i) for i in range(count)]


def named(node, prefix, i):
    node['name'] = '%s_%d' % (prefix, i)
    return node


# ---------------------------------------------------------------- the steps with spots

def acne_step(t, spots):
    f = t['components'][0]['fields']

    def spot(node, i):
        s = spots[i]
        node = replace_strings(named(node, 'Acne', i), {'Sprites/Care/Acne_0': s['sprite'],
                                                        'Sprites/Care/AcnePopped_0': s['popped']})
        set_pos(node, local(s['at'], t))
        return node

    repeat(child(t, 'Spots'), len(spots), spot)

    def focus(node, i):
        named(node, 'Focus', i)
        set_pos(node, local(spots[i]['at'], t))
        for c in node['components']:
            if c['type'] == 'FocusPoint':
                c['fields']['_customData'] = i
        return node

    repeat(child(t, 'Focus'), len(spots), focus)
    f['_acneSpot'] = ['Spots/Acne_%d' % i for i in range(len(spots))]
    f['_animation'] = [{'object': 'Spots/Acne_%d' % i, 'component': 'SkeletonAnimation'} for i in range(len(spots))]
    drop_child(t, 'Swellings')


def swelling_step(t, spots):
    f = t['components'][0]['fields']
    table = lambda i: {'Sprites/Care/Swelling_0': spots[i]['sprite'], 'Swellings/Swelling_0': 'Swellings/Swelling_%d' % i}

    def shaped(prefix):
        def make(node, i):
            node = replace_strings(named(node, prefix, i), table(i))
            set_pos(node, local(spots[i]['at'], t))
            for c in node.get('components', []):
                if c['type'] == 'FocusPoint':
                    c['fields']['_customData'] = i
            return node
        return make

    for group, prefix in (('Swellings', 'Swelling'), ('Medicine', 'Medicine'), ('Focus', 'Focus')):
        repeat(child(t, group), len(spots), shaped(prefix))
    f['_acneSpot'] = ['Medicine/Medicine_%d' % i for i in range(len(spots))]


def cream_step(t, spots):
    """The cream goes on her sore spots: each shows until the tube reaches it, then the dab."""
    f = t['components'][0]['fields']
    dab0 = child(t, 'Dabs')['children'][0]['transform']['position']
    focus0 = child(t, 'Focus')['children'][0]['transform']['position']
    # the dab sits a little off the point the tube aims at, as the shared template has it
    offset = [dab0[0] - focus0[0], dab0[1] - focus0[1]]

    def dab(node, i):
        p = local(spots[i]['at'], t)
        set_pos(named(node, 'Dab', i), [round(p[0] + offset[0], 4), round(p[1] + offset[1], 4), 0])
        return node

    def focus(node, i):
        set_pos(named(node, 'Focus', i), local(spots[i]['at'], t))
        for c in node['components']:
            if c['type'] == 'FocusPoint':
                c['fields']['_customData'] = i
                c['fields']['_visual'] = 'Redness/Redness_%d' % i
        return node

    repeat(child(t, 'Dabs'), len(spots), dab)
    repeat(child(t, 'Focus'), len(spots), focus)
    f['_creamSpot'] = ['Dabs/Dab_%d' % i for i in range(len(spots))]
    drop_child(t, 'Swellings')
    drop_child(t, 'Redness')
    t['children'].insert(0, {'name': 'Redness', 'children': [
        sprite_node('Redness_%d' % i, s['sprite'], local(s['position'], t), DIRT_ORDER)
        for i, s in enumerate(spots)]})


def perfume_step(t, spots):
    f = t['components'][0]['fields']

    def make(prefix):
        def fill(node, i):
            node = replace_strings(named(node, prefix, i), {'Markers/Marker_0': 'Markers/Marker_%d' % i})
            set_pos(node, local(spots[i], t))
            for c in node.get('components', []):
                if c['type'] == 'FocusPoint':
                    c['fields']['_customData'] = i
            return node
        return fill

    for group, prefix in (('Clouds', 'Cloud'), ('Focus', 'Focus'), ('Markers', 'Marker')):
        repeat(child(t, group), len(spots), make(prefix))
    f['_smellySpot'] = ['Focus/Focus_%d' % i for i in range(len(spots))]
    f['_smoke'] = [{'object': 'Clouds/Cloud_%d' % i, 'component': 'ParticleEmitter'} for i in range(len(spots))]


def masked_step(t, layer, art, points):
    """A brushing step: its masked layer shows her art, its check points lie on it."""
    set_pos(child(t, layer), local(art['position'], t))
    for c in t['components']:
        if c['type'] == 'MaskTexture':
            c['fields']['_texture'] = art['sprite']
    f = t['components'][0]['fields']

    def point(node, i):
        set_pos(named(node, 'Point', i), local(points[i], t))
        return node

    repeat(child(t, 'Points'), len(points), point)
    f['_checkPoint'] = [{'object': 'Points/Point_%d' % i, 'component': 'FocusPoint'} for i in range(len(points))]


# ---------------------------------------------------------------- her face at each step

def face_layer(t, care, index):
    """Every spot still on her face while step `index` plays, apart from those it treats itself."""
    nodes = []
    for k, art in enumerate(care.get('dirt', [])):
        if treated_at(care, 'FaceCleaner', k) > index:
            nodes.append(sprite_node('Dirt_%d' % k, art['sprite'], local(art['position'], t), DIRT_ORDER))
    if care.get('stubble') and treated_at(care, 'FaceShave', 0) > index:
        s = care['stubble']
        nodes.append(sprite_node('Stubble', s['sprite'], local(s['position'], t), STUBBLE_ORDER))
    for kind, step, order in (('acne', 'AcnePicker', ACNE_ORDER), ('swelling', 'SwellingReduction', DIRT_ORDER),
                              ('cream', 'FaceCream', DIRT_ORDER)):
        base = 0
        for k, spots in enumerate(care.get(kind, [])):
            if treated_at(care, step, k) > index:
                for i, s in enumerate(spots):
                    nodes.append(sprite_node('%s_%d' % (LAYER_NAMES[kind], base + i), s['sprite'],
                                             local(s['position'], t), order))
            base += len(spots)
    if nodes:
        t.setdefault('children', []).insert(0, {'name': 'Face', 'children': nodes})


def treated_at(care, step, k):
    """The index of the step that treats pass k of a kind (past the end: never)."""
    seen = 0
    for i, s in enumerate(care['care']):
        if s == step:
            if seen == k:
                return i
            seen += 1
    return len(care['care'])


def make_step(care, index):
    kind = care['care'][index]
    k = care['care'][:index].count(kind)
    t = load(kind)
    step = next(c for c in t['components'] if c['type'] == kind)['fields']
    for flag in OVERLAY_FLAGS:
        if flag in step:
            step[flag] = False
    if kind == 'AcnePicker':
        acne_step(t, care['acne'][k])
    elif kind == 'SwellingReduction':
        swelling_step(t, care['swelling'][k])
    elif kind == 'FaceCream':
        cream_step(t, care['cream'][k])
    elif kind == 'Perfume':
        perfume_step(t, care['perfume'][k])
    elif kind == 'FaceCleaner':
        art = care['dirt'][k]
        masked_step(t, 'Dirt', art, art['points'])
    elif kind == 'FaceShave':
        art = care['stubble']
        masked_step(t, 'Stubble', art, art['points'])
    face_layer(t, care, index)
    return kind if k == 0 else '%s_%d' % (kind, k + 1), t


def sequence_after_care(n):
    path = os.path.join(CONTENT, 'Sequences', 'Doll_%d.json' % n)
    if not os.path.exists(path):
        return AFTER_CARE
    with open(path) as fh:
        steps = json.load(fh)['fields']['_listStep']
    return [s for s in steps if not s.startswith('Steps/Care/')]


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as fh:
        json.dump(value, fh, indent=1)
        fh.write('\n')


def main():
    with open(os.path.join(CONTENT, 'Sprites', 'Care', 'doll_care.json')) as fh:
        dolls = json.load(fh)['dolls']
    for n, care in enumerate(dolls):
        assert care['care'] == M.MAKEOVERS[n]['care'], 'doll_care.json is stale: run make_care_art.py'
        folder = os.path.join(BASE, 'Doll_%d' % n)
        if os.path.isdir(folder):
            shutil.rmtree(folder)
        care_steps = []
        for index in range(len(care['care'])):
            name, t = make_step(care, index)
            write_json(os.path.join(folder, name + '.json'), t)
            care_steps.append('Steps/Care/Doll_%d/%s' % (n, name))
        write_json(os.path.join(CONTENT, 'Sequences', 'Doll_%d.json' % n),
                   {'type': 'SequenceSO', 'fields': {'_listStep': care_steps + sequence_after_care(n)}})
        print('doll %d (%s): %d care steps' % (n, care['story'], len(care_steps)))


if __name__ == '__main__':
    main()
