"""The rest of the catalog: families of items made from the parametrised designs of hair.py,
clothes.py, face.py, extras.py and accessories.py, spread over five moods (casual, party,
sporty, cute, elegant). Importing it adds the items to catalog.WARDROBE after the first ones.

Every item's three variants have clearly different main colours (the swatch the catalog shows);
`reward=True` puts an item behind the rewarded ad."""

import math

import catalog as K
import clothes as C
import face as F
import hair as H
from svgkit import mirror_x

# ---------------------------------------------------------------- brows

F.BROW_STYLES.update({
    'bold': ([(326, 384), (356, 366), (396, 358), (434, 362), (458, 372)], [9, 16, 20, 21, 19]),
    'angled': ([(326, 392), (352, 366), (384, 350), (424, 358), (456, 372)], [4, 10, 14, 14, 12]),
    'round': ([(330, 390), (354, 362), (392, 350), (430, 356), (454, 374)], [5, 10, 12, 12, 10]),
    'feather': ([(328, 386), (358, 372), (398, 366), (434, 368), (458, 366)], [5, 11, 14, 15, 16]),
})
BROW_MORE = [('#6a4028', ''), ('#c89a60', ''), ('#1e1a22', '')]


def add(id_, slot, design, pairs, reward=False, **kw):
    K.add(id_, slot, design, pairs, isReward=reward, **kw)


add('Brow_05', 'EYE_BROW', 'bold', [('#3a2a22', ''), ('#8a5a3a', ''), ('#d0b080', '')])
add('Brow_06', 'EYE_BROW', 'angled', BROW_MORE, reward=True)
add('Brow_07', 'EYE_BROW', 'round', [('#7a4a3a', ''), ('#b07a9a', ''), ('#2a2430', '')])
add('Brow_08', 'EYE_BROW', 'feather', [('#5a3a2a', ''), ('#e0c090', ''), ('#9a4a3a', '')])

# ---------------------------------------------------------------- eyes

add('Eyes_06', 'EYES', ('almond', {'wing': 22, 'lash': 10}),
    [('#3a8a6a', '#a0d8b8'), ('#8a5a3a', '#e0b090'), ('#5a5ac8', '#b8b0f0')])
add('Eyes_07', 'EYES', ('doe', {'lash': 12, 'lower_lashes': True}),
    [('#c05a8a', '#f0b0d0'), ('#4a7ab0', '#a8c8f0'), ('#a07a30', '#f0d090')])
add('Eyes_08', 'EYES', ('wide', {'stars': True, 'top_lashes': True}),
    [('#8a4ad0', '#d0a8ff'), ('#e0704a', '#ffc090'), ('#2a9ab0', '#a0e8f0')], reward=True)
add('Eyes_09', 'EYES', ('cat', {'wing': 40, 'lash': 12, 'top_lashes': True}),
    [('#b03a4a', '#e08a9a'), ('#3a3a8a', '#9a9ae0'), ('#5a8a3a', '#c0e0a0')], reward=True)

# ---------------------------------------------------------------- lips

add('Lip_06', 'LIP', 'smile', [('#f08a8a', ''), ('#d86a9a', ''), ('#a85a3a', '')])
add('Lip_07', 'LIP', ('full', 'glitter'), [('#e03a7a', ''), ('#8a3ab0', ''), ('#f06a4a', '')], reward=True)
add('Lip_08', 'LIP', ('pout', 'ombre'), [('#ff6a8a', ''), ('#a0305a', ''), ('#f0a080', '')])
add('Lip_09', 'LIP', ('heart', 'gloss'), [('#ff4a6a', ''), ('#f0a0c0', ''), ('#b05a40', '')])

# ---------------------------------------------------------------- blush

add('Cheek_05', 'CHEEK', 'glow', [('#ffa0b0', ''), ('#ffb880', ''), ('#e0a0f0', '')])
add('Cheek_06', 'CHEEK', 'stars', [('#ff7a9a', ''), ('#f0b040', ''), ('#a08aff', '')], reward=True)
add('Cheek_07', 'CHEEK', 'dots', [('#ff6a8a', ''), ('#ff9a6a', ''), ('#c070d0', '')])
add('Cheek_08', 'CHEEK', 'wide', [('#f08070', ''), ('#e86aa0', ''), ('#e0a050', '')])

