"""Reusable scenery pieces for the backgrounds: sky, clouds, trees, flowers, windows...

Backgrounds are 1200 x 2100 art px (12 x 21 world units); the doll stands in the middle,
so the middle third stays calm and the detail lives at the top and the sides.
"""

import math

from svglib import Svg, fmt, heart_d, round_star_d, save

W, H = 1200, 2100


def canvas():
    return Svg(W, H)


def bg(n, name, s, use):
    """Write background number N (content/Sprites/Background/BgNNName): the game loads the whole
    folder, so the numbers fix the order the player sees."""
    save("Sprites/Background/Bg%02d%s" % (n, name), s, use, world=True)


def sky(s, top, bottom, y0=0, y1=H):
    s.rect(0, y0, W, y1 - y0, fill=s.lin([(0, top), (1, bottom)]))


def cloud(s, x, y, k=1.0, col="#ffffff", op=0.95):
    s.open("translate(%s %s) scale(%s)" % (fmt(x), fmt(y), fmt(k)), opacity=op)
    s.ellipse(0, 40, 150, 40, fill=col)
    s.circle(-60, 20, 55, fill=col)
    s.circle(10, 0, 75, fill=col)
    s.circle(80, 25, 50, fill=col)
    s.close()


def sun(s, x, y, r, col="#fff1b8"):
    s.circle(x, y, r * 2.2, fill=s.rad([(0, col, 0.7), (1, col, 0)]))
    s.circle(x, y, r, fill=col)


def round_tree(s, x, y, k=1.0, leaf=("#bfe8c9", "#7fcc9a"), trunk="#c99a7a"):
    s.rect(x - 22 * k, y - 170 * k, 44 * k, 190 * k, rx=18 * k, fill=trunk)
    g = s.lin([(0, leaf[0]), (1, leaf[1])])
    for dx, dy, r in ((-70, -220, 95), (70, -230, 100), (0, -310, 120), (-20, -200, 90)):
        s.circle(x + dx * k, y + dy * k, r * k, fill=g)
    s.circle(x - 30 * k, y - 350 * k, 34 * k, fill="#ffffff", opacity=0.25)


def bush(s, x, y, w, col=("#c8edcf", "#8fd3a6"), flowers=None):
    g = s.lin([(0, col[0]), (1, col[1])])
    n = max(2, int(w / 90))
    for i in range(n):
        cx = x + (i + 0.5) * w / n
        s.circle(cx, y - 40 - 18 * ((i * 7) % 3), w / n * 0.75, fill=g)
    s.rect(x, y - 40, w, 60, fill=col[1])
    if flowers:
        for i in range(n * 2):
            fx = x + 30 + ((i * 97) % max(1, int(w - 60)))
            fy = y - 60 - (i * 53) % 70
            flower(s, fx, fy, 16, flowers[i % len(flowers)])


def flower(s, x, y, r, col, centre="#fff1b8"):
    for i in range(5):
        a = math.radians(i * 72 - 90)
        s.circle(x + r * 0.9 * math.cos(a), y + r * 0.9 * math.sin(a), r * 0.62, fill=col)
    s.circle(x, y, r * 0.5, fill=centre)


def window(s, x, y, w, h, sky_cols=("#bfe0f7", "#fdf1f5"), frame="#ffffff", edge="#d9c8f3"):
    s.rect(x - 14, y - 14, w + 28, h + 28, rx=30, fill=frame, stroke=edge, stroke_width=6)
    s.rect(x, y, w, h, rx=18, fill=s.lin([(0, sky_cols[0]), (1, sky_cols[1])]))
    cloud(s, x + w * 0.35, y + h * 0.3, 0.45)
    s.rect(x + w / 2 - 7, y, 14, h, fill=frame)
    s.rect(x, y + h * 0.48, w, 14, fill=frame)


def curtain(s, x, y, w, h, col=("#fbd3e0", "#f3a9c2"), side=1):
    g = s.lin([(0, col[0]), (1, col[1])], 0, 0, 1, 0)
    d = "M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        fmt(x), fmt(y), fmt(x + w * side), fmt(y), fmt(x + w * 0.4 * side), fmt(y + h * 0.5),
        fmt(x + w * 0.7 * side), fmt(y + h), fmt(x + w * 0.05 * side), fmt(y + h * 0.9), fmt(x), fmt(y + h))
    s.path(d, fill=g, stroke="#e08aa8", stroke_width=4)


