"""Each doll's own skin care: the care steps her story asks for, in her order, and the spots
every pass treats, in doll canvas pixels (x, y, size). A kind that appears twice in her steps
takes its spots pass by pass: the first AcnePicker treats acne[0], the second acne[1].

Read by scripts/art/make_care_art.py (her spot art) and scripts/content/make_care_steps.py (her
step templates and sequence). The face: eyes at y 470 (x 390 and 610), nose 578, mouth 640,
cheeks 575 (x 368 and 632), chin 722; the forehead is mostly under the fringe.
"""

# The care steps that treat a kind of spot, and which list of a plan holds their spots.
SPOT_STEPS = {'AcnePicker': 'acne', 'SwellingReduction': 'swelling', 'FaceCleaner': 'dirt',
              'FaceCream': 'cream', 'Perfume': 'perfume'}

MAKEOVERS = [
    # Mia: back from a rainy camping weekend, everything at once: the first doll meets every game.
    dict(story='camping weekend',
         care=['FaceWash', 'FaceCleaner', 'AcnePicker', 'SwellingReduction', 'FaceShave', 'FacialGelPaint',
               'FacialGelWash', 'NosePaint', 'NoseFlip', 'FaceCream', 'Perfume'],
         dirt=[[(330, 590, 40), (676, 560, 44), (528, 700, 30), (412, 664, 24), (302, 470, 22), (612, 642, 24)]],
         acne=[[(350, 612, 24), (436, 556, 22), (584, 552, 22), (660, 612, 24), (466, 690, 20)]],
         swelling=[[(300, 540, 46), (702, 548, 46), (628, 684, 40)]],
         stubble='full',
         cream=[[(360, 590), (640, 590), (500, 548), (500, 700)]],
         perfume=[[(440, 730), (560, 730), (500, 770)]]),
    # Aiko: a week of all-nighters before exams: an oily forehead line and a chin that broke out
    # later, a gel mask in between, cream to calm it all.
    dict(story='exam week',
         care=['FaceWash', 'AcnePicker', 'FacialGelPaint', 'FacialGelWash', 'AcnePicker', 'FaceCream',
               'Perfume'],
         acne=[[(352, 560, 22), (430, 540, 18), (576, 542, 20), (650, 566, 24)],
               [(470, 700, 20), (534, 706, 18), (368, 650, 20)]],
         cream=[[(352, 566), (650, 570), (500, 702), (368, 648), (500, 540)]],
         perfume=[[(432, 738), (568, 738)]]),
    # Sofia: a day in the garden: soil on both cheeks, two bee stings, clogged pores, and the
    # soil she rubbed onto her chin and jaw while weeding.
    dict(story='garden day',
         care=['FaceWash', 'FaceCleaner', 'SwellingReduction', 'NosePaint', 'NoseFlip', 'FaceCleaner',
               'Perfume'],
         dirt=[[(340, 580, 48), (664, 590, 42), (304, 488, 24)],
               [(500, 704, 34), (376, 668, 28), (628, 664, 30)]],
         swelling=[[(668, 520, 42), (318, 646, 38)]],
         perfume=[[(424, 732), (576, 732), (500, 774)]]),
    # Amara: a week hiking: trail dust on her cheeks and chin, mosquito bites, an unshaved jaw.
    dict(story='hiking trip',
         care=['FaceWash', 'FaceCleaner', 'SwellingReduction', 'FaceCream', 'FaceShave', 'Perfume'],
         dirt=[[(346, 596, 44), (650, 578, 46), (486, 706, 30), (690, 652, 26), (300, 508, 24)]],
         swelling=[[(316, 556, 40), (688, 530, 38), (596, 676, 36), (414, 676, 34)]],
         stubble='full',
         cream=[[(316, 560), (686, 534), (500, 700)]],
         perfume=[[(446, 744), (554, 744)]]),
    # Priya: slept in yesterday's make-up: blocked pores on the nose, spots around it, a mask.
    dict(story='slept in her make-up',
         care=['FaceWash', 'NosePaint', 'NoseFlip', 'AcnePicker', 'FacialGelPaint', 'FacialGelWash',
               'FaceCream'],
         acne=[[(440, 566, 20), (562, 584, 22), (500, 692, 20)]],
         cream=[[(440, 570), (562, 586), (500, 694)]]),
    # Freya: a day at the beach: bites on the first evening and more on the second, sun cream.
    dict(story='beach holiday',
         care=['FaceWash', 'SwellingReduction', 'FaceCream', 'SwellingReduction', 'Perfume'],
         swelling=[[(312, 520, 40), (690, 612, 44), (548, 700, 34)],
                   [(700, 500, 36), (404, 664, 34)]],
         cream=[[(344, 580), (656, 580), (500, 540), (420, 660), (580, 660)]],
         perfume=[[(420, 730), (580, 730), (500, 766)]]),
    # Zuri: a football match in the rain: mud on her face, a breakout under the sweat band, an
    # unshaved upper lip and chin, and a second wash after the shave.
    dict(story='football in the rain',
         care=['FaceWash', 'FaceCleaner', 'AcnePicker', 'FaceShave', 'FaceWash', 'Perfume'],
         dirt=[[(326, 572, 46), (672, 590, 48), (510, 706, 32), (616, 520, 22), (392, 668, 26)]],
         acne=[[(356, 540, 22), (642, 540, 22), (332, 624, 20)]],
         stubble='moustache',
         perfume=[[(436, 740), (564, 740)]]),
    # Lucia: the morning after a party: a gel mask first, pores, a few spots, a stubbly chin,
    # cream and perfume before she goes out again.
    dict(story='morning after a party',
         care=['FacialGelPaint', 'FacialGelWash', 'NosePaint', 'NoseFlip', 'AcnePicker', 'FaceShave',
               'FaceCream', 'Perfume'],
         acne=[[(362, 600, 22), (640, 604, 22), (456, 700, 20), (588, 556, 20)]],
         stubble='chin',
         cream=[[(362, 600), (640, 604), (500, 700)]],
         perfume=[[(430, 736), (570, 736), (300, 620)]]),
]


def passes(plan, kind):
    """The spot lists of one kind, one per pass (none when she has no such spots)."""
    return plan.get(kind, [])


def pass_of(plan, index):
    """Which pass of its kind the care step at `index` is (0 for the first)."""
    step = plan['care'][index]
    return plan['care'][:index].count(step)