# ---------------------------------------------------------------- hair

# A dark and a light natural shade and one fantasy colour, different for each hairdo.
DARK = ['#3a2620', '#1e1a22', '#6a4030', '#8a3a2a', '#4a3030', '#2a2430']
LIGHT = ['#e0b870', '#c0603a', '#d8c0a0', '#a87040', '#f0d090', '#b08060']
FANCY = ['#f08ab0', '#8a7ae8', '#6ac0e0', '#e86a6a', '#70c8a0']


def hair_cols(i, accent):
    return [(DARK[i % len(DARK)], accent), (LIGHT[i % len(LIGHT)], accent), (FANCY[i % len(FANCY)], accent)]


def twin_tails(y0=210):
    left = H.tail([(290, y0), (196, 360), (180, 640), (214, 920)], 120)

    def draw(svg, p):
        left(svg, p)
        H.tail([(1000 - x, y) for x, y in [(290, y0), (196, 360), (180, 640), (214, 920)]], 120)(svg, p)
    return draw


add('Hair_09', 'HAIR', {'kind': 'std', 'bangs': 'curtain', 'left': 860, 'right': 860, 'flare': 30,
                        'back': {'length': 1320, 'bottom': 'round', 'spread': 40}},
    hair_cols(0, '#ffffff'))
add('Hair_10', 'HAIR', {'kind': 'std', 'bangs': 'blunt', 'left': 600, 'right': 600, 'inner': 270,
                        'back': {'length': 640, 'bottom': 'blunt', 'width': 250}},
    hair_cols(1, '#ffffff'))
add('Hair_11', 'HAIR', {'kind': 'std', 'bangs': 'pulled', 'left': 430, 'right': 430,
                        'back_extras': [H.tail([(540, 100), (730, 150), (830, 400), (810, 800)], 150)],
                        'over': [H.tie(520, 112, 52, 34)]},
    hair_cols(2, '#ff6a8a'))
add('Hair_12', 'HAIR', {'kind': 'std', 'bangs': 'blunt', 'left': 470, 'right': 470,
                        'back_extras': [twin_tails()],
                        'over': [H.bow(296, 214, 0.55), H.bow(704, 214, 0.55)]},
    hair_cols(3, '#ff7aa8'), reward=True)
add('Hair_13', 'HAIR', {'kind': 'std', 'bangs': 'swept', 'left': 410, 'right': 400, 'inner': 276, 'outer': 236},
    hair_cols(4, '#ffffff'))
add('Hair_14', 'HAIR', {'kind': 'std', 'bangs': 'parted', 'left': 520, 'right': 460,
                        'over': [H.braid((708, 520), (640, 1120), 70, 10)],
                        'back': {'length': 700, 'bottom': 'round', 'width': 240}},
    hair_cols(5, '#ffd060'))
add('Hair_15', 'HAIR', {'kind': 'std', 'bangs': 'choppy', 'left': 760, 'right': 760,
                        'behind': [H.buns(110, 72, (330, 670))],
                        'back': {'length': 1120, 'bottom': 'pointed', 'width': 236}},
    hair_cols(6, '#ffffff'), reward=True)
add('Hair_16', 'HAIR', {'kind': 'afro', 'v': 0.22, 'back': {'length': 820, 'bottom': 'round', 'width': 320}},
    [('#2a1e1e', '#ffffff'), ('#a0603a', '#ffffff'), ('#e070a0', '#ffffff')])
add('Hair_17', 'HAIR', {'kind': 'std', 'bangs': 'curtain', 'left': 800, 'right': 800,
                        'back': {'length': 1160, 'bottom': 'round', 'spread': 20},
                        'over': [H.bow(500, 120, 0.9)]},
    hair_cols(8, '#ff9ac0'))
