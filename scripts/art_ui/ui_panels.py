"""Panels, plates and bars: popups, title plate, toast, loading and progress bars, catalog."""

import glyphs as G
from svglib import P, Svg, gloss, save, variant

EDGE = "#e3a3bb"


def panel(res, w, h, use):
    s = Svg(w, h)
    s.rect(8, 22, w - 16, h - 26, rx=64, fill="#b8446f", opacity=0.18)
    s.rect(6, 6, w - 12, h - 24, rx=64, fill=s.lin([(0, "#fbdbe6"), (1, P["blush2"])]), stroke=EDGE, stroke_width=6)
    gloss(s, 40, 12, w - 80, 26, 13, 0.6)
    s.rect(30, 34, w - 60, h - 80, rx=44, fill=s.lin([(0, "#fffdf9"), (1, P["cream2"])]), stroke="#f1c4d4",
           stroke_width=4)
    # tiny stitched dots along the border for a handmade touch
    step = 46
    x = 70
    while x < w - 60:
        s.circle(x, h - 32, 4, fill="#ffffff", opacity=0.7)
        x += step
    for cx in (44, w - 44):
        s.circle(cx, 24, 7, fill="#ffffff", opacity=0.85)
    return save("Sprites/UI/" + res, s, use)


def title_plate():
    w, h = 660, 170
    s = Svg(w, h)
    tail = "#a58bd8"
    for d in (-1, 1):
        x0 = w / 2 + d * 250
        x1 = w / 2 + d * 322
        s.path("M%g 52 L%g 52 L%g 94 L%g 136 L%g 136 Z" % (x0, x1, x1 - d * 26, x1, x0), fill=tail,
               stroke="#7f63bf", stroke_width=5, stroke_linejoin="round")
        s.path("M%g 120 L%g 136 L%g 136 Z" % (x0, x0 + d * 34, x0), fill="#7f63bf")
    s.rect(58, 26, w - 116, 104, rx=36, fill="#7f63bf", opacity=0.5)
    s.rect(58, 18, w - 116, 104, rx=36, fill=s.lin([(0, "#d3c1f5"), (1, "#a88de0")]), stroke="#7f63bf",
           stroke_width=5)
    gloss(s, 84, 24, w - 168, 36, 18, 0.55)
    save("Sprites/UI/TitlePlate", s, "popup title plate (ribbon); title text drawn by the game")


def toast():
    w, h = 720, 130
    s = Svg(w, h)
    s.rect(6, 14, w - 12, h - 18, rx=(h - 18) / 2, fill="#3d2a4d", opacity=0.25)
    s.rect(6, 6, w - 12, h - 20, rx=(h - 20) / 2, fill=s.lin([(0, "#8a6aa8"), (1, "#6d4f8a")]), stroke="#56396f",
           stroke_width=4, opacity=0.95)
    gloss(s, 40, 10, w - 80, 30, 15, 0.35)
    save("Sprites/UI/ToastPlate", s, "toast message plate (white text); stretch horizontally to fit the text")


def bars():
    w, h = 820, 84
    s = Svg(w, h)
    s.rect(4, 10, w - 8, h - 12, rx=(h - 12) / 2, fill="#7f63bf", opacity=0.3)
    s.rect(4, 4, w - 8, h - 12, rx=(h - 12) / 2, fill="#ffffff", stroke="#b9a0e6", stroke_width=5)
    s.rect(16, 14, w - 32, h - 32, rx=(h - 32) / 2, fill=s.lin([(0, "#e1d5f5"), (1, "#efe8fa")]))
    save("Sprites/UI/LoadingBarFrame", s, "loading overlay bar frame; the fill sits 16 px inside")
    fw, fh = w - 32, h - 32
    s = Svg(fw, fh)
    s.rect(0, 0, fw, fh, rx=fh / 2, fill=s.lin([(0, "#f7a3c0"), (1, "#e05d8b")]))
    x = -20
    while x < fw:
        s.path("M%g 0 L%g 0 L%g %g L%g %g Z" % (x, x + 18, x + 18 + 22, fh, x + 22, fh), fill="#ffffff", opacity=0.16)
        x += 48
    gloss(s, 14, 3, fw - 28, fh * 0.4, fh * 0.2, 0.55)
    save("Sprites/UI/LoadingBarFill", s, "loading bar fill (image filled horizontally 0..1)")

    w, h = 940, 150
    s = Svg(w, h)
    s.rect(6, 16, w - 12, h - 22, rx=(h - 22) / 2, fill="#b8446f", opacity=0.15)
    s.rect(6, 6, w - 12, h - 22, rx=(h - 22) / 2, fill=s.lin([(0, "#fffdf9"), (1, "#fbe9ef")]), stroke=EDGE,
           stroke_width=5)
    s.rect(90, h / 2 - 14, w - 180, 16, rx=8, fill="#f3cdd9")
    save("Sprites/UI/ProgressBarFrame", s, "progress bar plate behind the five phase markers (a track line runs through)")

    size = 104
    s = Svg(size, size + 6)
    c = size / 2
    s.circle(c, c + 5, c - 5, fill="#4a9c7a")
    s.circle(c, c, c - 5, fill=s.lin([(0, "#c9f2de"), (1, "#7fd1ab")]), stroke="#4a9c7a", stroke_width=5)
    s.ellipse(c, c - 24, 28, 14, fill="#ffffff", opacity=0.55)
    save("Sprites/UI/ProgressMarkerDone", s, "phase marker background, phase reached or current")
    variant("Sprites/UI/ProgressMarkerTodo", "Sprites/UI/ProgressMarkerDone",
            {"#4a9c7a": "#b3a9c2", "#c9f2de": "#f6f3f9", "#7fd1ab": "#ddd6e6"},
            "phase marker background, phase not yet reached", (size, size + 6))
    s = Svg(70, 70)
    G.check(s, 35, 37, 70, "#3f8a6a", sw=20)
    G.check(s, 35, 35, 70, "#ffffff", sw=12)
    save("Sprites/UI/ProgressCheck", s, "done mark shown on a finished phase marker")


