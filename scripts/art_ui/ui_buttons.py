"""Buttons of the interface: pills, round icon buttons, arrows, switch, YES/NO plates.

The rose accent marks "go on" actions (next, play, continue, yes, capture, save);
lavender marks everything else (back, home, settings, album, close, no).
"""

import glyphs as G
from svglib import Svg, save, soft_button, soft_round, variant

# top, base, edge, lip
ACC = ("#f590b2", "#e05d8b", "#b8446f", "#c94f7c")
LAV = ("#cbb7f2", "#a88de0", "#7f63bf", "#8f72cc")
MINT = ("#a9e8cb", "#6fcaa2", "#4a9c7a", "#58b38d")
GREY = ("#e4dfea", "#c4bccf", "#9a91a8", "#aaa1b8")
WHITE = "#ffffff"


def swap(a, b):
    return {x: y for x, y in zip(a, b)}


def pill(res, w, h, cols, use):
    s = Svg(w, h)
    soft_button(s, 6, 6, w - 12, h - 12, (h - 22) / 2, *cols, lip_h=12, sw=5)
    return save("Sprites/UI/" + res, s, use)


def round_button(res, size, cols, glyph, use, glyph_scale=0.5):
    s = Svg(size, size + 8)
    r = size / 2 - 6
    soft_round(s, size / 2, size / 2, r, *cols, lip_h=8, sw=5)
    if glyph:
        gs = size * glyph_scale
        s.open("translate(0 4)", opacity=0.35)
        glyph(s, size / 2, size / 2, gs, cols[2])
        s.close()
        glyph(s, size / 2, size / 2, gs, WHITE)
    return save("Sprites/UI/" + res, s, use)


def make():
    pill("ButtonPrimary", 440, 160, ACC, "primary accent button plate for go-on actions (continue); caption drawn by the game")
    variant("Sprites/UI/ButtonSecondary", "Sprites/UI/ButtonPrimary", swap(ACC, LAV),
            "secondary button plate (lavender)", (440, 160))
    pill("ButtonYes", 340, 150, ACC, "confirm popup YES plate; caption drawn by the game")
    variant("Sprites/UI/ButtonNo", "Sprites/UI/ButtonYes", swap(ACC, LAV), "confirm popup NO plate", (340, 150))

    round_button("ButtonRound", 170, LAV, None, "plain round icon button base (lavender); put an icon on it")
    variant("Sprites/UI/ButtonRoundAccent", "Sprites/UI/ButtonRound", swap(LAV, ACC),
            "plain round icon button base (accent)", (170, 178))

    round_button("ButtonNext", 170, ACC, lambda s, x, y, k, c: G.arrow(s, x, y, k, c, 1),
                 "play view next-step button (go on)")
    round_button("ButtonBack", 170, LAV, lambda s, x, y, k, c: G.arrow(s, x, y, k, c, -1),
                 "play view previous-step button")
    round_button("ButtonHome", 150, LAV, lambda s, x, y, k, c: G.house(s, x, y, k, c, LAV[1]),
                 "play view home button (back to the lobby)")
    round_button("ButtonSettings", 150, LAV, lambda s, x, y, k, c: G.gear(s, x, y, k, c, LAV[1]),
                 "settings button")
    round_button("ButtonAlbum", 150, LAV, lambda s, x, y, k, c: G.photos(s, x, y, k, c, LAV[1]),
                 "lobby photo album button", glyph_scale=0.55)
    round_button("ButtonClose", 120, LAV, G.cross, "popup close button", glyph_scale=0.5)
    round_button("ButtonPlay", 240, ACC, G.play, "lobby play button (go on)", glyph_scale=0.5)
    round_button("ButtonSaveGallery", 160, ACC, G.download, "photo viewer: save to the device gallery",
                 glyph_scale=0.52)
    capture_button()
    highlight_ring()
    switches()
    lobby_arrows()


def capture_button():
    size = 230
    s = Svg(size, size + 8)
    c = size / 2
    s.circle(c, c + 4, c - 4, fill="#ffffff", opacity=0.55)
    s.circle(c, c, c - 6, fill="#ffffff", stroke="#e7d7ee", stroke_width=4)
    soft_round(s, c, c - 2, c - 26, *ACC, lip_h=7, sw=5)
    s.open("translate(0 4)", opacity=0.35)
    G.camera(s, c, c - 2, size * 0.42, ACC[2], ACC[2])
    s.close()
    G.camera(s, c, c - 2, size * 0.42, WHITE, ACC[1])
    save("Sprites/UI/ButtonCapture", s, "photo step shutter / capture button (go on)")


def highlight_ring():
    size = 240
    s = Svg(size, size)
    c = size / 2
    glow = s.rad([(0, "#ffffff", 0), (0.62, "#ffffff", 0), (0.72, "#ffe3ee", 0.9), (0.84, "#ff9dbf", 0.55),
                  (1, "#ff9dbf", 0)])
    s.circle(c, c, c, fill=glow)
    s.circle(c, c, 88, fill="none", stroke="#ffffff", stroke_width=7, opacity=0.9)
    save("Sprites/UI/ButtonHighlight", s, "pulsing highlight ring behind the next/back buttons (170 px)")


def switches():
    w, h = 220, 120
    for res, on in (("SwitchOn", True), ("SwitchOff", False)):
        s = Svg(w, h)
        cols = ("#f590b2", "#e86a92", "#c24f77") if on else ("#e6e1ec", "#c9c2d3", "#a49bb2")
        s.rect(8, 14, w - 16, h - 24, rx=(h - 24) / 2, fill=s.lin([(0, cols[2]), (0.25, cols[1]), (1, cols[0])]),
               stroke=cols[2], stroke_width=5)
        kx = w - 8 - (h - 24) / 2 if on else 8 + (h - 24) / 2
        s.circle(kx, h / 2 + 5, 44, fill="#000000", opacity=0.12)
        s.circle(kx, h / 2 + 1, 44, fill=s.lin([(0, "#ffffff"), (1, "#f1ebf5")]), stroke=cols[2], stroke_width=4)
        s.ellipse(kx, h / 2 - 18, 26, 13, fill="#ffffff", opacity=0.9)
        save("Sprites/UI/" + res, s, "settings switch background, %s state" % ("on" if on else "off"))


def lobby_arrows():
    w, h = 150, 180
    for res, d in (("LobbyArrowLeft", -1), ("LobbyArrowRight", 1)):
        s = Svg(w, h)
        cx, cy = w / 2, h / 2

        def tri(dy, fill, **kw):
            x0, x1 = cx - 34 * d, cx + 40 * d
            s.path("M%g %g L%g %g L%g %g Z" % (x0, cy - 58 + dy, x1, cy + dy, x0, cy + 58 + dy), fill=fill,
                   stroke_linejoin="round", **kw)
        tri(8, LAV[3], stroke=LAV[3], stroke_width=40)
        tri(0, s.lin([(0, LAV[0]), (1, LAV[1])]), stroke=LAV[2], stroke_width=40)
        tri(0, s.lin([(0, LAV[0]), (1, LAV[1])]), stroke=s.lin([(0, LAV[0]), (1, LAV[1])]), stroke_width=30)
        s.ellipse(cx - 4 * d, cy - 30, 16, 22, fill="#ffffff", opacity=0.45)
        save("Sprites/UI/" + res, s, "lobby carousel arrow, %s" % ("previous doll" if d < 0 else "next doll"))