add('Hair_18', 'HAIR', {'kind': 'std', 'bangs': 'choppy', 'left': 780, 'right': 760,
                        'back': {'length': 900, 'bottom': 'pointed', 'width': 236}},
    hair_cols(9, '#ffffff'))
add('Hair_19', 'HAIR', {'kind': 'afro', 'v': 0.0, 'behind': [H.top_bun(500, 40, 96)],
                        'over': [H.tie(500, 118, 70, 30)]},
    [('#3a2620', '#ffd060'), ('#6a3a5a', '#7ad0ff'), ('#c08050', '#ff7aa8')], reward=True)
add('Hair_20', 'HAIR', {'kind': 'std', 'bangs': 'swept', 'left': 700, 'right': 660,
                        'back': {'length': 1000, 'bottom': 'blunt', 'width': 230}},
    hair_cols(11, '#ffffff'))

# ---------------------------------------------------------------- tops and dresses


def d_sparkles(seed=3, y0=930, y1=1300, n=22):
    def draw(svg, p):
        import random
        rnd = random.Random(seed)
        for i in range(n):
            y = rnd.uniform(y0, y1)
            x = 500 + rnd.uniform(-1, 1) * (96 if y < 1080 else 96 + (y - 1080) * 0.25)
            svg.circle(x, y, rnd.uniform(4, 7), p['accent'], op=0.9)
    return draw


def d_number(x=500, y=960):
    def draw(svg, p):
        svg.shape([(x - 34, y - 40), (x + 34, y - 40), (x + 34, y + 40), (x - 34, y + 40)], p['accent'],
                  p['accent_line'], 3, smooth=False)
        svg.stroke([(x - 10, y - 22), (x + 6, y - 30), (x + 6, y + 28)], p['main'], 9, smooth=False)
    return draw


def d_bow(x=500, y=830, s=1.0):
    def draw(svg, p):
        for k in (-1, 1):
            svg.shape([(x, y), (x + k * 34 * s, y - 22 * s), (x + k * 38 * s, y + 18 * s)], p['accent'],
                      p['accent_line'], 3)
        svg.circle(x, y, 8 * s, p['accent_dk'], p['accent_line'], 2)
    return draw


def d_side_stripes(y0=1060, y1=1830, pants=True):
    def draw(svg, p):
        for k in (1, -1):
            pts = []
            for y in range(y0, y1 + 1, 40):
                prof = C.LEG_OUT if y > 1140 else C.SIDE
                pts.append((C.ax(prof, min(y, 1850)) - 4, y))
            if k == -1:
                pts = mirror_x(pts)
            svg.stroke(pts, p['accent'], 10)
    return draw


add('Top_07', 'BODY_UPPER', {'neck': 'crew', 'sleeve': 1214, 'hem': 1130, 'pad': 18, 'flare': 10,
                             'details': [C.d_hood(), C.d_cuffs(1200), C.d_hem_band(1112, 16)]},
    [('#f09ab8', '#ffffff'), ('#8ab0e0', '#ffffff'), ('#b0d890', '#ffffff')])
add('Top_08', 'BODY_UPPER', {'neck': 'scoop', 'hem': 1100, 'details': [C.d_stripes([870, 1060], 10)]},
    [('#ffffff', '#ff6a8a'), ('#3a4a7a', '#ffd05a'), ('#ffd05a', '#3a4a7a')])
add('Top_09', 'BODY_UPPER', {'neck': 'v', 'sleeve': 930, 'hem': 1110,
                             'details': [C.d_collar('pointed'), d_bow(500, 880, 1.0), C.d_hem_band(1094, 12)]},
    [('#ffffff', '#3a5ab0'), ('#ffb0c8', '#e0306a'), ('#a0e0d0', '#2a8a7a')])
add('Top_10', 'BODY_UPPER', {'neck': 'square', 'hem': 1000, 'details': [d_sparkles(4, 900, 990, 10)]},
    [('#e83a8a', '#ffe070'), ('#2a2a40', '#e0e0ff'), ('#30b0c0', '#ffffff')], reward=True)
