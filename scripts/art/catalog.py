"""What is drawn: the eight dolls with their arrival looks, and the shared wardrobe."""

import hair as H
import clothes as C

# ---------------------------------------------------------------- dolls

DOLLS = [
    dict(name='Mia', skin='#fbe0d2', iris=['#4a8fd8', '#5ab0c8', '#7a8ae0'], eye='doe', jaw='oval',
         nose='button', lip='#e88a96', under='#f3d4e4'),
    dict(name='Aiko', skin='#f5d9bf', iris=['#6a4028', '#3a2a24', '#8a5a38'], eye='almond', jaw='round',
         nose='soft', lip='#e0808a', under='#d8e8f6'),
    dict(name='Sofia', skin='#e6bf98', iris=['#3aa070', '#6a9a4a', '#2a8a8a'], eye='cat', jaw='heart',
         nose='line', lip='#d4787a', under='#f6e0c8'),
    dict(name='Amara', skin='#7c4c36', iris=['#c08a30', '#a0602a', '#d0a040'], eye='round', jaw='square',
         nose='round', lip='#a85a5c', under='#f2c8d8'),
    dict(name='Priya', skin='#b9825c', iris=['#8a7a3a', '#6a7a3a', '#9a6a3a'], eye='soft', jaw='oval',
         nose='soft', lip='#b8646c', under='#e6d8f4'),
    dict(name='Freya', skin='#fde9de', iris=['#8a98a8', '#6a8aa8', '#8aa89a'], eye='wide', jaw='heart',
         nose='button', lip='#ec9aa2', under='#d8f0e4',
         freckles=[(330, 560, 4), (352, 548, 3.5), (372, 566, 4), (346, 580, 3), (394, 552, 3.5),
                   (670, 560, 4), (648, 548, 3.5), (628, 566, 4), (654, 580, 3), (606, 552, 3.5),
                   (486, 540, 3), (514, 542, 3)]),
    dict(name='Zuri', skin='#5b3629', iris=['#5a3020', '#3a2018', '#7a4a2a'], eye='doe', jaw='round',
         nose='round', lip='#8c4c52', under='#fadce6'),
    dict(name='Lucia', skin='#d5a37b', iris=['#8a5ac0', '#6a4aa8', '#a06ac8'], eye='almond', jaw='square',
         nose='line', lip='#c8707a', under='#fde4d0'),
]

LIP_VARIANTS = ['#e8708a', '#e88060']  # the smile's pink and coral variants beside her own tone


def pal3(fn, pairs):
    return [fn(m, a) for m, a in pairs]


HP = H.pal_keys
CP = C.cloth_pal

