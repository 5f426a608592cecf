"""Hand-held tools for the care and make-up steps (world sprites, 100 art px per unit).

The doll's face is about 600 px wide, so tools are 2 to 3.5 units long. Each entry notes
the "tip": the point, in sprite pixels from the top-left, that touches the face.
"""

from svglib import Svg, gloss, round_star_d, save

METAL = ("#f4f1f8", "#bdb4cf", "#7f7594")


def tool(res, s, use, tip):
    save("Sprites/Tools/" + res, s, use, tip=list(tip), world=True)


def tweezers():
    s = Svg(110, 310)
    m = s.lin([(0, METAL[0]), (1, METAL[1])], 0, 0, 1, 0)
    s.path("M30 34 L46 34 L55 296 L51 300 Z", fill=m, stroke=METAL[2], stroke_width=4, stroke_linejoin="round")
    s.path("M80 34 L64 34 L57 296 L61 300 Z", fill=m, stroke=METAL[2], stroke_width=4, stroke_linejoin="round")
    s.rect(26, 6, 58, 40, rx=14, fill=s.lin([(0, "#f7a3c0"), (1, "#e05d8b")]), stroke="#b8446f", stroke_width=4)
    gloss(s, 32, 9, 46, 14, 7, 0.6)
    for y in (120, 140, 160):
        s.line(35 + (y - 120) * 0.02, y, 45, y + 2, stroke="#e86a92", stroke_width=5, stroke_linecap="round")
        s.line(75, y, 65, y + 2, stroke="#e86a92", stroke_width=5, stroke_linecap="round")
    tool("Tweezers", s, "acne picker tool (tweezers)", (56, 300))


def cream_tube():
    s = Svg(170, 330)
    body = "M22 30 L148 30 L136 240 Q134 262 112 262 L58 262 Q36 262 34 240 Z"
    s.path(body, fill=s.lin([(0, "#ffffff"), (0.6, "#f1fbf6"), (1, "#c9ecdb")], 0, 0, 1, 0), stroke="#5fae8c",
           stroke_width=5, stroke_linejoin="round")
    s.rect(14, 10, 142, 30, rx=6, fill="#c4ecd9", stroke="#5fae8c", stroke_width=5)
    for x in range(30, 150, 14):
        s.line(x, 14, x, 36, stroke="#5fae8c", stroke_width=3, opacity=0.6)
    s.rect(44, 110, 82, 70, rx=18, fill="#f9cfdc", stroke="#e3a3bb", stroke_width=4)
    s.path("M85 128 C95 140 100 146 100 154 C100 163 93 168 85 168 C77 168 70 163 70 154 C70 146 75 140 85 128 Z",
           fill="#ffffff")
    s.rect(56, 258, 58, 40, rx=10, fill=s.lin([(0, "#b9a0e6"), (1, "#8d70c8")], 0, 0, 1, 0), stroke="#6d5288",
           stroke_width=5)
    s.path("M72 296 L98 296 L92 322 L78 322 Z", fill="#ffffff", stroke="#6d5288", stroke_width=4,
           stroke_linejoin="round")
    s.rect(40, 44, 16, 180, rx=8, fill="#ffffff", opacity=0.7)
    tool("CreamTube", s, "face cream tube (nozzle down)", (85, 322))


def cotton_swab():
    s = Svg(80, 320)
    s.rect(34, 40, 12, 240, rx=6, fill=s.lin([(0, "#ffffff"), (1, "#f3c9d7")], 0, 0, 1, 0), stroke="#d98aa6",
           stroke_width=3)
    for cy in (36, 284):
        s.ellipse(40, cy, 26, 34, fill=s.rad([(0, "#ffffff"), (0.7, "#fbf6fa"), (1, "#ecdff0")]), stroke="#cbb9d6",
                  stroke_width=4)
        s.ellipse(32, cy - 12, 9, 12, fill="#ffffff")
    tool("CottonSwab", s, "cotton swab for the swellings", (40, 312))