add('Top_11', 'BODY_UPPER', {'neck': 'high', 'sleeve': 1214, 'hem': 1130, 'pad': 16, 'flare': 12,
                             'details': [C.d_heart(500, 970, 1.2), C.d_cuffs(1200), C.d_hem_band(1112, 16)]},
    [('#f0e0c8', '#e05a7a'), ('#c0a0e0', '#ffffff'), ('#7ab0a0', '#ffd0e0')])
add('Top_12', 'BODY_UPPER', {'neck': 'v', 'sleeve': 1214, 'hem': 1150, 'pad': 16, 'flare': 12,
                             'details': [C.d_collar('pointed'), C.d_buttons([1000, 1070]), C.d_cuffs(1200)]},
    [('#2a2a3a', '#ffffff'), ('#e8dcc8', '#8a6a4a'), ('#b03a4a', '#ffe0e0')], reward=True)
add('Top_13', 'BODY_UPPER', {'neck': 'crew', 'sleeve': 920, 'hem': 1110,
                             'details': [d_number(500, 960), C.d_stripes([1080], 10)]},
    [('#e85a5a', '#ffffff'), ('#4a7ad8', '#ffffff'), ('#3a9a6a', '#ffffff')])
add('Top_14', 'BODY_UPPER', {'neck': 'wide', 'sleeve': 940, 'puff': 20, 'hem': 1090,
                             'details': [C.d_lace(1082, 404, 596, 8), d_bow(500, 858, 0.8)]},
    [('#ffe8a0', '#ff8ab0'), ('#c8e8ff', '#ff8ab0'), ('#ffc8d8', '#a070e0')])
add('Dress_05', 'BODY_UPPER', {'neck': 'strapless', 'hem': 1060, 'skirt': {'hem': 1300, 'flare': 60},
                               'details': [d_sparkles(7)]},
    [('#c02a8a', '#ffe070'), ('#1e2a5a', '#e8e8ff'), ('#e8c040', '#ffffff')], isSkirt=True, reward=True)
add('Dress_06', 'BODY_UPPER', {'neck': 'square', 'hem': 1060, 'skirt': {'hem': 1790, 'flare': 124, 'wave': 14},
                               'details': [C.d_lace(900, 420, 580, 7)]},
    [('#f0b0c8', '#ffffff'), ('#6a2a5a', '#f0c0e0'), ('#a8d8f0', '#ffffff')], isSkirt=True, reward=True)
add('Dress_07', 'BODY_UPPER', {'neck': 'crew', 'sleeve': 900, 'hem': 1060, 'skirt': {'hem': 1290, 'flare': 34},
                               'details': [C.d_stripes([900], 10), C.d_ruffle(1282, None, 34, 7)]},
    [('#ffffff', '#4a8ae0'), ('#a0e0c0', '#ffffff'), ('#ffb0a0', '#ffffff')], isSkirt=True)
add('Dress_08', 'BODY_UPPER', {'neck': 'scoop', 'sleeve': 900, 'puff': 26, 'hem': 1060,
                               'skirt': {'hem': 1390, 'flare': 72},
                               'details': [C.d_ruffle(1380, None, 72, 11), d_bow(500, 1036, 1.1)]},
    [('#ffb8d0', '#ffffff'), ('#d8c0ff', '#ffffff'), ('#fff0a0', '#ff9ab8')], isSkirt=True)
add('Dress_09', 'BODY_UPPER', {'neck': 'v', 'sleeve': 1214, 'hem': 1060, 'pad': 12,
                               'skirt': {'hem': 1500, 'flare': 70, 'wave': 8}, 'details': [C.d_cuffs(1200)]},
    [('#3a6a4a', '#f0e0b0'), ('#e07a3a', '#fff0d0'), ('#5a4a8a', '#e0d0ff')], isSkirt=True)
add('Dress_10', 'BODY_UPPER', {'neck': 'crew', 'hem': 1060, 'skirt': {'hem': 1420, 'flare': 46},
                               'details': [C.d_collar('round'), C.d_buttons([860, 920, 980])]},
    [('#4a6ab0', '#ffffff'), ('#d84a5a', '#ffffff'), ('#e8d8b8', '#8a5a3a')], isSkirt=True)

