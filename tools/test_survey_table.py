#!/usr/bin/env python3
"""Tests of the survey table tool: the interval at the edges and runs that add up."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import survey_table  # noqa: E402

HEADER = "model,level,block,faces,record,tiles,uncovered,won,stars\n"


class Interval(unittest.TestCase):
    def test_known_values_and_the_edges(self):
        # (won, played) -> the 95 % score interval in percent
        cases = {(0, 10): (0.0, 27.75), (10, 10): (72.25, 100.0), (50, 100): (40.38, 59.62),
                 (600, 600): (99.36, 100.0), (0, 0): (0.0, 0.0)}
        for (won, played), (low, high) in cases.items():
            with self.subTest(won=won, played=played):
                got = survey_table.wilson(won, played)
                self.assertAlmostEqual(got[0], low, places=2)
                self.assertAlmostEqual(got[1], high, places=2)


class Joining(unittest.TestCase):
    def test_two_runs_add_up_per_block_and_face_count(self):
        runs = [HEADER + "careful,57,1,10,3,45,20,1,3\ncareful,60,1,10,4,45,20,0,0\ncareful,1,1,3,4,30,12,1,3\n",
                HEADER + "careful,117,2,10,3,60,20,1,3\ncareful,58,1,10,3,45,20,1,3\n"]
        paths = []
        with tempfile.TemporaryDirectory() as folder:
            for n, text in enumerate(runs):
                paths.append(os.path.join(folder, "run%d.csv" % n))
                with open(paths[-1], "w") as f:
                    f.write(text)
            rows = survey_table.read(paths)
        ten = survey_table.tally(rows, lambda k: k == 10)
        self.assertEqual(ten[("careful", 1)], [2, 3])
        self.assertEqual(ten[("careful", 2)], [1, 1])
        self.assertIn("| 1 (2) | 100.0 % [20.7-100.0] (1) | 66.7 % [20.8-93.9] (3) |", survey_table.goal_table(rows))


if __name__ == "__main__":
    unittest.main()