def perfume():
    s = Svg(240, 310)
    s.rect(96, 40, 48, 56, rx=10, fill=s.lin([(0, "#fff0b8"), (1, "#f2b941")], 0, 0, 1, 0), stroke="#c88a1e",
           stroke_width=5)
    s.rect(74, 56, 30, 18, rx=6, fill="#f2b941", stroke="#c88a1e", stroke_width=4)
    s.circle(70, 65, 8, fill="#c88a1e")
    s.rect(104, 8, 32, 36, rx=10, fill="#f58aae", stroke="#b8446f", stroke_width=4)
    body = "M70 100 L170 100 Q212 100 212 150 L212 250 Q212 298 164 298 L76 298 Q28 298 28 250 L28 150 Q28 100 70 100 Z"
    s.path(body, fill=s.lin([(0, "#efe6fb"), (0.5, "#d3c1f5"), (1, "#a88de0")], 0, 0, 1, 1), stroke="#7f63bf",
           stroke_width=5)
    s.path("M62 130 L178 130 Q190 130 190 150 L190 240 Q190 270 160 270 L80 270 Q50 270 50 240 L50 150 Q50 130 62 130 Z",
           fill="#f9cfdc", opacity=0.55)
    s.path(round_star_d(120, 200, 40, 16, 4, -90), fill="#ffffff", opacity=0.9)
    s.rect(48, 120, 16, 130, rx=8, fill="#ffffff", opacity=0.55)
    tool("PerfumeBottle", s, "perfume bottle; sprays from the nozzle at the left of the gold collar", (62, 65))

    s = Svg(300, 230)
    for cx, cy, r in ((90, 130, 62), (150, 100, 74), (214, 128, 62), (150, 160, 60), (60, 160, 40), (250, 165, 38)):
        s.circle(cx, cy + 6, r, fill="#c9b5f2", opacity=0.35)
    for cx, cy, r in ((90, 130, 62), (150, 100, 74), (214, 128, 62), (150, 160, 60), (60, 160, 40), (250, 165, 38)):
        s.circle(cx, cy, r, fill=s.rad([(0, "#ffffff", 0.95), (0.75, "#fbeef6", 0.85), (1, "#f3dcef", 0.6)]))
    for x, y, r in ((120, 70, 14), (200, 96, 10), (80, 150, 9), (230, 150, 12)):
        s.path(round_star_d(x, y, r, r * 0.38, 4, -90), fill="#f7a3c0")
    tool("SprayCloud", s, "perfume spray cloud puff (particle sprite)", (150, 130))


def sponge():
    s = Svg(290, 200)
    d = "M40 60 Q40 20 100 22 L200 18 Q258 16 258 70 L262 130 Q264 180 200 178 L90 182 Q30 184 32 130 Z"
    s.path(d, fill="#e8956a", transform="translate(0 8)", opacity=0.5)
    s.path(d, fill=s.lin([(0, "#ffe4cf"), (1, "#ffb98c")]), stroke="#e08a5e", stroke_width=5)
    for x, y, r in ((80, 70, 8), (120, 110, 6), (170, 60, 7), (210, 120, 9), (100, 150, 5), (230, 80, 5),
                    (150, 140, 7), (60, 120, 5)):
        s.circle(x, y, r, fill="#e8a27a", opacity=0.6)
    gloss(s, 70, 26, 150, 24, 12, 0.55)
    tool("FaceSponge", s, "face wash sponge", (145, 100))


def face_brush():
    s = Svg(210, 350)
    s.rect(80, 150, 50, 190, rx=25, fill=s.lin([(0, "#f7a3c0"), (1, "#e05d8b")], 0, 0, 1, 0), stroke="#b8446f",
           stroke_width=5)
    s.rect(90, 170, 12, 140, rx=6, fill="#ffffff", opacity=0.45)
    s.ellipse(105, 92, 92, 78, fill=s.lin([(0, "#ffffff"), (1, "#e9e2f2")]), stroke="#9a91a8", stroke_width=5)
    s.ellipse(105, 86, 72, 58, fill=s.rad([(0, "#d7f4e6"), (1, "#93d8b8")]), stroke="#5fae8c", stroke_width=4)
    for x, y in ((80, 70), (105, 60), (130, 70), (70, 95), (95, 88), (120, 88), (142, 96), (88, 112), (118, 114)):
        s.circle(x, y, 5, fill="#ffffff", opacity=0.7)
    tool("FaceBrush", s, "face cleaning brush (round bristle head up)", (105, 86))


def razor():
    s = Svg(200, 350)
    s.rect(82, 110, 36, 230, rx=18, fill=s.lin([(0, "#cfe6fa"), (1, "#6fa5d6")], 0, 0, 1, 0), stroke="#4f86b8",
           stroke_width=5)
    for y in range(180, 320, 18):
        s.rect(86, y, 28, 6, rx=3, fill="#4f86b8", opacity=0.35)
    s.rect(22, 22, 156, 96, rx=26, fill=s.lin([(0, "#ffffff"), (1, "#cfe6fa")]), stroke="#4f86b8", stroke_width=5)
    for y in (44, 62, 80):
        s.rect(36, y, 128, 10, rx=4, fill=s.lin([(0, METAL[0]), (1, METAL[1])]), stroke=METAL[2], stroke_width=2)
    s.rect(36, 96, 128, 10, rx=5, fill="#93d8b8")
    tool("Razor", s, "razor (blades up)", (100, 64))