# ---------------------------------------------------------------- bottoms

add('Skirt_03', 'BODY_LOWER', {'kind': 'skirt', 'hem': 1430, 'flare': 2, 'pleats': (0.6,)},
    [('#2a2a3a', '#ffffff'), ('#a03a4a', '#ffffff'), ('#c8b8a0', '#ffffff')], reward=True)
add('Skirt_04', 'BODY_LOWER', {'kind': 'skirt', 'hem': 1250, 'flare': 96, 'wave': 14,
                               'details': [C.d_ruffle(1240, None, 96, 13), C.d_ruffle(1160, 130, 0, 11)]},
    [('#ffb0cc', '#ffffff'), ('#c0b0ff', '#ffffff'), ('#a0e8d0', '#ffffff')], reward=True)
add('Skirt_05', 'BODY_LOWER', {'kind': 'skirt', 'hem': 1200, 'flare': 18, 'pleats': (),
                               'details': [C.d_pockets(1080), C.d_buttons([1050], 500, 6)]},
    [('#5a7ab8', '#e8c070'), ('#2a2a36', '#c0c0d0'), ('#f0f0f0', '#a0a0b0')])
add('Skirt_06', 'BODY_LOWER', {'kind': 'skirt', 'hem': 1620, 'flare': 64, 'pleats': (0.2, 0.4, 0.6, 0.8, 1.0)},
    [('#e0c8a0', '#ffffff'), ('#7a9ac8', '#ffffff'), ('#c86a8a', '#ffffff')])
add('Skirt_07', 'BODY_LOWER', {'kind': 'skirt', 'hem': 1310, 'flare': 40, 'pleats': (0.5,),
                               'details': [C.d_plaid([420, 460, 540, 580], [1070, 1300])]},
    [('#c03a3a', '#2a2a3a'), ('#3a5a3a', '#f0d060'), ('#4a4a8a', '#f0f0ff')])
add('Pants_03', 'BODY_LOWER', {'kind': 'pants', 'hem': 1830, 'details': [C.d_cuff_band(1826, 24), d_side_stripes()]},
    [('#3a3a4a', '#ffffff'), ('#e86a92', '#ffffff'), ('#5a9ad0', '#ffffff')])
add('Pants_04', 'BODY_LOWER', {'kind': 'pants', 'hem': 1860, 'flare': 74},
    [('#f4ece0', '#c0a080'), ('#2a2a3a', '#8a8aa0'), ('#b07a5a', '#e0c0a0')], reward=True)
add('Pants_05', 'BODY_LOWER', {'kind': 'pants', 'hem': 1780, 'details': [d_side_stripes(1060, 1770)]},
    [('#2a2a36', '#ff6a9a'), ('#8a5ac0', '#7af0e0'), ('#3aa0a0', '#ffe070')])
add('Pants_06', 'BODY_LOWER', {'kind': 'pants', 'hem': 1640, 'flare': 8, 'details': [C.d_pockets(1090),
                                                                                  C.d_cuff_band(1636, 20)]},
    [('#a0a070', '#e0d8b0'), ('#d89a6a', '#f0e0c0'), ('#6a8ab0', '#d0e0f0')])
add('Shorts_03', 'BODY_LOWER', {'kind': 'pants', 'hem': 1210, 'flare': 14,
                                'details': [d_side_stripes(1060, 1200), C.d_cuff_band(1206, 14)]},
    [('#e04a5a', '#ffffff'), ('#2a4a9a', '#ffffff'), ('#2a2a36', '#ffe070')])

# ---------------------------------------------------------------- leg wear

add('Leg_05', 'LEG', {'top': 1100, 'tights': True, 'dots': True},
    [('#2a2a36', '#ff8ab0'), ('#ffc8d8', '#ffffff'), ('#8a5ac0', '#ffe070')])
add('Leg_06', 'LEG', {'top': 1560, 'scrunch': [1600, 1640]},
    [('#ffffff', '#ffffff'), ('#ff9ab8', '#ffffff'), ('#a0c8f0', '#ffffff')])
