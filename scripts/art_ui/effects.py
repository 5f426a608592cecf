"""Particle sprites: sparkle star, soft glow, confetti pieces (world sprites)."""

from svglib import Svg, heart_d, round_star_d, save


def fx(res, s, use):
    save("Sprites/Effects/" + res, s, use, world=True)


def make():
    s = Svg(100, 100)
    s.circle(50, 50, 40, fill=s.rad([(0, "#ffffff", 0.8), (0.5, "#ffe3ee", 0.35), (1, "#ffe3ee", 0)]))
    s.path(round_star_d(50, 50, 48, 9, 4, -90), fill="#ffffff")
    s.path(round_star_d(50, 50, 24, 6, 4, -45), fill="#ffffff", opacity=0.8)
    s.circle(50, 50, 7, fill="#fff6d6")
    fx("Sparkle", s, "sparkle star particle (white, tintable)")

    s = Svg(256, 256)
    s.circle(128, 128, 128, fill=s.rad([(0, "#ffffff", 0.9), (0.4, "#ffffff", 0.45), (1, "#ffffff", 0)]))
    fx("Glow", s, "soft round glow (white, tintable; additive or alpha)")

    pieces = (
        ("ConfettiRibbon", "#f58aae", "#c9577f"),
        ("ConfettiCircle", "#93d8b8", "#5fae8c"),
        ("ConfettiStar", "#ffd66e", "#d48a1e"),
        ("ConfettiHeart", "#f7a3c0", "#d9457a"),
        ("ConfettiSquare", "#a6cff2", "#6fa5d6"),
        ("ConfettiDiamond", "#c9b5f2", "#8d70c8"),
    )
    for name, fill, edge in pieces:
        s = Svg(48, 48)
        kw = dict(fill=fill, stroke=edge, stroke_width=2.5, stroke_linejoin="round")
        if name == "ConfettiRibbon":
            s.path("M6 30 Q14 12 24 24 Q34 36 42 18", fill="none", stroke=edge, stroke_width=10, stroke_linecap="round")
            s.path("M6 30 Q14 12 24 24 Q34 36 42 18", fill="none", stroke=fill, stroke_width=6, stroke_linecap="round")
        elif name == "ConfettiCircle":
            s.circle(24, 24, 16, **kw)
        elif name == "ConfettiStar":
            s.path(round_star_d(24, 26, 21, 10), **kw)
        elif name == "ConfettiHeart":
            s.path(heart_d(24, 22, 13), **kw)
        elif name == "ConfettiSquare":
            s.rect(10, 12, 28, 24, rx=4, transform="rotate(15 24 24)", **kw)
        else:
            s.path("M24 4 L40 24 L24 44 L8 24 Z", **kw)
        s.ellipse(18, 18, 5, 3, fill="#ffffff", opacity=0.6)
        fx(name, s, "confetti piece for the check-out and completion bursts")
