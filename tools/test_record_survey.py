#!/usr/bin/env python3
"""Tests of the per-record survey tool: the asset copy it plays and the tally it reads back."""
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layouts  # noqa: E402
import record_survey  # noqa: E402

HEADER = "model,level,block,faces,record,tiles,uncovered,won,stars\n"


class AssetCopy(unittest.TestCase):
    def test_the_layout_file_holds_the_one_record_and_the_rest_is_the_real_assets(self):
        record = layouts.build_records()[5]
        with tempfile.TemporaryDirectory() as scratch:
            folder = os.path.join(scratch, "copy")
            record_survey.assets_with(record, folder)
            with open(os.path.join(folder, "data", record_survey.LAYOUTS_FILE)) as f:
                written = json.load(f)["allFirstFloorTilePosList"]
            self.assertEqual(len(written), 1)
            self.assertEqual([(c["i"], c["j"]) for c in written[0]["firstFloorTileList"]], record["first"])
            self.assertEqual(written[0]["createTileType"], record["type"])
            for name in os.listdir(record_survey.ASSETS):
                self.assertTrue(os.path.exists(os.path.join(folder, name)), name)
            real = os.path.join(record_survey.ASSETS, "data", record_survey.LAYOUTS_FILE)
            with open(real) as f:
                self.assertGreater(len(json.load(f)["allFirstFloorTilePosList"]), 1, "the real file is left alone")


class Tally(unittest.TestCase):
    def test_only_the_careful_player_without_props_counts(self):
        rows = ("careful,57,1,10,1,45,20,1,3\ncareful,58,1,10,1,45,20,0,0\ncareful+props,58,1,10,1,45,20,1,3\n"
                "casual,58,1,10,1,45,20,0,0\ncareful,117,2,10,1,60,20,1,3\n")
        with tempfile.TemporaryDirectory() as scratch:
            path = os.path.join(scratch, "survey.csv")
            with open(path, "w") as f:
                f.write(HEADER + rows)
            self.assertEqual(record_survey.careful_rates(path), {1: (1, 2), 2: (1, 1)})


if __name__ == "__main__":
    unittest.main()
