"""Small SVG toolkit for the doll art: smooth paths, gradients, bounds and cropped output.

Everything is drawn in the whole-doll canvas (1000 x 2000 art px, doll origin at 500, 1000).
Only the subset the game's rasteriser reads is written: path, circle, ellipse, gradients in
defs, presentation attributes and #rrggbb colours.
"""

import colorsys
import math
import os

CANVAS_W, CANVAS_H = 1000, 2000
ORIGIN_X, ORIGIN_Y = 500, 1000
PX_PER_UNIT = 100.0


# ---------------------------------------------------------------- colours

def hex_rgb(h):
    h = h.lstrip('#')
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def rgb_hex(rgb):
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(c)))) for c in rgb)


def mix(a, b, t):
    ra, rb = hex_rgb(a), hex_rgb(b)
    return rgb_hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def hls_adjust(h, dl=0.0, ds=0.0, dh=0.0):
    r, g, b = [c / 255.0 for c in hex_rgb(h)]
    hh, ll, ss = colorsys.rgb_to_hls(r, g, b)
    hh = (hh + dh) % 1.0
    ll = max(0.0, min(1.0, ll + dl))
    ss = max(0.0, min(1.0, ss + ds))
    return rgb_hex([c * 255 for c in colorsys.hls_to_rgb(hh, ll, ss)])


def darker(h, amount):
    """Darker and a little more saturated; very dark colours keep some light, never black."""
    r, g, b = [c / 255.0 for c in hex_rgb(h)]
    hh, ll, ss = colorsys.rgb_to_hls(r, g, b)
    target = max(ll - amount, ll * 0.6)
    return hls_adjust(h, target - ll, 0.05)


def lighter(h, amount):
    return hls_adjust(h, amount, -0.02)


def rgba_floats(h):
    return [round(c / 255.0, 4) for c in hex_rgb(h)] + [1.0]


# ---------------------------------------------------------------- geometry

def mirror_x(pts, cx=ORIGIN_X):
    return [(2 * cx - p[0], p[1]) + tuple(p[2:]) for p in pts]


def sym(left_half, cx=ORIGIN_X):
    """Closed symmetric outline from its left half (top centre to bottom centre)."""
    right = mirror_x(list(reversed(left_half)), cx)
    # drop duplicated centre points
    if right and abs(right[0][0] - left_half[-1][0]) < 1e-6 and right[0][1] == left_half[-1][1]:
        right = right[1:]
    if right and abs(right[-1][0] - left_half[0][0]) < 1e-6 and right[-1][1] == left_half[0][1]:
        right = right[:-1]
    return list(left_half) + right


def rotate(pts, cx, cy, deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (p[0] - cx) * ca - (p[1] - cy) * sa,
             cy + (p[0] - cx) * sa + (p[1] - cy) * ca) + tuple(p[2:]) for p in pts]


def translate(pts, dx, dy):
    return [(p[0] + dx, p[1] + dy) + tuple(p[2:]) for p in pts]


def scale_pts(pts, cx, cy, sx, sy=None):
    sy = sx if sy is None else sy
    return [(cx + (p[0] - cx) * sx, cy + (p[1] - cy) * sy) + tuple(p[2:]) for p in pts]


def bez(p0, p1, p2, p3, t):
    u = 1 - t
    return (u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
            u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1])