# arrival looks: messy hair and tired clothes, one set per doll
ARRIVAL = [
    dict(hair=({'kind': 'std', 'bangs': 'swept', 'left': 760, 'right': 740, 'messy': 26, 'seed': 4,
                'back': {'length': 1120}}, [('#e4c070', '#c0b0a0'), ('#c89860', '#c0b0a0'), ('#e8d8a8', '#c0b0a0')]),
         upper=({'neck': 'high', 'sleeve': 1214, 'hem': 1150, 'pad': 18, 'flare': 20,
                 'details': [C.d_hood(), C.d_cuffs(1200), C.d_stain(540, 1040)]},
                [('#a9a4b0', '#cfc8d6'), ('#9aa8a4', '#c8d4d0'), ('#b0a090', '#d8ccc0')]),
         lower=({'kind': 'pants', 'hem': 1840, 'flare': 14, 'details': [C.d_cuff_band(1834)]},
                [('#7c7288', '#9c94aa'), ('#6a7a78', '#94a4a0'), ('#8a7a6a', '#aa9c8c')]),
         shoe=({'kind': 'slipper', 'fluff': False}, [('#b8a8a0', '#8a7a74'), ('#a0a8b8', '#747a8a'),
                                                     ('#c0b090', '#8a7c64')])),
    dict(hair=({'kind': 'std', 'bangs': 'blunt', 'left': 680, 'right': 680, 'messy': 22, 'seed': 9,
                'inner': 268, 'back': {'length': 700, 'bottom': 'round', 'width': 250}},
               [('#2a2232', '#c0b0a0'), ('#3a2a22', '#c0b0a0'), ('#4a3a4a', '#c0b0a0')]),
         upper=({'neck': 'v', 'sleeve': 1214, 'hem': 1140, 'pad': 14, 'flare': 10,
                 'details': [C.d_buttons([900, 960, 1020, 1080]), C.d_cuffs(1200), C.d_stain(430, 960)]},
                [('#e8b4c4', '#f8e4ea'), ('#b4c4e8', '#e4eaf8'), ('#c4e0c0', '#eef8ea')]),
         lower=({'kind': 'pants', 'hem': 1840, 'flare': 18, 'details': [C.d_cuff_band(1834)]},
                [('#e8b4c4', '#f8e4ea'), ('#b4c4e8', '#e4eaf8'), ('#c4e0c0', '#eef8ea')]),
         shoe=({'kind': 'slipper'}, [('#f0c0cc', '#c08a98'), ('#c0d0f0', '#8a98c0'), ('#f0e0b0', '#c0a880')])),
    dict(hair=({'kind': 'std', 'bangs': 'pulled', 'left': 460, 'right': 460, 'messy': 24, 'seed': 5,
                'back_extras': [H.tail([(650, 160), (780, 300), (820, 560), (800, 820)], 120)],
                'over': [H.tie(648, 162)]},
               [('#6a4532', '#9a8a7a'), ('#4a3226', '#9a8a7a'), ('#8a5a3a', '#9a8a7a')]),
         upper=({'neck': 'crew', 'sleeve': 950, 'hem': 1120, 'pad': 14, 'flare': 8,
                 'details': [C.d_stain(450, 1000), C.d_patch(540, 900)]},
                [('#c8b8a0', '#a89880'), ('#a8b8c0', '#8898a0'), ('#c0a8b8', '#a08898')]),
         lower=({'kind': 'pants', 'hem': 1840,
                 'details': [C.d_rips([(446, 1400), (556, 1480), (452, 1640)]), C.d_pockets()]},
                [('#5a6a8a', '#8a9ab8'), ('#4a5060', '#7a8090'), ('#6a7a9a', '#9aaac8')]),
         shoe=({'kind': 'sneaker', 'mud': True}, [('#d8d0c8', '#a09890'), ('#c8c8d0', '#909098'),
                                                  ('#d8c8b0', '#a09078')])),
    dict(hair=({'kind': 'afro', 'v': 0.06, 'messy': 1, 'seed': 8,
                'back': {'length': 700, 'bottom': 'round', 'width': 285}},
               [('#2e2220', '#a08070'), ('#3a2a20', '#a08070'), ('#4a3020', '#a08070')]),
         upper=({'neck': 'v', 'sleeve': 1214, 'hem': 1160, 'pad': 18, 'flare': 24,
                 'details': [C.d_plaid([420, 460, 540, 580], [820, 1160]), C.d_stripes([940, 1040], 8),
                             C.d_buttons([910, 980, 1050, 1120]), C.d_cuffs(1200)]},
                [('#a0584a', '#5a3a3a'), ('#4a6a58', '#2a3a34'), ('#5a5a8a', '#2a2a4a')]),
         lower=({'kind': 'pants', 'hem': 1290, 'flare': 10, 'details': [C.d_pockets(1150)]},
                [('#8a8a60', '#6a6a48'), ('#7a6a58', '#5a4a3a'), ('#6a7a70', '#4a5a50')]),
         shoe=({'kind': 'boot', 'top': 1700, 'mud': True}, [('#6a4a36', '#4a3426'), ('#4a4440', '#34302c'),
                                                           ('#7a5a3a', '#5a4028')])),
    dict(hair=({'kind': 'std', 'bangs': 'parted', 'left': 470, 'right': 470, 'messy': 18, 'seed': 12,
                'over': [H.braid((300, 560), (360, 1000), 66, 8)]},
               [('#3a2a22', '#b0a090'), ('#2a2026', '#b0a090'), ('#5a3a2a', '#b0a090')]),
         upper=({'neck': 'wide', 'sleeve': 1214, 'hem': 1170, 'pad': 20, 'flare': 26,
                 'details': [C.d_hem_band(1150, 14), C.d_cuffs(1200), C.d_patch(430, 1000)]},
                [('#a8a070', '#888050'), ('#9a8aa8', '#7a6a88'), ('#a88a78', '#886a58')]),
         lower=({'kind': 'pants', 'hem': 1780, 'details': []},
                [('#4a4450', '#6a6470'), ('#44504a', '#64706a'), ('#50444a', '#70646a')]),
         shoe=({'kind': 'flipflop'}, [('#8ab0c0', '#6a8a98'), ('#c0a08a', '#987a68'), ('#a0c08a', '#7a9868')])),
    dict(hair=({'kind': 'std', 'bangs': 'choppy', 'left': 500, 'right': 480, 'messy': 20, 'seed': 2,
                'behind': [H.top_bun(500, 70, 82, True)]},
               [('#c0502a', '#a09080'), ('#a03a2a', '#a09080'), ('#d07a3a', '#a09080')]),
         upper=({'neck': 'v', 'sleeve': 1214, 'hem': 1140, 'pad': 16, 'flare': 14,
                 'details': [C.d_buttons([920, 990, 1060]), C.d_patch(410, 1040, 36, 30), C.d_cuffs(1200)]},
                [('#9a8a9a', '#c8b8c8'), ('#8a9aa0', '#b8c8d0'), ('#a09078', '#d0c0a8')]),
         lower=({'kind': 'skirt', 'hem': 1640, 'flare': 40, 'pleats': (0.5,)},
                [('#6a6a50', '#8a8a70'), ('#5a5a6a', '#7a7a8a'), ('#6a5a4a', '#8a7a6a')]),
         shoe=({'kind': 'tallboot', 'top': 1640}, [('#4a6a5a', '#34504a'), ('#6a4a5a', '#50344a'),
                                                  ('#4a5a7a', '#34405a')])),
    dict(hair=({'kind': 'std', 'bangs': 'pulled', 'left': 460, 'right': 460, 'messy': 22, 'seed': 6,
                'behind': [H.buns(118, 84, (320, 680))]},
               [('#1e1619', '#9a8a8a'), ('#2a1e1a', '#9a8a8a'), ('#3a2420', '#9a8a8a')]),
         upper=({'neck': 'high', 'sleeve': 1214, 'hem': 1130, 'pad': 16, 'flare': 14,
                 'details': [C.d_buttons([820, 880, 940, 1000, 1060], 500, 5), C.d_cuffs(1200),
                             C.d_hem_band(1110, 14), C.d_stain(420, 1000)]},
                [('#5a6aa0', '#e8e8f0'), ('#a05a5a', '#f0e8e8'), ('#5a8a6a', '#e8f0ea')]),
         lower=({'kind': 'pants', 'hem': 1840, 'flare': 12, 'details': [C.d_cuff_band(1834)]},
                [('#4a5a8a', '#e8e8f0'), ('#8a4a4a', '#f0e8e8'), ('#4a7a5a', '#e8f0ea')]),
         shoe=({'kind': 'sneaker', 'mud': True}, [('#8a8a9a', '#5a5a6a'), ('#9a8a8a', '#6a5a5a'),
                                                  ('#8a9a8a', '#5a6a5a')])),
    dict(hair=({'kind': 'std', 'bangs': 'parted', 'left': 820, 'right': 800, 'messy': 8, 'seed': 14,
                'inner': 276, 'back': {'length': 1060, 'bottom': 'blunt', 'width': 226}},
               [('#4a3a30', '#a89888'), ('#3a3036', '#a89888'), ('#5a4a3a', '#a89888')]),
         upper=({'neck': 'crew', 'sleeve': 1214, 'hem': 1140, 'pad': 18, 'flare': 18,
                 'details': [C.d_hem_band(1120, 14), C.d_cuffs(1200), C.d_patch(540, 960)]},
                [('#8a7aa0', '#6a5a80'), ('#7a8aa0', '#5a6a80'), ('#a07a8a', '#805a6a')]),
         lower=({'kind': 'skirt', 'hem': 1380, 'flare': 36,
                 'details': [C.d_plaid([430, 470, 530, 570], [1060, 1370])]},
                [('#7a5a4a', '#c8a070'), ('#4a5a6a', '#a0b0c0'), ('#5a6a4a', '#b0c090')]),
         shoe=({'kind': 'flat', 'mud': True}, [('#6a5a5a', '#4a3a3a'), ('#5a5a6a', '#3a3a4a'),
                                               ('#6a6050', '#4a4030')])),
]

