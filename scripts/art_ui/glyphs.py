"""Simple flat glyphs (arrows, house, gear, camera...) drawn in one colour.

Each glyph is centred on (cx, cy) and fits a square of side `size`.
"""

import math

from svglib import fmt, gear_d, pts_d


def chevron(s, cx, cy, size, col, direction=1, sw=None):
    k = size / 100.0
    sw = sw or 22 * k
    x0 = cx - 16 * k * direction
    x1 = cx + 18 * k * direction
    s.polyline([(x0, cy - 32 * k), (x1, cy), (x0, cy + 32 * k)], fill="none", stroke=col,
               stroke_width=sw, stroke_linecap="round", stroke_linejoin="round")


def arrow(s, cx, cy, size, col, direction=1):
    """A fat rounded arrow pointing right (direction 1) or left (-1)."""
    k = size / 100.0 * direction
    kk = size / 100.0
    pts = [(cx - 36 * k, cy - 12 * kk), (cx + 2 * k, cy - 12 * kk), (cx + 2 * k, cy - 32 * kk),
           (cx + 40 * k, cy), (cx + 2 * k, cy + 32 * kk), (cx + 2 * k, cy + 12 * kk),
           (cx - 36 * k, cy + 12 * kk)]
    s.path(pts_d(pts), fill=col, stroke=col, stroke_width=10 * kk, stroke_linejoin="round")


def play(s, cx, cy, size, col):
    k = size / 100.0
    pts = [(cx - 22 * k, cy - 34 * k), (cx + 34 * k, cy), (cx - 22 * k, cy + 34 * k)]
    s.path(pts_d(pts), fill=col, stroke=col, stroke_width=16 * k, stroke_linejoin="round")


def cross(s, cx, cy, size, col):
    k = size / 100.0
    for a, b in (((-26, -26), (26, 26)), ((26, -26), (-26, 26))):
        s.line(cx + a[0] * k, cy + a[1] * k, cx + b[0] * k, cy + b[1] * k, stroke=col,
               stroke_width=20 * k, stroke_linecap="round")


def check(s, cx, cy, size, col, sw=None):
    k = size / 100.0
    s.polyline([(cx - 30 * k, cy + 2 * k), (cx - 8 * k, cy + 24 * k), (cx + 32 * k, cy - 22 * k)], fill="none",
               stroke=col, stroke_width=sw or 20 * k, stroke_linecap="round", stroke_linejoin="round")


def house(s, cx, cy, size, col, hole):
    k = size / 100.0
    pts = [(cx, cy - 38 * k), (cx + 40 * k, cy - 2 * k), (cx + 28 * k, cy - 2 * k), (cx + 28 * k, cy + 34 * k),
           (cx - 28 * k, cy + 34 * k), (cx - 28 * k, cy - 2 * k), (cx - 40 * k, cy - 2 * k)]
    s.path(pts_d(pts), fill=col, stroke=col, stroke_width=10 * k, stroke_linejoin="round")
    s.rect(cx - 9 * k, cy + 10 * k, 18 * k, 25 * k, rx=7 * k, fill=hole)


def gear(s, cx, cy, size, col, hole):
    k = size / 100.0
    s.path(gear_d(cx, cy, 42 * k, 31 * k, 8), fill=col, stroke=col, stroke_width=6 * k, stroke_linejoin="round")
    s.circle(cx, cy, 13 * k, fill=hole)


def photos(s, cx, cy, size, col, hole):
    """Two stacked photo cards: the album."""
    k = size / 100.0
    s.open("rotate(-12 %s %s)" % (fmt(cx), fmt(cy)))
    s.rect(cx - 30 * k, cy - 34 * k, 56 * k, 62 * k, rx=8 * k, fill=col, opacity=0.6)
    s.close()
    s.open("rotate(8 %s %s)" % (fmt(cx), fmt(cy)))
    s.rect(cx - 26 * k, cy - 30 * k, 58 * k, 66 * k, rx=8 * k, fill=col)
    s.rect(cx - 18 * k, cy - 22 * k, 42 * k, 38 * k, rx=4 * k, fill=hole)
    s.path("M%s %s L%s %s L%s %s L%s %s L%s %s Z" % (
        fmt(cx - 18 * k), fmt(cy + 16 * k), fmt(cx - 4 * k), fmt(cy - 2 * k), fmt(cx + 6 * k), fmt(cy + 8 * k),
        fmt(cx + 14 * k), fmt(cy), fmt(cx + 24 * k), fmt(cy + 16 * k)), fill=col)
    s.circle(cx + 14 * k, cy - 12 * k, 5 * k, fill=col)
    s.close()


def camera(s, cx, cy, size, col, hole):
    k = size / 100.0
    s.rect(cx - 16 * k, cy - 34 * k, 32 * k, 16 * k, rx=6 * k, fill=col)
    s.rect(cx - 42 * k, cy - 24 * k, 84 * k, 60 * k, rx=14 * k, fill=col)
    s.circle(cx, cy + 5 * k, 20 * k, fill=hole)
    s.circle(cx, cy + 5 * k, 12 * k, fill=col)
    s.circle(cx + 30 * k, cy - 13 * k, 4.5 * k, fill=hole)