def ellipse_pts(cx, cy, rx, ry, n=48, a0=0.0, a1=360.0):
    out = []
    for i in range(n):
        a = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def lerp_pt(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def polyline_interp(profile, y):
    """x of a profile [(y, x), ...] sorted by y, linear in between."""
    if y <= profile[0][0]:
        return profile[0][1]
    for (y0, x0), (y1, x1) in zip(profile, profile[1:]):
        if y0 <= y <= y1:
            t = (y - y0) / float(y1 - y0) if y1 != y0 else 0
            return x0 + (x1 - x0) * t
    return profile[-1][1]


def clip_convex(subject, clip):
    """Sutherland-Hodgman: subject polygon clipped by a convex polygon (both point lists)."""
    def inside(p, a, b, sign):
        return sign * ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) >= 0

    def inter(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        if abs(den) < 1e-9:
            return q
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    area = 0
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        area += a[0] * b[1] - b[0] * a[1]
    sign = 1 if area > 0 else -1
    out = [tuple(p[:2]) for p in subject]
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        inp, out = out, []
        if not inp:
            break
        s = inp[-1]
        for e in inp:
            if inside(e, a, b, sign):
                if not inside(s, a, b, sign):
                    out.append(inter(s, e, a, b))
                out.append(e)
            elif inside(s, a, b, sign):
                out.append(inter(s, e, a, b))
            s = e
    return out


# ---------------------------------------------------------------- paths

class Path:
    """Path data plus sampled points for exact bounds."""

    def __init__(self):
        self.parts = []
        self.samples = []
        self._cur = (0, 0)
        self._start = (0, 0)

    def M(self, x, y):
        self.parts.append('M%s %s' % (f(x), f(y)))
        self._cur = self._start = (x, y)
        self.samples.append((x, y))
        return self

    def L(self, x, y):
        self.parts.append('L%s %s' % (f(x), f(y)))
        self._cur = (x, y)
        self.samples.append((x, y))
        return self

    def C(self, x1, y1, x2, y2, x, y):
        self.parts.append('C%s %s %s %s %s %s' % tuple(f(v) for v in (x1, y1, x2, y2, x, y)))
        p0 = self._cur
        for i in range(1, 9):
            self.samples.append(bez(p0, (x1, y1), (x2, y2), (x, y), i / 8.0))
        self._cur = (x, y)
        return self

    def Z(self):
        self.parts.append('Z')
        self._cur = self._start
        return self

    def d(self):
        return ''.join(self.parts)


def f(v):
    s = ('%.1f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def smooth_path(pts, closed=True, tension=1.0, path=None):
    """Catmull-Rom through points; a point (x, y, 1) is a sharp corner."""
    p = path or Path()
    n = len(pts)
    if n == 0:
        return p
    p.M(pts[0][0], pts[0][1])
    segs = n if closed else n - 1
    k = tension / 6.0
    for i in range(segs):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        if len(p1) > 2 and p1[2]:
            c1 = (p1[0] + (p2[0] - p1[0]) / 3.0, p1[1] + (p2[1] - p1[1]) / 3.0)
        if len(p2) > 2 and p2[2]:
            c2 = (p2[0] - (p2[0] - p1[0]) / 3.0, p2[1] - (p2[1] - p1[1]) / 3.0)
        p.C(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if closed:
        p.Z()
    return p


def poly_path(pts, closed=True):
    p = Path()
    p.M(pts[0][0], pts[0][1])
    for q in pts[1:]:
        p.L(q[0], q[1])
    if closed:
        p.Z()
    return p


# ---------------------------------------------------------------- document

class Svg:
    """One sprite being drawn in doll coordinates; tracks its bounds for the crop."""

    def __init__(self):
        self.defs = []
        self.body = []
        self.minx = self.miny = float('inf')
        self.maxx = self.maxy = float('-inf')
        self._gid = 0
        self.colors = set()

    def _grow(self, pts, pad):
        for x, y in pts:
            self.minx = min(self.minx, x - pad)
            self.maxx = max(self.maxx, x + pad)
            self.miny = min(self.miny, y - pad)
            self.maxy = max(self.maxy, y + pad)

    def _col(self, c):
        if c and c.startswith('#'):
            assert len(c) == 7 and c == c.lower(), c
            self.colors.add(c)
        return c

    def linear(self, stops, x1, y1, x2, y2):
        self._gid += 1
        gid = 'g%d' % self._gid
        s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(o), self._col(c), '' if len(st) < 3 else ' stop-opacity="%s"' % f(st[2]))
            for st in stops for (o, c) in [st[:2]])
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" '
                         'x2="%s" y2="%s">%s</linearGradient>' % (gid, f(x1), f(y1), f(x2), f(y2), s))
        return 'url(#%s)' % gid

    def radial(self, stops, cx, cy, r, fx=None, fy=None):
        self._gid += 1
        gid = 'g%d' % self._gid
        s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(o), self._col(c), '' if len(st) < 3 else ' stop-opacity="%s"' % f(st[2]))
            for st in stops for (o, c) in [st[:2]])
        fxy = '' if fx is None else ' fx="%s" fy="%s"' % (f(fx), f(fy))
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" '
                         'r="%s"%s>%s</radialGradient>' % (gid, f(cx), f(cy), f(r), fxy, s))
        return 'url(#%s)' % gid

    def _style(self, fill, stroke, sw, op, fop=None):
        a = ' fill="%s"' % (self._col(fill) if fill else 'none')
        if stroke:
            a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
                self._col(stroke), f(sw))
        if op is not None and op < 1:
            a += ' opacity="%s"' % f(op)
        if fop is not None and fop < 1:
            a += ' fill-opacity="%s"' % f(fop)
        return a

    def path(self, p, fill=None, stroke=None, sw=4, op=None, fop=None):
        self.body.append('<path d="%s"%s/>' % (p.d(), self._style(fill, stroke, sw, op, fop)))
        self._grow(p.samples, (sw / 2.0 if stroke else 0) + 1)
        return p

    def shape(self, pts, fill=None, stroke=None, sw=4, op=None, closed=True, smooth=True,
              tension=1.0, fop=None):
        p = smooth_path(pts, closed, tension) if smooth else poly_path(pts, closed)
        return self.path(p, fill, stroke, sw, op, fop)

    def stroke(self, pts, color, sw, op=None, smooth=True, tension=1.0):
        return self.shape(pts, None, color, sw, op, closed=False, smooth=smooth, tension=tension)

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=4, op=None):
        self.body.append('<circle cx="%s" cy="%s" r="%s"%s/>' % (
            f(cx), f(cy), f(r), self._style(fill, stroke, sw, op)))
        pad = r + (sw / 2.0 if stroke else 0) + 1
        self._grow([(cx, cy)], pad)

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=4, op=None):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
            f(cx), f(cy), f(rx), f(ry), self._style(fill, stroke, sw, op)))
        e = (sw / 2.0 if stroke else 0) + 1
        self._grow([(cx - rx, cy - ry), (cx + rx, cy + ry)], e)

    def extend(self, other):
        """Draw another sprite's content inside this one (same coordinates)."""
        off = self._gid
        defs = other.defs
        body = other.body
        for i in range(other._gid, 0, -1):
            defs = [d.replace('id="g%d"' % i, 'id="g%d"' % (i + off)) for d in defs]
            body = [b.replace('url(#g%d)' % i, 'url(#g%d)' % (i + off)) for b in body]
        self._gid += other._gid
        self.defs += defs
        self.body += body
        self.colors |= other.colors
        if other.minx < float('inf'):
            self._grow([(other.minx, other.miny), (other.maxx, other.maxy)], 0)

    def crop(self, margin=4, min_aspect=None, center=None):
        """Integer crop rectangle (x, y, w, h) around the drawing."""
        x0 = math.floor(self.minx - margin)
        y0 = math.floor(self.miny - margin)
        x1 = math.ceil(self.maxx + margin)
        y1 = math.ceil(self.maxy + margin)
        if center is not None:
            cx, cy = center
            hw = max(cx - x0, x1 - cx)
            hh = max(cy - y0, y1 - cy)
            x0, x1, y0, y1 = cx - hw, cx + hw, cy - hh, cy + hh
        w, h = x1 - x0, y1 - y0
        if min_aspect and w < h * min_aspect:
            extra = int(math.ceil(h * min_aspect - w))
            x0 -= extra // 2
            w += extra
        return int(x0), int(y0), int(w), int(h)

    def document(self, box):
        x, y, w, h = box
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%d %d %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n' % (w, h, x, y, w, h, ''.join(self.defs),
                                                   '\n'.join(self.body)))

    def write(self, filename, margin=4, min_aspect=None, center=None):
        box = self.crop(margin, min_aspect, center)
        os.makedirs(os.path.dirname(filename), exist_ok=True)
        with open(filename, 'w') as fh:
            fh.write(self.document(box))
        return box


def box_position(box):
    """World position of a crop's centre relative to the doll origin (y up)."""
    x, y, w, h = box
    cx, cy = x + w / 2.0, y + h / 2.0
    return [round((cx - ORIGIN_X) / PX_PER_UNIT, 4), round((ORIGIN_Y - cy) / PX_PER_UNIT, 4)]