# ---------------------------------------------------------------- wardrobe
# Each entry: (id, slot, kind-specific design, three (main, accent) colour pairs)

HAIR_COL = [('#6a4030', '#ff7aa8'), ('#e8c070', '#7ac0ff'), ('#2a2030', '#ffd05a')]

WARDROBE = []


def add(id_, slot, design, pairs, **kw):
    WARDROBE.append(dict(id=id_, slot=slot, design=design, pairs=pairs, **kw))


add('Cheek_01', 'CHEEK', 'round', [('#ff8aa8', ''), ('#ffa080', ''), ('#e878c8', '')])
add('Cheek_02', 'CHEEK', 'sweep', [('#f07090', ''), ('#f09060', ''), ('#c070a0', '')])
add('Cheek_03', 'CHEEK', 'hearts', [('#ff7aa0', ''), ('#ff9a7a', ''), ('#d080e0', '')])
add('Cheek_04', 'CHEEK', 'lines', [('#ff6a8a', ''), ('#f08a6a', ''), ('#e06ab0', '')])

add('Eyes_01', 'EYES', ('doe', {'glints': None}), [('#e0609a', '#f08ab8'), ('#4a8fd8', '#8ab8f0'),
                                                   ('#3aa070', '#a0d88a')])
add('Eyes_02', 'EYES', ('cat', {'wing': 30, 'lash': 11}), [('#8a5ac0', '#b08ae0'), ('#3a8a9a', '#70c0c8'),
                                                           ('#c0603a', '#e0a070')])