def curtain_rod(s, x0, x1, y, curtains=()):
    """A curtain pole across a window: knobbed ends and a ring at the top of each curtain, so it
    reads as a pole and not as a flat bar. `curtains` are (x, width, side) as given to curtain."""
    edge = "#b9a0e6"
    s.rect(x0, y - 8, x1 - x0, 16, rx=8, fill=s.lin([(0, "#f3ecff"), (1, "#c9b5f2")]), stroke=edge,
           stroke_width=4)
    for x in (x0, x1):
        s.circle(x, y, 18, fill=s.rad([(0, "#ffffff"), (1, "#d9c8f3")], 0.4, 0.35, 0.7), stroke=edge,
                 stroke_width=4)
        s.circle(x - 5, y - 6, 5, fill="#ffffff", opacity=0.8)
    for x, w, side in curtains:
        for i in range(4):
            s.ellipse(x + side * (12 + i * (w - 24) / 3), y + 2, 7, 13, fill="none", stroke="#e08aa8",
                      stroke_width=4)


def bunting(s, x0, x1, y, sag, cols, n=9):
    s.path("M%s %s Q%s %s %s %s" % (fmt(x0), fmt(y), fmt((x0 + x1) / 2), fmt(y + sag * 2), fmt(x1), fmt(y)),
           fill="none", stroke="#ffffff", stroke_width=5)
    for i in range(n):
        t = (i + 0.5) / n
        px = x0 + (x1 - x0) * t
        py = y + 4 * sag * t * (1 - t)
        s.path("M%s %s L%s %s L%s %s Z" % (fmt(px - 30), fmt(py), fmt(px + 30), fmt(py), fmt(px), fmt(py + 70)),
               fill=cols[i % len(cols)], stroke="#ffffff", stroke_width=3, stroke_linejoin="round")


def balloon(s, x, y, r, col, edge):
    s.path("M%s %s Q%s %s %s %s" % (fmt(x), fmt(y + r * 1.2), fmt(x + 30), fmt(y + r * 2.4), fmt(x - 10),
                                    fmt(y + r * 3.6)), fill="none", stroke="#ffffff", stroke_width=3, opacity=0.8)
    s.ellipse(x, y, r, r * 1.2, fill=s.lin([(0, col), (1, edge)]))
    s.path("M%s %s L%s %s L%s %s Z" % (fmt(x - 10), fmt(y + r * 1.28), fmt(x + 10), fmt(y + r * 1.28), fmt(x),
                                       fmt(y + r * 1.16)), fill=edge)
    s.ellipse(x - r * 0.35, y - r * 0.45, r * 0.2, r * 0.32, fill="#ffffff", opacity=0.55,
              transform="rotate(25 %s %s)" % (fmt(x - r * 0.35), fmt(y - r * 0.45)))


def bokeh(s, spots):
    for x, y, r, col, op in spots:
        s.circle(x, y, r, fill=s.rad([(0, col, op), (0.7, col, op * 0.6), (1, col, 0)]))


def sparkles(s, pts, col="#ffffff"):
    for x, y, r in pts:
        s.path(round_star_d(x, y, r, r * 0.3, 4, -90), fill=col, opacity=0.9)


def hearts(s, pts, col, op=0.6):
    for x, y, r in pts:
        s.path(heart_d(x, y, r), fill=col, opacity=op)


def floor(s, y, top, bottom, boards=0, line="#ffffff"):
    s.rect(0, y, W, H - y, fill=s.lin([(0, top), (1, bottom)]))
    for i in range(1, boards):
        yy = y + (H - y) * (i / boards) ** 1.3
        s.line(0, yy, W, yy, stroke=line, stroke_width=4, opacity=0.35)


def rug(s, x, y, rx, ry, col, edge):
    s.ellipse(x, y, rx, ry, fill=col, stroke=edge, stroke_width=8)
    s.ellipse(x, y, rx * 0.8, ry * 0.75, fill="none", stroke="#ffffff", stroke_width=6, opacity=0.6)


def dots(s, x0, y0, x1, y1, step, r, col, op):
    y = y0
    row = 0
    while y < y1:
        x = x0 + (step / 2 if row % 2 else 0)
        while x < x1:
            s.circle(x, y, r, fill=col, opacity=op)
            x += step
        y += step * 0.87
        row += 1


def plant(s, x, y, k=1.0, pot=("#ffc39c", "#e8956a"), leaf="#8fd3a6"):
    for a in (-50, -25, 0, 25, 50):
        s.ellipse(x + a * 1.2 * k, y - 120 * k, 26 * k, 90 * k, fill=leaf,
                  transform="rotate(%s %s %s)" % (a * 0.7, fmt(x + a * 1.2 * k), fmt(y - 120 * k)))
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (fmt(x - 70 * k), fmt(y - 60 * k), fmt(x + 70 * k), fmt(y - 60 * k),
                                             fmt(x + 52 * k), fmt(y + 50 * k), fmt(x - 52 * k), fmt(y + 50 * k)),
           fill=s.lin([(0, pot[0]), (1, pot[1])]))
    s.rect(x - 78 * k, y - 74 * k, 156 * k, 26 * k, rx=10 * k, fill=pot[1])
