"""Small SVG writer for the interface art.

Only the subset the game's rasteriser understands is produced: basic shapes, paths,
groups with transforms, presentation attributes and linear/radial gradients in defs.
Every generator registers what it writes, so the manifest is built from the same calls.
"""

import json
import math
import os

CONTENT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content"))

# The shared palette: pastels for surfaces, one rose accent for "go on" actions.
P = {
    "cream": "#fff8f0",
    "cream2": "#fbeee2",
    "blush": "#f9cfdc",
    "blush2": "#f3b3c8",
    "blushDark": "#d98aa6",
    "lav": "#d9c8f3",
    "lav2": "#b9a0e6",
    "lavDark": "#8d70c8",
    "mint": "#c4ecd9",
    "mint2": "#93d8b8",
    "mintDark": "#5fae8c",
    "peach": "#ffdcc2",
    "peach2": "#ffc39c",
    "peachDark": "#e8956a",
    "sky": "#cfe6fa",
    "sky2": "#a6cff2",
    "skyDark": "#6fa5d6",
    "gold": "#ffd66e",
    "gold2": "#f7b733",
    "goldDark": "#d48a1e",
    "accent": "#ee7aa0",
    "accent2": "#e05d8b",
    "accentDark": "#b8446f",
    "accentLip": "#c94f7c",
    "plum": "#7a5a8c",
    "plumDark": "#5b4070",
    "white": "#ffffff",
    "grey": "#d6d0de",
    "grey2": "#b8b0c6",
    "greyDark": "#8f86a0",
}

MANIFEST = []


def fmt(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def pct(v):
    """Bounding-box gradient coordinates as percentages: the game's rasteriser reads bare
    numbers there as user-space pixels."""
    return fmt(v * 100.0) + "%"


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.replace("_", "-"), fmt(v)))
    return (" " + " ".join(out)) if out else ""