add('Eyes_03', 'EYES', ('wide', {'lash': 12, 'top_lashes': True, 'lower_lashes': True}),
    [('#c08a30', '#f0c060'), ('#6a4028', '#d8a070'), ('#4a6ad8', '#a0a0f0')])
add('Eyes_04', 'EYES', ('round', {'stars': True}), [('#e86a8a', '#ffb0d0'), ('#6a6ae0', '#b0b8ff'),
                                                    ('#3ab0a0', '#a0f0e0')])
add('Eyes_05', 'EYES', ('soft', {'lower_lashes': True, 'mood': 'smile'}),
    [('#7a5a3a', '#f0a890'), ('#5a8a4a', '#c8e0a0'), ('#8a4a8a', '#e0b0e8')])

BROW_COL = [('#5a3a2a', ''), ('#b08850', ''), ('#2a2026', '')]
add('Brow_01', 'EYE_BROW', 'arch', BROW_COL)
add('Brow_02', 'EYE_BROW', 'straight', BROW_COL)
add('Brow_03', 'EYE_BROW', 'thin', BROW_COL)
add('Brow_04', 'EYE_BROW', 'soft', BROW_COL)

add('Lip_01', 'LIP', 'full', [('#d8304a', ''), ('#b02a5a', ''), ('#f07040', '')])
add('Lip_02', 'LIP', 'pout', [('#ff7aa8', ''), ('#f0a0b0', ''), ('#e070c0', '')])
add('Lip_03', 'LIP', 'open', [('#f07a6a', ''), ('#c0305a', ''), ('#f0a0c0', '')])
add('Lip_04', 'LIP', 'heart', [('#a02a5a', ''), ('#d83a3a', ''), ('#7a3a7a', '')])
add('Lip_05', 'LIP', 'grin', [('#d8907a', ''), ('#b03a50', ''), ('#f07ab0', '')])