def brush(res, w, h, bristle, edge, use):
    s = Svg(w, h)
    cx = w / 2
    s.rect(cx - 15, 10, 30, 200, rx=15, fill=s.lin([(0, "#d3c1f5"), (1, "#8d70c8")], 0, 0, 1, 0), stroke="#6d5288",
           stroke_width=5)
    s.rect(cx - 9, 24, 8, 160, rx=4, fill="#ffffff", opacity=0.45)
    s.path("M%g 200 L%g 200 L%g 250 L%g 250 Z" % (cx - 18, cx + 18, cx + 24, cx - 24),
           fill=s.lin([(0, "#fff0b8"), (1, "#f2b941")], 0, 0, 1, 0), stroke="#c88a1e", stroke_width=5,
           stroke_linejoin="round")
    bw = w / 2 - 8
    d = "M%g 248 L%g 248 Q%g %g %g %g Q%g %g %g 248 Z" % (cx - 24, cx + 24, cx + bw, h - 60, cx, h - 8,
                                                        cx - bw, h - 60, cx - 24)
    s.path(d, fill=s.lin([(0, "#fff8f0"), (0.45, bristle[0]), (1, bristle[1])]), stroke=edge, stroke_width=5,
           stroke_linejoin="round")
    s.path("M%g 258 Q%g %g %g %g" % (cx - 8, cx - bw * 0.6, h - 60, cx - 4, h - 30), fill="none", stroke="#ffffff",
           stroke_width=5, opacity=0.5, stroke_linecap="round")
    tool(res, s, use, (cx, h - 12))


def nose_strip_tab():
    s = Svg(250, 140)
    d = "M20 40 Q20 14 50 14 L200 14 Q236 14 236 70 Q236 126 200 126 L50 126 Q20 126 20 100 Z"
    s.path(d, fill="#b8446f", transform="translate(0 6)", opacity=0.25)
    s.path(d, fill=s.lin([(0, "#ffffff"), (1, "#f9e3ec")]), stroke="#d98aa6", stroke_width=5)
    for x in (150, 170, 190):
        s.line(x, 44, x, 96, stroke="#e3a3bb", stroke_width=7, stroke_linecap="round")
    s.circle(80, 70, 22, fill="#f9cfdc", stroke="#e3a3bb", stroke_width=4)
    tool("NoseStripTab", s, "nose strip pull tab (drag handle; the strip peels to the right)", (60, 70))


def foam_and_water():
    s = Svg(100, 100)
    s.circle(50, 50, 44, fill=s.rad([(0, "#ffffff", 0.25), (0.8, "#e3f1fc", 0.5), (1, "#b9dcf5", 0.9)]),
             stroke="#a6cff2", stroke_width=3)
    s.ellipse(34, 32, 12, 8, fill="#ffffff", opacity=0.9, transform="rotate(-35 34 32)")
    s.circle(64, 70, 4, fill="#ffffff", opacity=0.8)
    tool("FoamBubble", s, "single foam / soap bubble (particle)", (50, 50))

    s = Svg(320, 220)
    blobs = ((70, 130, 56), (130, 96, 68), (200, 100, 62), (256, 136, 50), (160, 150, 58), (100, 166, 40),
             (230, 170, 36))
    for cx, cy, r in blobs:
        s.circle(cx, cy + 6, r, fill="#a6cff2", opacity=0.5)
    for cx, cy, r in blobs:
        s.circle(cx, cy, r, fill=s.rad([(0, "#ffffff"), (0.8, "#f6fbff"), (1, "#dcebf8")]))
    for cx, cy, r in ((110, 80, 10), (190, 84, 8), (240, 120, 6), (80, 120, 7)):
        s.circle(cx, cy, r, fill="none", stroke="#b9dcf5", stroke_width=3)
    tool("FoamCluster", s, "foam clump (face wash decoration)", (160, 130))

    s = Svg(64, 90)
    s.path("M32 4 C44 26 58 42 58 58 C58 74 46 86 32 86 C18 86 6 74 6 58 C6 42 20 26 32 4 Z",
           fill=s.lin([(0, "#e6f4ff"), (1, "#8cc4f0")]), stroke="#5d98cc", stroke_width=4)
    s.ellipse(22, 56, 6, 12, fill="#ffffff", opacity=0.8)
    tool("WaterDrop", s, "water drop (gel wash particle)", (32, 45))


def make():
    tweezers()
    cream_tube()
    cotton_swab()
    perfume()
    sponge()
    face_brush()
    razor()
    brush("GelBrush", 130, 380, ("#d7f4e6", "#6fcaa2"), "#4a9c7a", "gel mask brush (flat, green gel on the bristles)")
    brush("MakeupBrush", 120, 390, ("#fde1ea", "#f58aae"), "#c9577f", "make-up / blush brush (fluffy rose tip)")
    nose_strip_tab()
    foam_and_water()
