#!/usr/bin/env python3
"""Tests of the layout tool's checks: each fault on a small board, and the authored set."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layouts  # noqa: E402
from layout_sim import generate, hidden_under, uncovered_count  # noqa: E402


def record(first, rule=0, special=False, upper=([], [], [])):
    return {"name": "test", "special": special, "type": rule, "first": first, "upper": [list(u) for u in upper]}


def problems(rec):
    return layouts.record_problems(rec, {f: generate(rec, f) for f in layouts.FLOORS})


def block(rows, columns, row0=4, col0=3):
    return [(row0 + 2 * r, col0 + 2 * c) for r in range(rows) for c in range(columns)]


class HiddenUnder(unittest.TestCase):
    def test_a_tile_two_floors_up_over_a_tile_it_does_not_rest_on(self):
        # floor 2 on the left tile only; floor 3 over the gap reaches the right tile
        tiles = [(1, 10, 8), (1, 10, 10), (2, 10, 7), (3, 10, 9)]
        self.assertEqual(hidden_under(tiles), [(0, 3), (1, 3)])

    def test_a_tile_held_down_by_the_floor_between_is_fine(self):
        tiles = [(1, 10, 8), (1, 10, 10), (2, 10, 9), (3, 10, 9)]
        self.assertEqual(hidden_under(tiles), [])

    def test_the_tool_refuses_such_a_record(self):
        # stacks of uneven height: the balancing tile lands two floors over a short stack
        towers = record(block(4, 4, 7, 6), special=True,
                        upper=(block(4, 4, 7, 6), block(4, 4, 7, 6)[:8], []))
        self.assertTrue(any("half under" in p for p in problems(towers)), problems(towers))


class BoardSize(unittest.TestCase):
    def test_fewer_than_thirty_tiles_at_two_floors_is_refused(self):
        small = record(block(3, 4), rule=0)  # 12 + 6 on floor 2
        self.assertTrue(any("2 floors: 18 tiles" in p for p in problems(small)), problems(small))

    def test_a_pyramid_closing_to_its_top_is_refused(self):
        pyramid = record(block(5, 5), rule=0)
        self.assertLess(uncovered_count(generate(pyramid, 5)), layouts.FEWEST_UNCOVERED)
        self.assertTrue(any("5 floors: 3 uncovered" in p for p in problems(pyramid)), problems(pyramid))


class AuthoredSet(unittest.TestCase):
    def test_every_record_passes_at_every_floor_count(self):
        for n, rec in enumerate(layouts.build_records(), 1):
            with self.subTest(record=n, name=rec["name"]):
                self.assertEqual(problems(rec), [])


if __name__ == "__main__":
    unittest.main()