add('Hair_01', 'HAIR', {'kind': 'std', 'bangs': 'swept', 'left': 800, 'right': 780, 'back': {'length': 1180}},
    HAIR_COL)
add('Hair_02', 'HAIR', {'kind': 'std', 'bangs': 'curtain', 'left': 760, 'right': 760, 'flare': 40,
                        'back': {'length': 1100, 'bottom': 'round', 'spread': 30}},
    [('#b05a3a', '#ffffff'), ('#3a2a2a', '#ffffff'), ('#e8b0c8', '#ffffff')])
add('Hair_03', 'HAIR', {'kind': 'std', 'bangs': 'blunt', 'left': 480, 'right': 480,
                        'back_extras': [H.tail([(640, 150), (780, 300), (820, 560), (790, 860)], 130)],
                        'over': [H.bow(640, 150, 0.8)]},
    [('#e86a92', '#7ac0ff'), ('#5a3a2a', '#ff6a8a'), ('#f0d080', '#8a6ae0')])
add('Hair_04', 'HAIR', {'kind': 'std', 'bangs': 'blunt', 'left': 690, 'right': 690, 'inner': 268,
                        'back': {'length': 720, 'bottom': 'round', 'width': 252}},
    [('#2a2030', '#ffffff'), ('#8a5a9a', '#ffffff'), ('#c87a4a', '#ffffff')])
add('Hair_05', 'HAIR', {'kind': 'std', 'bangs': 'choppy', 'left': 520, 'right': 520,
                        'behind': [H.buns()], 'over': [H.tie(380, 176, 40, 26), H.tie(620, 176, 40, 26)],
                        'back': {'length': 640, 'bottom': 'round', 'width': 240}},
    [('#f07aa0', '#ffe070'), ('#7a6ae0', '#ff9ad0'), ('#4a3026', '#ff7a8a')])
add('Hair_06', 'HAIR', {'kind': 'std', 'bangs': 'swept', 'left': 440, 'right': 430, 'inner': 276,
                        'outer': 232},
    [('#e0c080', '#ffffff'), ('#6a3a2a', '#ffffff'), ('#6ab0e0', '#ffffff')])
add('Hair_07', 'HAIR', {'kind': 'std', 'bangs': 'parted', 'left': 470, 'right': 470,
                        'over': [H.braid((292, 560), (350, 1010), 64, 8), H.braid((708, 560), (650, 1010), 64, 8)],
                        'back': {'length': 620, 'bottom': 'round', 'width': 240}},
    [('#c06a3a', '#7ad0a0'), ('#e8d090', '#ff8ab0'), ('#3a2a30', '#ffd060')])
add('Hair_08', 'HAIR', {'kind': 'afro', 'v': 0.12, 'back': {'length': 760, 'bottom': 'round', 'width': 300}},
    [('#2e2220', '#ffffff'), ('#8a4a3a', '#ffffff'), ('#d080b0', '#ffffff')])

add('Top_01', 'BODY_UPPER', {'neck': 'crew', 'sleeve': 940, 'hem': 1110,
                             'details': [C.d_stripes([930, 990, 1050])]},
    [('#5a9be0', '#ffffff'), ('#e86a92', '#fff0d0'), ('#3aa080', '#fff8e0')])
