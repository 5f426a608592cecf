#!/usr/bin/env python3
"""Makes the doll content from the art manifest (content/Sprites/art_manifest.json):

- one ItemWearableSO record per wearable item, content/ItemData/<Slot folder>/<Item>.json, the
  folder being the lower-cased slot name with its first letter upper-cased (ItemData/Body_upper);
- the eight play dolls content/DollConfig/GamePlay/Doll_N.json and the lobby's previews
  content/DollConfig/Lobby/Doll_N.json;
- an empty step sequence content/Sequences/Doll_N.json for each doll, only where none exists
  (the play work fills them);
- the doll template content/Prefabs/Doll/Doll.json (body, head, fourteen slot parents, the care
  overlays, the score label, the random-doll mark), the item template Prefabs/Doll/Item.json and
  the sparkle Prefabs/Doll/BlinkEffect.json, each only where none exists.

Brows: a doll arrives without them, as the art draws her, and chooses them as make-up. The
play controller dresses a new doll only in the six default slots, so a brow listed first would
not be worn anyway; the brow list holds catalog brows only. The lobby records list the arrival
items alone, since the lobby puts the first entry of every list on its preview, and no
sequence: the lobby plays none, and naming one would load every step template at start.

Item positions in the manifest are relative to the doll root; the records hold them relative to
their slot parent, so the slot anchors below are the one place that ties the two together.
Rerunnable; standard library only.

    python3 scripts/content/make_doll_records.py
"""

import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
CONTENT = os.path.join(ROOT, 'content')
MANIFEST = json.load(open(os.path.join(CONTENT, 'Sprites', 'art_manifest.json')))
ORDER = MANIFEST['sortingOrder']

# Wearable slots by index, with the anchor of each slot parent on the body (world units,
# relative to the doll root, y up): the point of the shared geometry the slot's items sit on.
SLOTS = [
    ('CHEEK', 'Cheek', (0.0, 4.25)),         # the cheeks
    ('EYES', 'Eyes', (0.0, 5.30)),           # the eye line
    ('EYE_BROW', 'EyeBrow', (0.0, 6.28)),    # the brow line
    ('LIP', 'Lip', (0.0, 3.60)),             # the mouth
    ('HAIR', 'Hair', (0.0, 6.00)),           # the crown
    ('BODY_UPPER', 'BodyUpper', (0.0, 0.70)),  # the chest
    ('BODY_LOWER', 'BodyLower', (0.0, -1.40)),  # the hips
    ('LEG', 'Leg', (0.0, -4.90)),            # the knees
    ('SHOE', 'Shoe', (0.0, -9.00)),          # the feet
    ('HEAD_FACE', 'HeadFace', (0.0, 8.75)),  # the top of the head
    ('EARS', 'Ears', (0.0, 5.22)),           # the ear line
    ('NECK', 'Neck', (0.0, 2.10)),           # the base of the neck
    ('FACIAL', 'Facial', (0.0, 4.22)),       # the nose
    ('HAND', 'Hand', (0.0, -2.70)),          # the hands
]
SLOT_INDEX = {name: i for i, (name, _, _) in enumerate(SLOTS)}
# Kinds without a slot of their own are worn in the hair or hand slot.
WORN_IN = {'HAIR_BACK': 'HAIR', 'HAIR_TANGLE': 'HAIR', 'HAND_LOWER': 'HAND'}

# The doll record's list field of each slot.
LIST_FIELD = {'CHEEK': '_cheek', 'EYES': '_eyes', 'EYE_BROW': '_eyeBrow', 'LIP': '_lip',
              'HAIR': '_hair', 'BODY_UPPER': '_upper', 'BODY_LOWER': '_lower', 'LEG': '_leg',
              'SHOE': '_shoe', 'HEAD_FACE': '_headFace', 'EARS': '_ears', 'NECK': '_neck',
              'FACIAL': '_facial', 'HAND': '_hand'}
DEFAULT_SLOTS = ['EYES', 'LIP', 'HAIR', 'BODY_UPPER', 'BODY_LOWER', 'SHOE']

# Catalog items that need a rewarded ad until unlocked: the showpieces of each slot.
REWARD_ITEMS = {'Cheek_04', 'Eyes_05', 'Brow_04', 'Lip_05', 'Hair_05', 'Hair_08', 'Top_06',
                'Dress_03', 'Dress_04', 'Skirt_02', 'Shorts_02', 'Leg_04', 'Shoe_04', 'Shoe_06',
                'HeadFace_01', 'HeadFace_03', 'Ears_04', 'Neck_05', 'Facial_03', 'Hand_03'}

