"""128 px icons: the five phases, the setting toggles and the camera."""

import glyphs as G
from svglib import Svg, gloss, heart_d, round_star_d, save

S = 128


def skin_care():
    s = Svg(S, S)
    s.rect(22, 60, 84, 56, rx=18, fill=s.lin([(0, "#ffffff"), (1, "#eaf7f1")]), stroke="#5fae8c", stroke_width=5)
    s.rect(16, 44, 96, 24, rx=10, fill=s.lin([(0, "#a9e8cb"), (1, "#6fcaa2")]), stroke="#4a9c7a", stroke_width=5)
    gloss(s, 24, 47, 80, 8, 4, 0.6)
    s.path(heart_d(64, 86, 13), fill="#f3b3c8")
    s.path("M64 6 C74 20 82 28 82 36 C82 46 74 52 64 52 C54 52 46 46 46 36 C46 28 54 20 64 6 Z",
           fill=s.lin([(0, "#d8eeff"), (1, "#8cc4f0")]), stroke="#5d98cc", stroke_width=4, transform="translate(22 -2) scale(0.7)")
    save("Sprites/Icons/IconSkinCare", s, "phase icon: skin care")


def make_up():
    s = Svg(S, S)
    s.open("rotate(28 64 64)")
    s.path("M48 50 L48 30 Q48 10 66 6 Q80 4 80 18 L80 50 Z", fill=s.lin([(0, "#f58aae"), (1, "#d9457a")], 0, 0, 1, 0),
           stroke="#a8345f", stroke_width=5, stroke_linejoin="round")
    s.rect(42, 48, 44, 22, rx=5, fill=s.lin([(0, "#fff0b8"), (1, "#f2b941")], 0, 0, 1, 0), stroke="#c88a1e",
           stroke_width=5)
    s.rect(38, 68, 52, 52, rx=9, fill=s.lin([(0, "#b9a0e6"), (1, "#7f63bf")], 0, 0, 1, 0), stroke="#5b4070",
           stroke_width=5)
    s.rect(46, 74, 8, 38, rx=4, fill="#ffffff", opacity=0.35)
    s.close()
    save("Sprites/Icons/IconMakeUp", s, "phase icon: make-up")


def dress_up():
    s = Svg(S, S)
    d = ("M50 12 L56 12 Q64 22 72 12 L78 12 L80 40 Q84 52 92 62 L112 112 Q64 124 16 112 "
         "L36 62 Q44 52 48 40 Z")
    s.path(d, fill=s.lin([(0, "#f9b9cf"), (1, "#e06e98")]), stroke="#b8446f", stroke_width=5, stroke_linejoin="round")
    s.path("M47 44 Q64 52 81 44 L84 54 Q64 62 44 54 Z", fill="#ffffff", opacity=0.7)
    s.path("M36 100 Q64 108 92 100", fill="none", stroke="#ffffff", stroke_width=4, opacity=0.5, stroke_linecap="round")
    s.path("M54 22 L58 42", stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.5)
    save("Sprites/Icons/IconDressUp", s, "phase icon: dress-up")


def accessories():
    s = Svg(S, S)
    fill = s.lin([(0, "#d3c1f5"), (1, "#9b7fdb")])
    for d in ("M64 62 C44 30 10 34 14 62 C10 90 44 94 64 62 Z", "M64 62 C84 30 118 34 114 62 C118 90 84 94 64 62 Z"):
        s.path(d, fill=fill, stroke="#6f53b0", stroke_width=5, stroke_linejoin="round")
    s.path("M56 66 L40 112 L54 104 L60 116 L64 70 Z", fill="#9b7fdb", stroke="#6f53b0", stroke_width=5,
           stroke_linejoin="round")
    s.path("M72 66 L88 112 L74 104 L68 116 L64 70 Z", fill="#9b7fdb", stroke="#6f53b0", stroke_width=5,
           stroke_linejoin="round")
    s.rect(52, 48, 24, 28, rx=10, fill="#c9b5f2", stroke="#6f53b0", stroke_width=5)
    s.ellipse(34, 52, 10, 6, fill="#ffffff", opacity=0.6)
    s.ellipse(94, 52, 10, 6, fill="#ffffff", opacity=0.6)
    save("Sprites/Icons/IconAccessories", s, "phase icon: accessories")


def end_game():
    s = Svg(S, S)
    gold = s.lin([(0, "#ffe89a"), (1, "#f2a92b")])
    s.path("M30 26 C6 26 10 62 40 62", fill="none", stroke="#d48a1e", stroke_width=9, stroke_linecap="round")
    s.path("M98 26 C122 26 118 62 88 62", fill="none", stroke="#d48a1e", stroke_width=9, stroke_linecap="round")
    s.path("M28 16 L100 16 L100 40 Q100 78 64 82 Q28 78 28 40 Z", fill=gold, stroke="#c07a18", stroke_width=5,
           stroke_linejoin="round")
    s.rect(56, 80, 16, 16, fill="#f2a92b", stroke="#c07a18", stroke_width=5)
    s.rect(36, 96, 56, 20, rx=6, fill=s.lin([(0, "#b9a0e6"), (1, "#8d70c8")]), stroke="#5b4070", stroke_width=5)
    s.path(round_star_d(64, 44, 20, 9), fill="#ffffff", stroke="#ffffff", stroke_width=2, stroke_linejoin="round")
    save("Sprites/Icons/IconEndGame", s, "phase icon: end game (photo and check-out)")


ON = "#7a5a8c"
OFF = "#b3a9c2"


def toggles():
    pairs = (
        ("Music", lambda s, c: G.note(s, 64, 66, 96, c)),
        ("Sound", lambda s, c: (G.speaker(s, 50, 64, 96, c), G.waves(s, 58, 64, 96, c)) if c == ON else
         G.speaker(s, 54, 64, 96, c)),
        ("Vibrate", lambda s, c: (G.phone(s, 64, 64, 100, c, "#ffffff"), G.buzz(s, 64, 64, 100, c))),
    )
    for name, draw in pairs:
        for state in ("On", "Off"):
            s = Svg(S, S)
            col = ON if state == "On" else OFF
            draw(s, col)
            if state == "Off":
                G.slash(s, 64, 64, 104, "#e0748f", "#ffffff")
            save("Sprites/Icons/Icon%s%s" % (name, state), s, "settings icon: %s %s" % (name.lower(), state.lower()))


def camera():
    s = Svg(S, S)
    s.rect(44, 22, 40, 20, rx=7, fill="#8cc4f0", stroke="#4f86b8", stroke_width=5)
    s.rect(10, 34, 108, 76, rx=20, fill=s.lin([(0, "#d8eeff"), (1, "#8cc4f0")]), stroke="#4f86b8", stroke_width=5)
    s.circle(64, 72, 30, fill="#ffffff", stroke="#4f86b8", stroke_width=5)
    s.circle(64, 72, 18, fill=s.lin([(0, "#9a7fd4"), (1, "#5b4070")]))
    s.circle(58, 66, 6, fill="#ffffff", opacity=0.8)
    s.circle(100, 50, 6, fill="#f3b3c8")
    save("Sprites/Icons/IconCamera", s, "photo / camera icon")


def make():
    skin_care()
    make_up()
    dress_up()
    accessories()
    end_game()
    toggles()
    camera()
