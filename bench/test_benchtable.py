#!/usr/bin/env python3
"""Checks the benchmark table's statistics and verdicts on small fixtures of pairs."""

import os
import tempfile
import unittest

import benchtable


def samples(text):
    handle, path = tempfile.mkstemp(suffix=".pairs")
    with os.fdopen(handle, "w") as out:
        out.write(text)
    return path


class BenchTableTest(unittest.TestCase):
    def setUp(self):
        self.paths = []

    def tearDown(self):
        for path in self.paths:
            os.remove(path)

    def pairs(self, text):
        path = samples(text)
        self.paths.append(path)
        return path

    def test_failed_runs_are_counted_not_used(self):
        pairs, failed = benchtable.read_pairs(self.pairs("2 1\nfail 1\n3 -\n\n4 fail\n- 2\n"))
        self.assertEqual(pairs, [(2.0, 1.0), (3.0, None)])
        self.assertEqual(failed, 3)

    def test_verdict_is_the_ratio_of_the_medians_not_the_median_of_ratios(self):
        # Per-pair ratios 3, 1, 1.5 (median 1.5); medians 3 / 1 = 3: the verdict reads the 3.
        line = benchtable.row("start", "ratio", 2, "s",
                              benchtable.read_pairs(self.pairs("3 1\n1 1\n3 2\n"))[0], 0)
        self.assertIn("3.00x", line)
        self.assertIn("missed by 1.00x (50%)", line)
        self.assertIn("pairs 1.00x..3.00x", line)

    def test_verdicts_of_each_kind_at_and_past_the_goal(self):
        cases = [
            ("ratio", 2, 2.0, "s", "met"),
            ("ratio", 0.1, 0.25, "cores", "missed by 0.15x (2x the goal)"),
            ("ratio", 2, 2.5, "s", "missed by 0.50x (25%)"),
            ("below", 64, 70.25, "MiB", "missed by 6.25 MiB"),
            ("below", 64, 64.0, "MiB", "met"),
            ("at_most", 20, 20.0, "ms", "met"),
            ("at_most", 0, 3, "count", "missed by 3"),
            ("at_least", 20, 12.5, "x", "missed by 7.50x (38%)"),
            ("at_least", 20, 20.0, "x", "met"),
            ("info", 0, 5.0, "ms", "-"),
        ]
        for kind, goal, value, unit, expected in cases:
            with self.subTest(kind=kind, value=value):
                self.assertEqual(benchtable.verdict(kind, goal, value, unit), expected)

    def test_a_difference_row_shows_the_difference_and_its_spread(self):
        pairs = benchtable.read_pairs(self.pairs("200 100\n190 100\n230 110\n"))[0]
        line = benchtable.row("memory", "below", 64, "MiB", pairs, 1)
        self.assertIn("+100.0", line)
        self.assertIn("missed by 36.0 MiB", line)
        self.assertIn("pairs 90.00..120.00; 1 failed", line)

    def test_a_row_without_a_floor_spreads_the_games_own_figures_in_its_unit(self):
        pairs = benchtable.read_pairs(self.pairs("804 -\n1217 -\n1018 -\n"))[0]
        line = benchtable.row("slow frames", "at_most", 0, "count", pairs, 0)
        self.assertIn("missed by 1018", line)
        self.assertIn("game 804..1217", line)

    def test_a_row_without_runs_says_so(self):
        line = benchtable.row("idle", "ratio", 0.1, "cores", [], 5)
        self.assertIn("no figures", line)
        self.assertIn("no run finished; 5 failed", line)

    def test_the_table_keeps_headings_and_aligns_rows(self):
        rows = self.pairs("# heading line\nidle\tratio\t0.1\tcores\t%s\nspeed\tat_least\t20\tx\t%s\n"
                          % (self.pairs("0.02 0.3\n0.03 0.3\n"), self.pairs("31 400\n29 380\n")))
        lines = benchtable.table(rows).splitlines()
        self.assertEqual(lines[0], "heading line")
        self.assertTrue(lines[1].startswith("measure"))
        self.assertTrue(lines[2].startswith("idle"))
        self.assertIn("met", lines[2])
        self.assertEqual(lines[2].index("met"), lines[3].index("met"))
        self.assertEqual(lines[1].index("verdict"), lines[2].index("met"))


if __name__ == "__main__":
    unittest.main()
