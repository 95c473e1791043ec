"""The sound bake, on small tables of its own."""

import sys
import tempfile
import unittest
from array import array
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/bake"))

import sound
from asset import BakeError, run

TUNE = "X:1\nT:Ding\nM:4/4\nL:1/4\nK:C\nc e g z | c4 |\n"


class SoundBake(unittest.TestCase):
    def setUp(self):
        self.sources = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.sources / "sound").mkdir()

    def read(self, table, tune=TUNE):
        (self.sources / sound.TABLE).write_text(table)
        (self.sources / "sound/ding.abc").write_text(tune)
        self.faults = []
        return list(sound.assets(self.sources, lambda origin, error: self.faults.append(f"{origin}: {error}")))

    def bake(self, table, tune=TUNE):
        """The decoded left channel of the table's one sound."""
        (asset,) = self.read(table, tune)
        asset.make(self.sources / asset.name)
        decoded = array("h", run("lame", "--quiet", "--decode", "-t", self.sources / asset.name, "-"))
        return [sample / 32768 for sample in decoded[::2]]

    def test_a_loop_is_exactly_its_length_and_joins_up(self):
        samples = self.bake("[hum.mp3] 0.5s loop\n0 0 synth 0.6 sine 440 fade t 0.1 0.6 0.1")
        self.assertEqual(len(samples), sound.RATE // 2)
        for turn in (samples[:200], samples[-200:]):
            self.assertAlmostEqual(sound.peak(turn), sound.peak(samples), delta=0.01)
        self.assertAlmostEqual(samples[0], samples[-1], delta=0.015)

    def test_an_effect_starts_at_once_ends_softly_and_is_levelled(self):
        tone = self.bake("[tone.mp3] 0.5s\n0.2 -30 synth 2 sine 900")
        self.assertGreater(sound.peak(tone[:200]), 0.1)
        self.assertLess(sound.peak(tone[-20:]), 0.005)
        self.assertAlmostEqual(sound.peak(tone), sound.factor(sound.LOUDNESS + 3), delta=0.01)
        self.assertLess(sound.peak(self.bake("[tap.mp3] 0.3s\n0 0 synth 0.004 sine 900")), sound.factor(-3))

    def test_chance_falls_the_same_way_at_every_bake(self):
        table = "[rain.mp3] 0.5s\n0..0.4~4 0 synth 0.05 whitenoise\n0 0 ding.abc"
        self.assertTrue(self.bake(table) == self.bake(table))

    def test_a_recipe_follows_the_parts_and_tunes_it_uses_and_no_others(self):
        table = "[spare]\n0 0 synth 1 sine 100\n[part]\n0 0 ding.abc speed 2\n[a.mp3] 1s\n0 0 part"
        recipe = self.read(table)[0].recipe
        self.assertEqual(self.read(table.replace("100", "200"))[0].recipe, recipe)
        self.assertNotEqual(self.read(table.replace("speed 2", "speed 3"))[0].recipe, recipe)
        self.assertNotEqual(self.read(table, TUNE.replace("c4", "d4"))[0].recipe, recipe)

    def test_a_faulty_line_is_reported_where_it_stands(self):
        for table, where in [
            ("0 0 synth 1", ":1: "),
            ("[a.mp3]\n0 0 synth 1", ":1: a.mp3"),
            ("[a.mp3] 1s lop\n0 0 synth 1", ":1: a.mp3"),
            ("[a.mp3] 1s\n0 0 synth 1\n[a.mp3] 1s", ":3: a.mp3"),
            ("[a.mp3] 1s\n0 synth 1", ":2: a.mp3"),
            ("[a.mp3] 1s\n0..1/0 0 synth 1", ":2: a.mp3"),
            ("[a.mp3] 1s\n0 0 missing.abc", ":2: a.mp3"),
            ("[a.mp3] 1s\n0 0 a.mp3", ":2: a.mp3"),
        ]:
            with self.subTest(table):
                self.assertEqual(self.read(table), [])
                self.assertEqual(len(self.faults), 1)
                self.assertIn(sound.TABLE + where, self.faults[0])

    def test_a_short_bar_is_refused(self):
        with self.assertRaisesRegex(BakeError, "ding.abc"):
            self.bake("[a.mp3] 1s\n0 0 ding.abc", TUNE + "c3 | c4 |\n")


if __name__ == "__main__":
    unittest.main()
