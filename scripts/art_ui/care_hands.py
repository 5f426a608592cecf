"""The rubbing hands and the wiping pieces of the wash, brush and shave steps (world sprites,
100 art px per unit).

- the helper's glove, drawn from above as it presses on what it holds, in the outline colour of
  the tutorial hand, so the hands of the game look alike;
- the cotton pad the gel is wiped off with;
- the mask stamp: a soft white disc only mask cameras see; its alpha is the paint;
- the blade's flecks shown while the razor shaves, and the clippings that build up on it.
"""

from svglib import Svg, gloss, save

OUTLINE = "#5b4070"
GLOVE = ("#ffffff", "#ece6f6")
CUFF = ("#c9b5ef", "#9c80d4")


def sprite(res, s, use, **extra):
    save(res, s, use, world=True, **extra)


def glove():
    s = Svg(240, 250)
    fill = s.lin([(0, GLOVE[0]), (1, GLOVE[1])])
    line = dict(stroke=OUTLINE, stroke_width=9, stroke_linejoin="round")
    # A soft shadow where the hand presses.
    s.ellipse(112, 122, 92, 70, fill="#5b4070", opacity=0.12)
    s.open(transform="rotate(-24 120 125)")
    s.rect(138, 176, 80, 50, rx=20, fill=s.lin([(0, CUFF[0]), (1, CUFF[1])]), **line)
    s.rect(72, 70, 118, 124, rx=48, fill=fill, **line)
    for x, top in ((58, 24), (92, 8), (126, 12), (158, 30)):
        s.rect(x, top, 34, 96, rx=17, fill=fill, **line)
    # The fingers' ends lie over the palm's edge: the palm again, without its top outline.
    s.rect(77, 88, 108, 100, rx=42, fill=fill)
    for x in (92, 126, 158):
        s.line(x, 92, x + 1, 112, stroke=OUTLINE, stroke_width=6, stroke_linecap="round", opacity=0.55)
    s.path("M76 150 Q40 140 30 110 Q26 94 42 92 Q58 92 66 110 Q72 124 88 132", fill=fill, **line)
    gloss(s, 90, 80, 70, 22, 11, 0.5)
    s.close()
    sprite("Sprites/Care/RubGlove", s, "the helper's glove that rubs the face in the wash steps",
           tip=[116, 120])


def cotton_pad():
    s = Svg(220, 200)
    s.ellipse(110, 108, 96, 84, fill="#c9b9d6", opacity=0.45)
    s.ellipse(110, 100, 96, 84, fill=s.rad([(0, "#ffffff"), (0.75, "#fbf7fb"), (1, "#eee3f0")]),
              stroke="#cbb9d6", stroke_width=5)
    for x, y in ((70, 70), (110, 58), (150, 74), (80, 116), (124, 106), (160, 124), (104, 144)):
        s.circle(x, y, 9, fill="#efe6f2", opacity=0.8)
    gloss(s, 64, 34, 90, 20, 10, 0.6)
    sprite("Sprites/Tools/CottonPad", s, "cotton pad that wipes the gel mask off", tip=[110, 100])


def mask_stamp():
    s = Svg(100, 100)
    paint = s.rad([(0, "#ffffff"), (0.7, "#ffffff"), (1, "#ffffff", 0)])
    s.circle(50, 50, 50, fill=paint)
    sprite("Sprites/Care/MaskStamp", s, "soft stamp a tool leaves in a paint-through mask (seen by "
           "mask cameras only; alpha is the paint)")


def shave_flecks():
    s = Svg(180, 110)
    for x, y, a in ((28, 30, -30), (52, 14, 10), (96, 20, -12), (132, 10, 25), (150, 36, -20), (74, 40, 40)):
        s.rect(x - 3, y - 10, 6, 20, rx=3, fill="#6b5a52", opacity=0.8, transform="rotate(%d %d %d)" % (a, x, y))
    s.path("M20 84 Q90 66 160 84", fill="none", stroke="#ffffff", stroke_width=8, stroke_linecap="round",
           opacity=0.9)
    for cx, cy in ((40, 70), (140, 70)):
        s.path("M%d %d l5 12 l12 5 l-12 5 l-5 12 l-5 -12 l-12 -5 l12 -5 Z" % (cx, cy - 17), fill="#ffffff",
               stroke="#b9e6ff", stroke_width=2)
    sprite("Sprites/Care/ShaveFlecks", s, "glint and hair flecks at the razor's blade while it shaves")


def shave_clippings():
    s = Svg(150, 36)
    s.rect(2, 4, 146, 28, rx=14, fill=s.lin([(0, "#fbfbfd"), (1, "#dfe2ea")]), stroke="#b3b9c8",
           stroke_width=3)
    for i, x in enumerate(range(12, 140, 11)):
        y = 12 + (i * 7) % 14
        s.rect(x, y, 4, 10, rx=2, fill="#6b5a52", opacity=0.75, transform="rotate(%d %d %d)" % (
            (i * 37) % 60 - 30, x, y))
    sprite("Sprites/Care/ShaveClippings", s, "foam and clippings that build up on the razor, grown from "
           "the left edge")


def make():
    glove()
    cotton_pad()
    mask_stamp()
    shave_flecks()
    shave_clippings()