add('Top_02', 'BODY_UPPER', {'neck': 'crew', 'sleeve': 930, 'puff': 24, 'hem': 1100,
                             'details': [C.d_collar('round'), C.d_buttons([860, 920, 980, 1040])]},
    [('#fff4f0', '#f07aa0'), ('#b0d0ff', '#4a6ac0'), ('#ffe080', '#e07a40')])
add('Top_03', 'BODY_UPPER', {'neck': 'wide', 'sleeve': 1214, 'hem': 1060, 'pad': 14, 'cuff': 14,
                             'details': [C.d_hem_band(1044, 14), C.d_cuffs(1200)]},
    [('#c07ae0', '#f0d0ff'), ('#f0a060', '#ffe0c0'), ('#e05a6a', '#ffd0d8')])
add('Top_04', 'BODY_UPPER', {'neck': 'v', 'hem': 1100, 'details': [C.d_lace(1092, 404, 596, 8)]},
    [('#f0d060', '#ffffff'), ('#7ad0b0', '#ffffff'), ('#ff9ab8', '#ffffff')])
add('Top_05', 'BODY_UPPER', {'neck': 'scoop', 'sleeve': 920, 'hem': 1110, 'details': [C.d_heart(500, 960, 1.1)]},
    [('#ffffff', '#ff5a8a'), ('#2a3050', '#ffd05a'), ('#ffb0c8', '#e0306a')])
add('Top_06', 'BODY_UPPER', {'neck': 'pointed' if False else 'v', 'sleeve': 1214, 'hem': 1120, 'pad': 12,
                             'details': [C.d_collar('pointed'), C.d_buttons([900, 970, 1040]), C.d_cuffs(1200)]},
    [('#4a6ab0', '#ffffff'), ('#b04a5a', '#ffffff'), ('#4a8a6a', '#ffffff')])
add('Dress_01', 'BODY_UPPER', {'neck': 'strapless', 'hem': 1060, 'skirt': {'hem': 1330, 'flare': 56},
                               'details': [C.d_ruffle(1320, None, 56)]},
    [('#e83a6a', '#ffd0e0'), ('#6a4ae0', '#e0d8ff'), ('#20a0a0', '#d0fff4')], isSkirt=True)
add('Dress_02', 'BODY_UPPER', {'neck': 'square', 'sleeve': 900, 'puff': 22, 'hem': 1060,
                               'skirt': {'hem': 1400, 'flare': 50}, 'details': [C.d_collar('round')]},
    [('#ffb0c8', '#ffffff'), ('#b0d8ff', '#ffffff'), ('#ffe08a', '#ffffff')], isSkirt=True)
add('Dress_03', 'BODY_UPPER', {'neck': 'v', 'hem': 1060, 'skirt': {'hem': 1810, 'flare': 96, 'wave': 12},
                               'details': []},
    [('#8a3ac0', '#f0c8ff'), ('#c02a4a', '#ffd0d8'), ('#2a4ab0', '#d0e0ff')], isSkirt=True)
add('Dress_04', 'BODY_UPPER', {'neck': 'high', 'sleeve': 1214, 'hem': 1060, 'pad': 12,
                               'skirt': {'hem': 1320, 'flare': 22}, 'belt': False,
                               'details': [C.d_cuffs(1200), C.d_stripes([1010], 10)]},
    [('#e8c8a8', '#a06a4a'), ('#a8c8e8', '#4a6aa0'), ('#c8a8d8', '#6a4a8a')], isSkirt=True)

add('Skirt_01', 'BODY_LOWER', {'kind': 'skirt', 'hem': 1250, 'flare': 44, 'pleats': (0.25, 0.5, 0.75, 1.0)},
    [('#3a4a8a', '#ffffff'), ('#c02a4a', '#ffffff'), ('#2a2a3a', '#ffffff')])
