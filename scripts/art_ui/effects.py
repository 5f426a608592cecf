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

    sparkles()
    spray_target()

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


def sparkles():
    """The bright pieces of the sparkle burst and the pops: coloured in the drawing (the
    emitters tint them white), outlined a shade darker so they read on pale skin."""
    s = Svg(120, 120)
    s.circle(60, 60, 34, fill=s.rad([(0, "#fff3b0", 0.9), (0.55, "#ffd66e", 0.35), (1, "#ffd66e", 0)]))
    s.path(round_star_d(60, 60, 56, 13, 4, -90), fill=s.lin([(0, "#fff7c9"), (1, "#ffc34d")]),
           stroke="#e29a2a", stroke_width=3, stroke_linejoin="round")
    s.path(round_star_d(60, 60, 30, 8, 4, -90), fill="#ffffff", opacity=0.9)
    s.circle(60, 60, 6, fill="#ffffff")
    fx("SparkleStar", s, "gold four-point star of the sparkle burst (coloured, outlined)")

    s = Svg(80, 80)
    s.circle(40, 40, 30, fill=s.rad([(0, "#ffffff", 0.9), (0.5, "#ffc9dc", 0.45), (1, "#ffc9dc", 0)]))
    s.path(round_star_d(40, 40, 36, 7, 4, -90), fill="#ffffff", stroke="#f08fb3", stroke_width=2.5,
           stroke_linejoin="round")
    fx("SparkleTwinkle", s, "small white-and-pink twinkle around a sparkle burst")

    s = Svg(48, 48)
    s.path(round_star_d(24, 24, 21, 10, 5, -90), fill="#fff4f8", stroke="#ee7aa0", stroke_width=3,
           stroke_linejoin="round")
    s.circle(24, 24, 5, fill="#ffffff")
    fx("PopDrop", s, "little white burst of an acne pop")

    s = Svg(120, 120)
    s.circle(60, 60, 50, fill="none", stroke="#ffffff", stroke_width=9)
    s.circle(60, 60, 50, fill="none", stroke="#ee7aa0", stroke_width=5)
    fx("PopRing", s, "ring that widens where a spot pops or cream lands")

    s = Svg(48, 48)
    s.path("M24 6 Q36 22 36 30 Q36 42 24 42 Q12 42 12 30 Q12 22 24 6 Z", fill=s.lin([(0, "#ffffff"), (1, "#fdf1e4")]),
           stroke="#e8cdb5", stroke_width=2.5, stroke_linejoin="round")
    s.ellipse(19, 28, 3.5, 5, fill="#ffffff", opacity=0.9)
    fx("CreamDrop", s, "drop of cream flung from a dab")


def spray_target():
    """Where the perfume wants to go: a soft rose glow in a white-and-rose ring with four little
    twinkles on it, drawn bold enough to read over hair as well as skin (the step pulses it)."""
    s = Svg(96, 96)
    s.circle(48, 48, 36, fill=s.rad([(0, "#ffffff", 0.5), (0.6, "#ffc9dc", 0.35), (1, "#ffc9dc", 0)]))
    s.circle(48, 48, 31, fill="none", stroke="#ffffff", stroke_width=7)
    s.circle(48, 48, 31, fill="none", stroke="#ee7aa0", stroke_width=3.5)
    for x, y, r in ((48, 17, 11), (79, 48, 8), (48, 79, 11), (17, 48, 8)):
        s.path(round_star_d(x, y, r, r * 0.3, 4, -90), fill="#ffffff", stroke="#e29a2a", stroke_width=1.5,
               stroke_linejoin="round")
    fx("SprayTarget", s, "pulsing ring that marks where the perfume should be sprayed")
