"""The replay tool's output and exit status."""

import os
import resource
import shutil
import signal
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image

BUILD = Path(os.environ["PAVILION_BUILD"])


class Replay(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def play(self, script, *options, tool=BUILD / "pavilion-replay", **run):
        (self.folder / "script").write_text(script)
        return subprocess.run([tool, *options, "script"], cwd=self.folder, capture_output=True, text=True, **run)

    def test_prints_events_takes_shots_and_measures(self):
        result = self.play("start MainScreen 0 # the menu\nwait 0.5\nshot a/b.png\nback\nexpect quit\n", "--stats")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, r"(?s)^0.000 scene MainScreen\n.*\n0.517 quit\n.*MainScreen +31 .*peak memory")
        with Image.open(self.folder / "a/b.png") as shot:
            self.assertEqual(shot.size, (768, 1024))

    def test_a_seed_tells_one_story(self):
        first, again, other = (self.play(f"seed {seed}\nstart LevelScreen 0\nmash 20").stdout for seed in (7, 7, 8))
        self.assertEqual(first, again)
        self.assertNotEqual(first, other)

    def test_failures_name_their_line(self):
        for script, status, line in [
            ("note a\nexpect note a\nexpect note a", 1, 3),
            ("note ab\nrefuse note a", 1, 2),
            ("\njump 1 2", 2, 2),
            ("tap 1", 2, 1),
            ("tap 1 2 3", 2, 1),
            ("wait nan", 2, 1),
            ("rub 1 2 0.5", 2, 1),
            ("wait 1\nseed 2", 2, 2),
            ("start Nowhere 1", 2, 1),
        ]:
            result = self.play(script)
            self.assertEqual(result.returncode, status, script)
            self.assertTrue(result.stderr.startswith(f"script:{line}: "), result.stderr)

    def test_a_shot_that_cannot_be_written_fails_and_leaves_no_part_behind(self):
        def small_files():
            # As a full disk would, the write stops part of the way into the picture.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (4096, resource.RLIM_INFINITY))

        for target, error, run in [
            ("/dev/full", "No space left on device", {}),
            ("script/a.png", "Not a directory", {}),  # its folder cannot be made
            ("a/b.png", "File too large", {"preexec_fn": small_files}),
        ]:
            result = self.play(f"start MainScreen 0\nshot {target}\nnote after", **run)
            self.assertEqual(result.returncode, 1, target)
            self.assertEqual(result.stderr, f"script:2: cannot write {target}: {error}\n")
            self.assertIn("note after", result.stdout)
        self.assertFalse((self.folder / "a/b.png").exists())
        self.assertTrue(Path("/dev/full").is_char_device())

    def test_a_missing_asset_fails_the_run_but_the_game_goes_on(self):
        tool = shutil.copy(BUILD / "pavilion-replay", self.folder)
        shutil.copytree(BUILD / "assets", self.folder / "assets", copy_function=os.symlink)
        (self.folder / "assets/MS_Char.png").unlink()
        result = self.play("wait 1\nwait 9", tool=tool)
        self.assertEqual(result.returncode, 1)
        self.assertIn("script:2: missing MS_Char.png", result.stderr)
        self.assertIn("sound pavilion-day-out.mp3", result.stdout)


if __name__ == "__main__":
    unittest.main()
