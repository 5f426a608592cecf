#!/usr/bin/env python3
"""The benchmark table of bench/run_all.sh: medians of paired samples, their spread and a
verdict from the ratio (or difference) of the medians against the row's goal.

    benchtable.py ROWS     prints the table of the rows file

A rows file has one tab-separated row a line: LABEL, KIND, GOAL, UNIT, SAMPLES. SAMPLES is a file
of pairs, one a line, "GAME FLOOR" (the floor "-" when the row has none; "fail", or anything
else that is not a number, for a run that did not finish). KIND says what the goal bounds:
    ratio     the game's median over the floor's, at most GOAL (x)
    below     the game's median minus the floor's, at most GOAL (in UNIT)
    at_most   the game's median itself, at most GOAL (in UNIT)
    at_least  the game's median itself, at least GOAL (in UNIT)
    info      no goal: the figures only
A line "# TEXT" prints TEXT as it stands (headings, notes).
"""

import statistics
import sys

COLUMNS = "{:<50} {:>9} {:>9} {:>8} {:>8}  {:<31} {}"


def read_pairs(path):
    """Pairs of (game, floor) figures; floor None when the row has none. Failed runs counted."""
    pairs, failed = [], 0
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            fields = line.split()
            if not fields:
                continue
            try:
                floor = None if len(fields) < 2 or fields[1] == "-" else float(fields[1])
                pairs.append((float(fields[0]), floor))
            except ValueError:  # "fail", or a figure a log did not have
                failed += 1
    return pairs, failed


def figure(value, unit):
    if value is None:
        return "-"
    if unit == "x":
        return f"{value:.2f}x"
    if unit == "%":
        return f"{value:.1f}%"
    if unit == "count":
        return f"{value:.0f}"
    digits = 0 if abs(value) >= 1000 else 1 if abs(value) >= 10 else 2 if abs(value) >= 1 else 3
    return f"{value:.{digits}f}"


def compare(kind, game, floor):
    """The row's figure from the game's and the floor's: a ratio or a difference."""
    if kind == "below":
        return None if floor is None else game - floor
    if floor is None or floor == 0:
        return None
    return game / floor


def verdict(kind, goal, value, unit):
    """'met', 'missed by ...' or '-' for a row without a goal or without figures."""
    if kind == "info" or value is None:
        return "-"
    if kind in ("ratio", "below", "at_most"):
        missed = value - goal
        met = value <= goal
    else:
        missed = goal - value
        met = value >= goal
    if met:
        return "met"
    if kind == "ratio" or (kind == "at_least" and unit == "x"):
        if goal < 1:  # a fraction of the floor: how many times the goal it is
            return f"missed by {missed:.2f}x ({value / goal:.0f}x the goal)"
        return f"missed by {missed:.2f}x ({missed / goal * 100:.0f}%)"
    if unit == "count":
        return f"missed by {missed:.0f}"
    return f"missed by {figure(missed, unit)} {unit}".rstrip()


def goal_text(kind, goal, unit):
    if kind == "info":
        return "-"
    suffix = "x" if kind == "ratio" or unit == "x" else ""
    sign = {"ratio": "<= ", "below": "<= +", "at_most": "<= ", "at_least": ">= "}[kind]
    return f"{sign}{goal:g}{suffix}"


def spread(kind, pairs, failed, unit=""):
    """Min-max of the per-pair ratio (or difference), else of the game's own figure."""
    paired = kind in ("ratio", "below", "info")
    per_pair = [compare(kind, g, f) for g, f in pairs] if paired else []
    per_pair = [v for v in per_pair if v is not None]
    note = f"; {failed} failed" if failed else ""
    if per_pair:
        text = "" if kind == "below" else "x"
        return f"pairs {min(per_pair):.2f}{text}..{max(per_pair):.2f}{text}{note}"
    games = [g for g, _ in pairs]
    if not games:
        return f"no run finished{note}"
    return f"game {figure(min(games), unit)}..{figure(max(games), unit)}{note}"


def row(label, kind, goal, unit, pairs, failed):
    if not pairs:
        return COLUMNS.format(label, "-", "-", "-", goal_text(kind, goal, unit), "no figures",
                              spread(kind, pairs, failed)).rstrip()
    game = statistics.median(g for g, _ in pairs)
    floors = [f for _, f in pairs if f is not None]
    floor = statistics.median(floors) if floors else None
    value = compare(kind, game, floor)
    judged = game if kind in ("at_most", "at_least") else value
    if kind == "below":
        shown = "-" if value is None else f"{value:+.1f}"
    else:
        shown = figure(value, "x")
    return COLUMNS.format(label, figure(game, unit), figure(floor, unit), shown,
                          goal_text(kind, goal, unit), verdict(kind, goal, judged, unit),
                          spread(kind, pairs, failed, unit)).rstrip()


HEADER = COLUMNS.format("measure", "game", "floor", "ratio", "goal", "verdict",
                        "spread (min..max)").rstrip()


def table(rows_path):
    """The rows file as the table: its headings, the column names above the first row."""
    out = []
    with open(rows_path, encoding="utf-8") as rows:
        for line in rows:
            line = line.rstrip("\n")
            if not line:
                continue
            if line.startswith("#"):
                out.append(line[1:].strip())
                continue
            if HEADER not in out:
                out.append(HEADER)
            label, kind, goal, unit, samples = line.split("\t")
            pairs, failed = read_pairs(samples)
            out.append(row(label, kind, float(goal), unit, pairs, failed))
    return "\n".join(out)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    print(table(sys.argv[1]))