def catalog():
    w, h = 1080, 640
    s = Svg(w, h)
    r = 60
    body = "M0 %d Q0 %d %d %d L%d %d Q%d %d %d %d L%d %d L0 %d Z" % (r + 20, 20, r, 20, w - r, 20, w, 20, w, r + 20,
                                                                       w, h, h)
    s.path("M0 %d Q0 %d %d %d L%d %d Q%d %d %d %d L%d %d L0 %d Z" % (r + 6, 6, r, 6, w - r, 6, w, 6, w, r + 6, w, h, h),
           fill="#b8446f", opacity=0.14)
    s.path(body, fill=s.lin([(0, "#fbd7e3"), (0.12, "#f8c6d6"), (0.13, "#fffaf5"), (1, "#fbefe6")]),
           stroke=EDGE, stroke_width=5)
    s.rect(w / 2 - 70, 34, 140, 14, rx=7, fill="#ffffff", opacity=0.9)
    s.rect(24, 104, w - 48, h - 104, rx=36, fill="#ffffff", opacity=0.45)
    save("Sprites/UI/CatalogPanel", s, "dress-up catalog panel sliding up from the bottom (top 100 px: tab band)")

    cs = 210
    s = Svg(cs, cs + 8)
    s.rect(6, 14, cs - 12, cs - 12, rx=38, fill="#c3a9e9", opacity=0.6)
    s.rect(6, 6, cs - 12, cs - 12, rx=38, fill=s.lin([(0, "#ffffff"), (1, "#f6f0fc")]), stroke="#d9c8f3",
           stroke_width=5)
    save("Sprites/UI/CatalogCell", s, "catalog / background cell frame (item preview drawn on top)")
    s = Svg(cs + 20, cs + 28)
    s.rect(6, 6, cs + 8, cs + 8, rx=44, fill="none", stroke="#ffe7a8", stroke_width=14)
    s.rect(6, 6, cs + 8, cs + 8, rx=44, fill="none", stroke="#f7b733", stroke_width=7)
    s.circle(cs - 4, 22, 20, fill="#f7b733", stroke="#ffffff", stroke_width=4)
    G.check(s, cs - 4, 23, 34, "#ffffff", sw=7)
    save("Sprites/UI/CatalogCellSelected", s, "selection frame over a catalog / background cell (centre it on the cell)")

    s = Svg(96, 96)
    s.circle(48, 51, 44, fill="#5b4070", opacity=0.25)
    s.circle(48, 48, 44, fill=s.lin([(0, "#fff3c4"), (1, "#ffd66e")]), stroke="#d48a1e", stroke_width=4)
    s.rect(20, 28, 56, 40, rx=7, fill="#7a5a8c")
    for x in (26, 38, 50, 62):
        s.rect(x, 31, 7, 5, rx=1.5, fill="#fff3c4")
        s.rect(x, 60, 7, 5, rx=1.5, fill="#fff3c4")
    G.play(s, 49, 48, 30, "#ffffff")
    save("Sprites/UI/AdBadge", s, "ad badge on a cell: watch an ad to unlock")

    s = Svg(104, 108)
    s.circle(52, 56, 46, fill="#000000", opacity=0.12)
    s.circle(52, 52, 46, fill=s.lin([(0, "#ffffff"), (1, "#e2e2e2")]), stroke="#c4c4c4", stroke_width=5)
    s.ellipse(52, 32, 24, 12, fill="#ffffff", opacity=0.7)
    save("Sprites/UI/Swatch", s, "colour swatch circle: white, tint it with the variant colour")
    s = Svg(132, 132)
    s.circle(66, 66, 59, fill="none", stroke="#ffffff", stroke_width=10)
    s.circle(66, 66, 59, fill="none", stroke="#7a5a8c", stroke_width=4)
    s.circle(66, 66, 65, fill="none", stroke="#7a5a8c", stroke_width=2, opacity=0.5)
    save("Sprites/UI/SwatchMarker", s, "marker ring placed on the chosen swatch")


def make():
    panel("PanelLarge", 920, 1200, "large popup panel (album, settings)")
    panel("PanelMedium", 860, 680, "medium popup panel (confirm, rating, oops, warning)")
    title_plate()
    toast()
    bars()
    catalog()
    s = Svg(64, 64)
    s.rect(0, 0, 64, 64, fill="#3b2a4a")
    save("Sprites/UI/Dim", s, "full-screen popup backdrop (stretch; alpha set by the popup)")
    s = Svg(64, 64)
    s.rect(0, 0, 64, 64, fill="#ffffff")
    save("Sprites/UI/Flash", s, "full-screen white camera flash (stretch)")