add('Leg_07', 'LEG', {'top': 1720, 'stripes': [1740, 1762]},
    [('#ffffff', '#e04a5a'), ('#3a3a4a', '#ffffff'), ('#ffe070', '#4a6ad0')])
add('Leg_08', 'LEG', {'top': 1250, 'band': True, 'stripes': [1300]},
    [('#2a2a36', '#ff6a9a'), ('#ffffff', '#ff9ab8'), ('#c0a0e8', '#ffffff')], reward=True)
add('Leg_09', 'LEG', {'top': 1100, 'tights': True},
    [('#e05a7a', '#000000'), ('#4a6ab0', '#000000'), ('#f0c040', '#000000')])

# ---------------------------------------------------------------- shoes

add('Shoe_07', 'SHOE', {'kind': 'hightop'}, [('#e04a5a', '#ffffff'), ('#2a2a36', '#ffffff'),
                                             ('#7ac0e0', '#ffffff')])
add('Shoe_08', 'SHOE', {'kind': 'slipper'}, [('#ffc0d8', '#ffffff'), ('#c8b8f0', '#ffffff'),
                                             ('#fff0b0', '#ffffff')])
add('Shoe_09', 'SHOE', {'kind': 'heel'}, [('#2a2a36', '#b0b0c0'), ('#f0e0c8', '#c0a080'),
                                          ('#c0304a', '#ffd0d8')], reward=True)
add('Shoe_10', 'SHOE', {'kind': 'maryjane', 'bow': False}, [('#3a2a2a', '#f0f0f0'), ('#e86a92', '#ffffff'),
                                                            ('#5a7ad0', '#ffffff')])
add('Shoe_11', 'SHOE', {'kind': 'tallboot', 'top': 1500}, [('#2a2a36', '#e0e0f0'), ('#b04a6a', '#ffd0e0'),
                                                           ('#e8d8c0', '#a08060')], reward=True)
add('Shoe_12', 'SHOE', {'kind': 'boot', 'top': 1790, 'bow': True, 'bow_y': 1820},
    [('#ff9ab8', '#ffffff'), ('#8a6ad0', '#ffe070'), ('#f0f0f0', '#ff7aa8')])
add('Shoe_13', 'SHOE', {'kind': 'sandal', 'bow': True, 'bow_y': 1886},
    [('#ffd060', '#ff7aa8'), ('#80d0c0', '#ffffff'), ('#d8a0e8', '#ffffff')])
add('Shoe_14', 'SHOE', {'kind': 'flipflop'}, [('#40b0e0', '#ffe070'), ('#ff7a7a', '#ffffff'),
                                              ('#80d080', '#ffffff')])
add('Shoe_15', 'SHOE', {'kind': 'platform'}, [('#e83a8a', '#ffe070'), ('#1e1e2a', '#c0c0ff'),
                                              ('#ffd040', '#ffffff')], reward=True)
add('Shoe_16', 'SHOE', {'kind': 'sneaker', 'bow': True, 'bow_y': 1880},
    [('#ffd8e4', '#ff6a9a'), ('#a8e0b8', '#3aa070'), ('#b8b8ff', '#6a6ae0')])

# ---------------------------------------------------------------- head, ears, neck, face, hands

add('HeadFace_06', 'HEAD_FACE', 'cap', [('#e04a5a', '#ffffff'), ('#2a4a8a', '#ffd05a'), ('#ffffff', '#ff7aa8')])
add('HeadFace_07', 'HEAD_FACE', 'tiara', [('#f0c040', '#ff5a8a'), ('#d8dce8', '#6ab0ff'), ('#f0a8c0', '#ffffff')],
    reward=True)
add('HeadFace_08', 'HEAD_FACE', 'flowers', [('#ffb0c8', '#8ad0a0'), ('#fff0a0', '#70b8e0'), ('#d0b0ff', '#f0a0c0')])
add('HeadFace_09', 'HEAD_FACE', 'ears', [('#2a2a36', '#ff9ab8'), ('#ffffff', '#ffb0c8'), ('#e8a060', '#fff0d0')])
add('HeadFace_10', 'HEAD_FACE', 'stars', [('#ffd040', '#ff7aa8'), ('#ff5a9a', '#a0d8ff'), ('#7a6ae8', '#ffe070')],
    reward=True)