def download(s, cx, cy, size, col):
    k = size / 100.0
    s.line(cx, cy - 36 * k, cx, cy + 6 * k, stroke=col, stroke_width=16 * k, stroke_linecap="round")
    s.polyline([(cx - 20 * k, cy - 10 * k), (cx, cy + 10 * k), (cx + 20 * k, cy - 10 * k)], fill="none",
               stroke=col, stroke_width=16 * k, stroke_linecap="round", stroke_linejoin="round")
    s.polyline([(cx - 36 * k, cy + 14 * k), (cx - 36 * k, cy + 34 * k), (cx + 36 * k, cy + 34 * k),
                (cx + 36 * k, cy + 14 * k)], fill="none", stroke=col, stroke_width=14 * k,
               stroke_linecap="round", stroke_linejoin="round")


def question(s, cx, cy, size, col, sw=None):
    k = size / 100.0
    sw = sw or 17 * k
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s" % (
        fmt(cx - 22 * k), fmt(cy - 20 * k), fmt(cx - 22 * k), fmt(cy - 48 * k), fmt(cx + 24 * k),
        fmt(cy - 48 * k), fmt(cx + 24 * k), fmt(cy - 20 * k), fmt(cx + 24 * k), fmt(cy - 2 * k),
        fmt(cx), fmt(cy - 2 * k), fmt(cx), fmt(cy + 16 * k))
    s.path(d, fill="none", stroke=col, stroke_width=sw, stroke_linecap="round", stroke_linejoin="round")
    s.circle(cx, cy + 38 * k, sw * 0.62, fill=col)


def note(s, cx, cy, size, col):
    """A pair of beamed music notes."""
    k = size / 100.0
    s.ellipse(cx - 22 * k, cy + 24 * k, 14 * k, 11 * k, fill=col, transform="rotate(-20 %s %s)" % (
        fmt(cx - 22 * k), fmt(cy + 24 * k)))
    s.ellipse(cx + 22 * k, cy + 14 * k, 14 * k, 11 * k, fill=col, transform="rotate(-20 %s %s)" % (
        fmt(cx + 22 * k), fmt(cy + 14 * k)))
    s.rect(cx - 12 * k, cy - 32 * k, 9 * k, 58 * k, fill=col)
    s.rect(cx + 32 * k, cy - 42 * k, 9 * k, 58 * k, fill=col)
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(cx - 12 * k), fmt(cy - 32 * k), fmt(cx + 41 * k),
           fmt(cy - 42 * k), fmt(cx + 41 * k), fmt(cy - 26 * k), fmt(cx - 12 * k), fmt(cy - 16 * k)), fill=col)


def speaker(s, cx, cy, size, col):
    k = size / 100.0
    pts = [(cx - 40 * k, cy - 13 * k), (cx - 22 * k, cy - 13 * k), (cx, cy - 33 * k), (cx, cy + 33 * k),
           (cx - 22 * k, cy + 13 * k), (cx - 40 * k, cy + 13 * k)]
    s.path(pts_d(pts), fill=col, stroke=col, stroke_width=8 * k, stroke_linejoin="round")


def waves(s, cx, cy, size, col):
    k = size / 100.0
    for r in (18, 34):
        a = math.radians(42)
        x0, y0 = cx + 4 * k + r * k * math.cos(-a), cy + r * k * math.sin(-a)
        x1, y1 = cx + 4 * k + r * k * math.cos(a), cy + r * k * math.sin(a)
        s.path("M%s %s A%s %s 0 0 1 %s %s" % (fmt(x0), fmt(y0), fmt(r * k), fmt(r * k), fmt(x1), fmt(y1)),
               fill="none", stroke=col, stroke_width=9 * k, stroke_linecap="round")


def phone(s, cx, cy, size, col, hole):
    k = size / 100.0
    s.rect(cx - 19 * k, cy - 33 * k, 38 * k, 66 * k, rx=9 * k, fill=col)
    s.rect(cx - 13 * k, cy - 24 * k, 26 * k, 42 * k, rx=3 * k, fill=hole)
    s.circle(cx, cy + 25 * k, 3.5 * k, fill=hole)


def buzz(s, cx, cy, size, col):
    k = size / 100.0
    for side in (-1, 1):
        for off in (29, 40):
            x = cx + side * off * k
            s.polyline([(x, cy - 18 * k), (x + side * 5 * k, cy - 6 * k), (x - side * 3 * k, cy + 6 * k),
                        (x + side * 2 * k, cy + 18 * k)], fill="none", stroke=col, stroke_width=6 * k,
                       stroke_linecap="round", stroke_linejoin="round")


def slash(s, cx, cy, size, col, under):
    """A diagonal 'off' bar with an outline in the colour underneath."""
    k = size / 100.0
    s.line(cx - 38 * k, cy - 38 * k, cx + 38 * k, cy + 38 * k, stroke=under, stroke_width=22 * k,
           stroke_linecap="round")
    s.line(cx - 38 * k, cy - 38 * k, cx + 38 * k, cy + 38 * k, stroke=col, stroke_width=11 * k,
           stroke_linecap="round")