class Svg:
    """One drawing: defs, a body and its pixel size."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._n = 0

    def _id(self):
        self._n += 1
        return "g%d" % self._n

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = fmt if user else pct
        s = '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>' % (
            gid, c(x1), c(y1), c(x2), c(y2), units)
        s += "".join(self._stop(st) for st in stops) + "</linearGradient>"
        self.defs.append(s)
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        gid = self._id()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = fmt if user else pct
        s = '<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>' % (
            gid, c(cx), c(cy), c(r), units)
        s += "".join(self._stop(st) for st in stops) + "</radialGradient>"
        self.defs.append(s)
        return "url(#%s)" % gid

    @staticmethod
    def _stop(st):
        off, col = st[0], st[1]
        op = st[2] if len(st) > 2 else None
        a = ' stop-opacity="%s"' % fmt(op) if op is not None else ""
        return '<stop offset="%s" stop-color="%s"%s/>' % (fmt(off), col, a)

    def add(self, s):
        self.body.append(s)

    def rect(self, x, y, w, h, rx=0, **kw):
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (
            fmt(x), fmt(y), fmt(w), fmt(h), (' rx="%s"' % fmt(rx)) if rx else "", attrs(kw)))

    def circle(self, cx, cy, r, **kw):
        self.add('<circle cx="%s" cy="%s" r="%s"%s/>' % (fmt(cx), fmt(cy), fmt(r), attrs(kw)))

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
            fmt(cx), fmt(cy), fmt(rx), fmt(ry), attrs(kw)))

    def path(self, d, **kw):
        self.add('<path d="%s"%s/>' % (d, attrs(kw)))

    def poly(self, pts, **kw):
        self.add('<polygon points="%s"%s/>' % (" ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts), attrs(kw)))

    def polyline(self, pts, **kw):
        self.add('<polyline points="%s"%s/>' % (" ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts), attrs(kw)))

    def line(self, x1, y1, x2, y2, **kw):
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s"%s/>' % (fmt(x1), fmt(y1), fmt(x2), fmt(y2), attrs(kw)))

    def open(self, transform=None, **kw):
        t = ' transform="%s"' % transform if transform else ""
        self.add("<g%s%s>" % (t, attrs(kw)))

    def close(self):
        self.add("</g>")

    def text(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
            self.w, self.h, self.w, self.h)
        defs = ("<defs>" + "".join(self.defs) + "</defs>") if self.defs else ""
        return head + "\n" + defs + "\n" + "\n".join(self.body) + "\n</svg>\n"


def save(res, svg, use, **extra):
    """Write content/RES.svg and note it in the manifest."""
    path = os.path.join(CONTENT, res + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(svg.text())
    entry = {"path": res, "file": res + ".svg", "size": [svg.w, svg.h], "use": use, "world": False}
    entry.update(extra)
    MANIFEST.append(entry)
    return svg


def variant(res, base_res, colors, use, size, **extra):
    """Write a colour-swapped sprite asset RES.sprite.json over BASE_RES."""
    base_text = open(os.path.join(CONTENT, base_res + ".svg")).read()
    for old in colors:
        if old not in base_text:
            raise ValueError("%s: colour %s does not occur in %s" % (res, old, base_res))
    path = os.path.join(CONTENT, res + ".sprite.json")
    with open(path, "w") as f:
        json.dump({"svg": base_res, "colors": colors}, f, indent=2, sort_keys=True)
        f.write("\n")
    entry = {"path": res, "file": res + ".sprite.json", "size": list(size), "use": use,
             "variantOf": base_res, "world": False}
    entry.update(extra)
    MANIFEST.append(entry)


# ---------------------------------------------------------------- shape helpers

def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def round_star_d(cx, cy, r1, r2, n=5, rot=-90):
    """A star whose points and dents are softened with quadratic curves."""
    pts = star_pts(cx, cy, r1, r2, n, rot)
    m = len(pts)
    mids = [((pts[i][0] + pts[(i + 1) % m][0]) / 2, (pts[i][1] + pts[(i + 1) % m][1]) / 2) for i in range(m)]
    d = "M%s %s" % (fmt(mids[-1][0]), fmt(mids[-1][1]))
    for i in range(m):
        d += " Q%s %s %s %s" % (fmt(pts[i][0]), fmt(pts[i][1]), fmt(mids[i][0]), fmt(mids[i][1]))
    return d + " Z"


def pts_d(pts, closed=True):
    d = "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in pts)
    return d + (" Z" if closed else "")


def heart_d(cx, cy, s):
    """A heart of width about 2s centred at (cx, cy)."""
    return ("M{0} {1} C{2} {3} {4} {5} {0} {6} C{7} {5} {8} {3} {0} {1} Z").format(
        fmt(cx), fmt(cy + s * 0.95), fmt(cx - s * 1.4), fmt(cy + s * 0.2), fmt(cx - s * 0.9),
        fmt(cy - s * 1.0), fmt(cy - s * 0.35), fmt(cx + s * 0.9), fmt(cx + s * 1.4))


def gear_d(cx, cy, r_out, r_in, teeth=8):
    pts = []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        w = math.pi / teeth
        for a, r in ((a0 - w * 0.55, r_in), (a0 - w * 0.32, r_out), (a0 + w * 0.32, r_out), (a0 + w * 0.55, r_in)):
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts_d(pts)


def shadow_blob(s, cx, cy, rx, ry, col="#000000", op=0.12):
    s.ellipse(cx, cy, rx, ry, fill=s.rad([(0, col, op), (1, col, 0)]))


def gloss(s, x, y, w, h, rx, op=0.45):
    """A soft white highlight band on the upper part of a shape."""
    s.rect(x, y, w, h, rx=rx, fill=s.lin([(0, "#ffffff", op), (1, "#ffffff", 0)]))


def soft_button(s, x, y, w, h, rx, top, base, edge, lip, lip_h=10, sw=5):
    """A rounded button body with a darker lip below and a gloss on top."""
    s.rect(x, y + lip_h, w, h - lip_h, rx=rx, fill=lip)
    s.rect(x, y, w, h - lip_h, rx=rx, fill=s.lin([(0, top), (1, base)]), stroke=edge, stroke_width=sw)
    gloss(s, x + w * 0.08, y + 6, w * 0.84, (h - lip_h) * 0.42, min(rx, (h - lip_h) * 0.21), 0.5)


def soft_round(s, cx, cy, r, top, base, edge, lip, lip_h=9, sw=5):
    s.circle(cx, cy + lip_h, r, fill=lip)
    s.circle(cx, cy, r, fill=s.lin([(0, top), (1, base)]), stroke=edge, stroke_width=sw)
    s.ellipse(cx, cy - r * 0.45, r * 0.62, r * 0.36, fill=s.lin([(0, "#ffffff", 0.55), (1, "#ffffff", 0)]))