DOLL_COUNT = 8


def format_path(name):
    """The resource folder of a lower-cased slot name: first letter a to z upper-cased."""
    if not name:
        return ''
    return name[0].upper() + name[1:] if 'a' <= name[0] <= 'z' else name


def item_folder(slot):
    return 'ItemData/' + format_path(slot.lower())


def item_path(item):
    return item_folder(item['slot']) + '/' + item['id']


def write_json(rel, data, only_if_missing=False):
    path = os.path.join(CONTENT, rel + '.json')
    if only_if_missing and os.path.exists(path):
        return False
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(data, indent=2) + '\n'
    if os.path.exists(path) and open(path).read() == text:
        return False
    with open(path, 'w') as fh:
        fh.write(text)
    return True


def r3(v):
    return round(v + 0.0, 3) + 0.0


def item_record(item):
    slot = item['slot']
    anchor = SLOTS[SLOT_INDEX[WORN_IN.get(slot, slot)]][2]
    x, y = item['position']
    fields = {
        '_name': item['id'],
        '_image': list(item['sprites']),
        '_type': slot,
        '_position': [r3(x - anchor[0]), r3(y - anchor[1]), 0.0],
        '_scale': [float(v) for v in item['scale']],
        '_angle': [float(v) for v in item['angle']],
        '_isReward': item['id'] in REWARD_ITEMS or bool(item['isReward']),
        '_colorPalette': [list(c) for c in item['palette']],
        '_isSkirt': bool(item['isSkirt']),
        '_layeOffset': int(item['layerOffset']),
    }
    if item['subPieces']:
        # Piece positions are already relative to their item.
        fields['_subPieces'] = [{'Image': list(p['sprites']), 'Type': p['slot'],
                                 'Position': [r3(p['position'][0]), r3(p['position'][1]), 0.0],
                                 'Scale': [1.0, 1.0, 1.0]} for p in item['subPieces']]
    if item.get('preview'):
        fields['_previewImg'] = item['preview']
    if item.get('tucked'):
        # The front of a hairdo with its locks behind the ears, one sprite per colour variant.
        fields['_tuckedImg'] = list(item['tucked'])
    return {'type': 'ItemWearableSO', 'fields': fields}


def doll_lists(doll, items, full):
    """Item paths per slot. Entry 0 of the six default slots is the arrival item; eyes and lips
    hold the arrival face then the normal face. The lobby shows the arrival look only."""
    by_id = {i['id']: i for i in items}
    lists = {slot: [] for slot in LIST_FIELD}
    for slot in DEFAULT_SLOTS:
        lists[slot].append(item_path(by_id[doll['arrival'][slot]]))
        if slot in doll['normal']:
            lists[slot].append(item_path(by_id[doll['normal'][slot]]))
    if full:
        for item in items:
            if item['role'] == 'catalog':
                lists[item['slot']].append(item_path(item))
    return lists


def doll_record(doll, items, full):
    n = doll['index']
    fields = {'_bodyImg': doll['body']['sprite'], '_headImg': doll['head']['sprite']}
    for slot, paths in doll_lists(doll, items, full).items():
        fields[LIST_FIELD[slot]] = paths
    if full:
        fields['_sequence'] = 'Sequences/Doll_%d' % n
    return {'type': 'DollDataSO', 'fields': fields}


def sprite_node(name, sprite, position, order, active=True, scale=None):
    node = {'name': name, 'active': active,
            'transform': {'position': [r3(position[0]), r3(position[1]), 0.0]},
            'components': [{'type': 'SpriteRenderer',
                            'fields': {'sprite': sprite, 'sortingOrder': order}}]}
    if scale:
        node['transform']['scale'] = [scale, scale, 1.0]
    return node