add('Skirt_02', 'BODY_LOWER', {'kind': 'skirt', 'hem': 1420, 'flare': 50, 'wave': 10,
                               'details': [C.d_ruffle(1412, None, 50, 11)]},
    [('#ff9ab8', '#ffffff'), ('#9ad0ff', '#ffffff'), ('#c8f0a0', '#ffffff')])
add('Pants_01', 'BODY_LOWER', {'kind': 'pants', 'hem': 1840, 'details': [C.d_pockets()]},
    [('#4a6aa0', '#c0d0f0'), ('#2a2a3a', '#8a8aa0'), ('#e8e4ec', '#a0a0b0')])
add('Pants_02', 'BODY_LOWER', {'kind': 'pants', 'hem': 1850, 'flare': 40, 'details': [C.d_cuff_band(1846, 16)]},
    [('#f0e0c8', '#c0a080'), ('#e86a92', '#ffd0e0'), ('#6a8a6a', '#c0e0c0')])
add('Shorts_01', 'BODY_LOWER', {'kind': 'pants', 'hem': 1260, 'flare': 10, 'details': [C.d_cuff_band(1256, 18)]},
    [('#ffd05a', '#ffffff'), ('#7ad0e0', '#ffffff'), ('#f08aa8', '#ffffff')])
add('Shorts_02', 'BODY_LOWER', {'kind': 'pants', 'hem': 1230, 'details': [C.d_rips([(440, 1180), (560, 1190)])]},
    [('#6a8ac8', '#dde8ff'), ('#3a3a4a', '#d0d0e0'), ('#c8a0d8', '#f0e0ff')])

add('Leg_01', 'LEG', {'top': 1100, 'tights': True, 'sheer': 0.75}, [('#3a2a3a', '#000000'), ('#e8c8c0', '#000000'),
                                                                       ('#c04a6a', '#000000')])
add('Leg_02', 'LEG', {'top': 1330, 'band': True}, [('#ffffff', '#ff8ab0'), ('#2a2a36', '#b06ae0'),
                                                   ('#c8b0f0', '#ffffff')])
add('Leg_03', 'LEG', {'top': 1460, 'stripes': [1500, 1560, 1620, 1680, 1740]},
    [('#ffffff', '#ff6a8a'), ('#a8d0ff', '#3a5ab0'), ('#2a2a3a', '#ffd05a')])
add('Leg_04', 'LEG', {'top': 1770, 'band': True, 'dots': False}, [('#ffffff', '#ff9ab8'), ('#ffb0c8', '#ffffff'),
                                                                  ('#9ac8f0', '#ffffff')])

add('Shoe_01', 'SHOE', {'kind': 'sneaker'}, [('#ffffff', '#e05a7a'), ('#ffb0c8', '#ffffff'), ('#2a2a36', '#f0f0f4')])
add('Shoe_02', 'SHOE', {'kind': 'heel', 'bow': True, 'bow_y': 1880},
    [('#d8304a', '#ffd0e0'), ('#2a2a36', '#ffd05a'), ('#ff9ab8', '#ffffff')])
add('Shoe_03', 'SHOE', {'kind': 'flat', 'bow': True, 'bow_y': 1890},
    [('#e86a92', '#ffffff'), ('#5a3a2a', '#e8c080'), ('#6a6ae0', '#ffffff')])
add('Shoe_04', 'SHOE', {'kind': 'tallboot', 'top': 1560}, [('#5a3a2a', '#c8a070'), ('#2a2a36', '#8a8aa0'),
                                                          ('#f0e8e0', '#c8b8a8')])
add('Shoe_05', 'SHOE', {'kind': 'sandal'}, [('#e8b060', '#b07a3a'), ('#ff7aa8', '#c04a7a'), ('#ffffff', '#a0a0b0')])
add('Shoe_06', 'SHOE', {'kind': 'boot', 'top': 1770}, [('#c06a3a', '#f0d0b0'), ('#e8e0f0', '#a090c0'),
                                                      ('#3a3a4a', '#d0d0e0')])