add('Ears_05', 'EARS', 'hearts', [('#ff5a8a', ''), ('#f0c040', ''), ('#b07ae0', '')])
add('Ears_06', 'EARS', 'drops', [('#4ac0e0', '#f0c040'), ('#e0406a', '#d0d4e0'), ('#50c080', '#f0c040')],
    reward=True)
add('Ears_07', 'EARS', 'tassels', [('#ff7a9a', '#f0c040'), ('#5ab0a0', '#f0c040'), ('#f0a040', '#d0d4e0')])
add('Ears_08', 'EARS', 'moons', [('#f0c040', '#ffffff'), ('#d0d4e0', '#6ab0ff'), ('#ff9ac0', '#ffffff')])
add('Ears_09', 'EARS', 'cherries', [('#e0304a', ''), ('#ff8ab0', ''), ('#8a4ad0', '')])
add('Ears_10', 'EARS', 'bighoops', [('#f0c040', '#ff7aa8'), ('#d0d4e0', '#6ab0ff'), ('#e86a9a', '#ffffff')],
    reward=True)

add('Neck_06', 'NECK', 'locket', [('#f0c040', '#ff5a8a'), ('#d0d4e0', '#6ab0ff'), ('#e8a0b8', '#ffffff')])
add('Neck_07', 'NECK', 'beads', [('#ff7aa8', '#ffffff'), ('#6ac0e0', '#ffe070'), ('#f0a040', '#7ad0a0')])
add('Neck_08', 'NECK', 'layers', [('#f0c040', ''), ('#d0d4e0', ''), ('#e07a9a', '')], reward=True)
add('Neck_09', 'NECK', 'bandana', [('#e04a5a', '#ffffff'), ('#3a5ab0', '#ffffff'), ('#f0c040', '#e04a5a')])
add('Neck_10', 'NECK', 'bowtie', [('#ff8ab0', '#ffffff'), ('#2a2a36', '#ff5a8a'), ('#80c8f0', '#ffffff')])

add('Facial_04', 'FACIAL', 'mole', [('#5a3a30', ''), ('#b07a60', ''), ('#8a4a7a', '')])
add('Facial_05', 'FACIAL', 'gems', [('#a0e0ff', ''), ('#ff9ad0', ''), ('#ffe070', '')], reward=True)
add('Facial_06', 'FACIAL', 'flower', [('#ff9ab8', '#ffe070'), ('#a0c8ff', '#ffffff'), ('#ffd060', '#ff7a7a')])
add('Facial_07', 'FACIAL', 'paint', [('#e04a5a', '#ffffff'), ('#3a6ad0', '#ffffff'), ('#2a9a5a', '#ffe070')])
add('Facial_08', 'FACIAL', 'butterfly', [('#8a6ae8', '#ffb0d8'), ('#40b0d0', '#fff0a0'), ('#ff7aa0', '#ffe0f0')])

add('Hand_05', 'HAND', 'sweatband', [('#ffffff', '#e04a5a'), ('#ff7aa8', '#ffffff'), ('#3a3a4a', '#7ad0ff')])
add('Hand_06', 'HAND', 'charms', [('#f0c040', '#ff5a8a'), ('#d0d4e0', '#6ab0ff'), ('#e8a0b8', '#ffffff')])
add('Hand_07', 'HAND', 'cuff', [('#f0c040', '#e0304a'), ('#d0d4e0', '#4ab0e0'), ('#c08a6a', '#50c080')],
    reward=True)
add('Hand_08', 'HAND', 'wristlet', [('#ffb0c8', '#ffffff'), ('#fff0a0', '#8ad0a0'), ('#c8b0ff', '#ffffff')])
add('Hand_09', 'HAND', 'clutch', [('#e0c050', '#ffffff'), ('#2a2a36', '#ff6a9a'), ('#e05a8a', '#ffe070')],
    reward=True)