def doll_template():
    doll0 = MANIFEST['dolls'][0]
    care = {c['kind']: c for c in MANIFEST['care']}
    slots = [{'name': folder, 'transform': {'position': [anchor[0], anchor[1], 0.0]}}
             for _, folder, anchor in SLOTS]
    score = {
        'name': 'ScoreCanvas', 'active': False,
        # Above the tallest hairdo; 100 canvas units make one world unit.
        'transform': {'position': [0.0, 11.0, 0.0], 'scale': [0.01, 0.01, 1.0]},
        'components': [
            {'type': 'RectTransform', 'fields': {'sizeDelta': [340, 140]}},
            {'type': 'Canvas', 'fields': {'mode': 'WORLD', 'sortingLayer': 'Foreground',
                                          'sortingOrder': 10}},
            {'type': 'Image', 'fields': {'sprite': 'Sprites/UI/ScorePlate', 'raycastTarget': False}},
        ],
        'children': [{
            'name': 'TextScore',
            'components': [
                {'type': 'RectTransform', 'fields': {'anchoredPosition': [40, 0],
                                                     'sizeDelta': [220, 120]}},
                {'type': 'Text', 'fields': {'text': '0', 'fontSize': 84,
                                            'color': [0.36, 0.22, 0.36, 1.0],
                                            'raycastTarget': False}},
            ]}],
    }
    controller = {
        '_wearableSlot': ['Slots/' + folder for _, folder, _ in SLOTS],
        '_prefItem': 'Prefabs/Doll/Item',
        '_prefabBlinkEffect': 'Prefabs/Doll/BlinkEffect',
        '_dirty': 'Dirty', '_facialHair': 'FacialHair', '_facialGel': 'FacialGel',
        '_head': 'Head',
        '_scoreCanvas': {'object': 'ScoreCanvas', 'component': 'Canvas'},
        '_textScore': {'object': 'ScoreCanvas/TextScore', 'component': 'Text'},
        '_icRandom': 'IcRandom',
    }
    return {
        'name': 'Doll',
        'components': [
            {'type': 'SpriteRenderer', 'fields': {'sprite': doll0['body']['sprite'],
                                                  'sortingOrder': ORDER['body']}},
            {'type': 'DollController', 'fields': controller},
        ],
        'children': [
            sprite_node('Head', doll0['head']['sprite'], doll0['head']['position'], ORDER['head']),
            {'name': 'Slots', 'children': slots},
            sprite_node('Dirty', care['dirt']['sprite'], care['dirt']['position'],
                        care['dirt']['order'], active=False),
            sprite_node('FacialHair', care['facialHair']['sprite'], care['facialHair']['position'],
                        care['facialHair']['order'], active=False),
            sprite_node('FacialGel', care['facialGel']['sprite'], care['facialGel']['position'],
                        care['facialGel']['order'], active=False),
            # Over the chest of the black silhouette, in front of every item.
            sprite_node('IcRandom', 'Sprites/UI/RandomDollMark', (0.0, 1.0), 60, active=False,
                        scale=1.6),
            score,
        ],
    }


def item_template():
    return {'name': 'Item', 'components': [{'type': 'SpriteRenderer'}, {'type': 'ItemWearable'}]}


def blink_template():
    return {'name': 'BlinkEffect', 'components': [
        {'type': 'ParticleEmitter', 'fields': {
            'burstCount': 14, 'emissionRate': 0, 'lifetime': [0.45, 0.8],
            'startSpeed': [1.2, 3.2], 'direction': 90, 'spreadAngle': 360, 'spawnRadius': 0.8,
            'startScale': 0.9, 'endScale': 0.2, 'startAlpha': 1, 'endAlpha': 0,
            'color': [1.0, 0.93, 0.62, 1.0], 'startRotation': [0, 90], 'spin': [-180, 180],
            'additive': False, 'playOnStart': True, 'maxParticles': 40,
            'sprites': ['Sprites/Effects/Sparkle', 'Sprites/Effects/Glow'],
            'sortingLayer': 'Foreground', 'sortingOrder': 20}},
        {'type': 'BlinkEffect'},
    ]}


def main():
    items = MANIFEST['items']
    written = 0
    for item in items:
        written += write_json(item_path(item), item_record(item))
    for doll in MANIFEST['dolls']:
        n = doll['index']
        written += write_json('DollConfig/GamePlay/Doll_%d' % n, doll_record(doll, items, True))
        written += write_json('DollConfig/Lobby/Doll_%d' % n, doll_record(doll, items, False))
        written += write_json('Sequences/Doll_%d' % n,
                              {'type': 'SequenceSO', 'fields': {'_listStep': []}},
                              only_if_missing=True)
    assert len(MANIFEST['dolls']) == DOLL_COUNT
    # The templates are tuned by hand once made (the doll's reactions, the sparkle's motion):
    # a rerun for new items leaves them as they are.
    written += write_json('Prefabs/Doll/Doll', doll_template(), only_if_missing=True)
    written += write_json('Prefabs/Doll/Item', item_template(), only_if_missing=True)
    written += write_json('Prefabs/Doll/BlinkEffect', blink_template(), only_if_missing=True)
    print('make_doll_records: %d item(s), %d doll(s), %d file(s) written' % (
        len(items), len(MANIFEST['dolls']), written))


if __name__ == '__main__':
    main()