add('HeadFace_01', 'HEAD_FACE', 'beret', [('#d8304a', ''), ('#3a4a8a', ''), ('#f0e0c8', '')])
add('HeadFace_02', 'HEAD_FACE', 'sunhat', [('#f0d8a0', '#ff7aa8'), ('#ffffff', '#6ab0e0'), ('#e8b0c8', '#ffffff')])
add('HeadFace_03', 'HEAD_FACE', 'bowband', [('#ff6a9a', '#ff6a9a'), ('#6a8ae0', '#ffd05a'), ('#2a2a36', '#ff5a7a')])
add('HeadFace_04', 'HEAD_FACE', 'glasses', [('#c04a6a', ''), ('#3a3a5a', ''), ('#d0a040', '')])
add('HeadFace_05', 'HEAD_FACE', 'hearts', [('#e83a7a', '#ff8ab8'), ('#7a3ae0', '#b08aff'), ('#e8a030', '#ffd080')])

add('Ears_01', 'EARS', 'studs', [('#f0c040', ''), ('#d0e8ff', ''), ('#ff7aa8', '')])
add('Ears_02', 'EARS', 'hoops', [('#f0c040', ''), ('#d0d4e0', ''), ('#e0708a', '')])
add('Ears_03', 'EARS', 'pearls', [('#f4ece4', '#f0c040'), ('#f8b0cc', '#d0d4e0'), ('#a8b8e0', '#f0c040')])
add('Ears_04', 'EARS', 'stars', [('#ffd040', '#ff7aa8'), ('#a0d8ff', '#ffffff'), ('#ff9ad0', '#ffd040')])

add('Neck_01', 'NECK', 'choker', [('#2a2a36', '#ff5a8a'), ('#ff8ab0', '#ffffff'), ('#6a4ae0', '#ffd05a')])
add('Neck_02', 'NECK', 'pendant', [('#f0c040', ''), ('#d0d4e0', ''), ('#e05a8a', '')])
add('Neck_03', 'NECK', 'pearls', [('#f4ece4', ''), ('#f8b0cc', ''), ('#b8a8e8', '')])
add('Neck_04', 'NECK', 'scarf', [('#e85a6a', '#ffffff'), ('#5a8ae0', '#ffd05a'), ('#f0c040', '#e05a6a')])
add('Neck_05', 'NECK', 'ribbon', [('#d8304a', '#ffd05a'), ('#2a3a7a', '#ffffff'), ('#ff8ab0', '#ffffff')])

add('Facial_01', 'FACIAL', 'freckles', [('#b07a5a', ''), ('#6a3a28', ''), ('#f8c098', '')])
add('Facial_02', 'FACIAL', 'hearts', [('#ff5a8a', ''), ('#a06ae0', ''), ('#ffb040', '')])
add('Facial_03', 'FACIAL', 'stars', [('#ffd040', '#7ac0ff'), ('#ff8ab8', '#ffd040'), ('#a0e0ff', '#ff8ab8')])

add('Hand_01', 'HAND', 'beads', [('#ff7aa8', '#ffffff'), ('#7ac0ff', '#ffe070'), ('#a0e0a0', '#c08ae0')])
add('Hand_02', 'HAND', 'bangles', [('#f0c040', '#ff7aa8'), ('#d0d4e0', '#7ac0ff'), ('#e05a6a', '#f0c040')])
add('Hand_03', 'HAND', 'handbag', [('#e83a6a', '#f0c040'), ('#f0e0c8', '#c08a5a'), ('#2a2a36', '#d0d4e0')])
add('Hand_04', 'HAND', 'watch', [('#f0c040', ''), ('#e8a0b8', ''), ('#5a4a3a', '')])
