"""The shared library under a real JVM that checks every JNI call."""

import os
import re
import subprocess
import tempfile
import unittest
from pathlib import Path

BUILD = Path(os.environ["PAVILION_BUILD"])
SOURCES = Path(__file__).resolve().parent / "java"


class JavaHost(unittest.TestCase):
    def run_host(self, host, data, *arguments, activity=()):
        """Compiles the hosts into a fresh folder and runs one of them, with the game's data in `data` or there."""
        folder = self.enterContext(tempfile.TemporaryDirectory())
        subprocess.run(["javac", "-d", folder, *SOURCES.glob("*.java"), *activity], check=True)
        java = ["java", "-Xcheck:jni", f"-Djava.library.path={BUILD}", "-cp", folder]
        recording = Path(folder, "sound.raw")
        result = subprocess.run(
            [*java, f"com.fernhollow.PavilionDayOut.{host}", BUILD / "assets", data or folder, *arguments],
            env={**os.environ, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": recording},
            capture_output=True,
            text=True,
        )
        return folder, recording, result

    def play(self, *activity):
        """The calls that the activity received."""
        folder, recording, result = self.run_host("TestHost", None, activity=activity)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stderr.count("debug [main] startHook\n"), 1)
        self.assertNotIn("warning", (result.stdout + result.stderr).lower())
        self.assertIn("scaleRate", Path(folder, "preferences.plist").read_text())
        sound = recording.read_bytes()
        self.assertTrue(any(sound))
        self.assertFalse(any(sound[-40000:]), "the music plays on after the end")
        return result.stdout.strip()

    def test_an_obliging_activity_gets_every_call(self):
        calls = self.play(SOURCES / "obliging/AppActivity.java")
        self.assertEqual(calls, "cacheInterstitial | showMore ApplovinInterstitial cacheInterstitial")

    def test_the_game_plays_on_when_methods_are_missing_or_throw(self):
        self.assertEqual(self.play(SOURCES / "awkward/AppActivity.java"), "| showMore ApplovinInterstitial")

    def test_the_game_plays_on_without_an_activity(self):
        self.assertEqual(self.play(), "|")

    def keep(self, data, *calls):
        """What each call to the preferences gave, and the log."""
        _, _, result = self.run_host("PreferenceHost", data, *calls)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertNotIn("WARNING", result.stdout + result.stderr, "a slip in a JNI call")
        return dict(line.split(": ", 1) for line in result.stdout.splitlines()), result.stderr

    def test_a_value_that_was_set_is_on_the_disk_when_the_process_is_halted(self):
        data = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.keep(data, "AllowApplovin=true", "scaleRate=0.25", "halt")
        stored = Path(data, "preferences.plist").read_text()
        self.assertRegex(stored, r"<key>AllowApplovin</key>\s*<true\s*/>")
        self.assertRegex(stored, r"<key>scaleRate</key>\s*<real>0.25</real>")
        self.assertEqual(sorted(file.name for file in data.iterdir()), ["preferences.plist", "preferences.plist.lock"],
                         "a draft is left")

    def test_a_pause_waits_for_what_the_game_wrote(self):
        data = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.keep(data, "pause", "halt")
        self.assertRegex(Path(data, "preferences.plist").read_text(), r"<key>rectads</key>\s*<false\s*/>")

    def test_a_value_that_cannot_be_written_is_refused_but_kept_for_the_run(self):
        plain = Path(self.enterContext(tempfile.TemporaryDirectory()), "plain")
        plain.write_text("")
        answers, log = self.keep(plain / "data", "AllowApplovin=true", "AllowApplovin")
        self.assertRegex(answers["AllowApplovin=true"], r"^java\.io\.UncheckedIOException: .*could not be written")
        self.assertEqual(answers["AllowApplovin"], "true")
        self.assertIn("cannot be written", log)

    def test_stored_values_out_of_the_hosts_ranges_read_as_missing(self):
        data = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for rate in ["nan", "inf", "-5", "1e30", "0"]:
            with self.subTest(rate):
                Path(data, "preferences.plist").write_text(
                    "<plist><dict><key>AllowApplovin</key><true/><key>viewScale</key><real>1</real>"
                    f"<key>scaleRate</key><real>{rate}</real><key>fromElsewhere</key><real>7</real></dict></plist>"
                )
                answers, log = self.keep(data, "scaleRate", "viewScale", "AllowApplovin", "rectads=true")
                self.assertEqual(
                    answers, {"scaleRate": "0.0", "viewScale": "false", "AllowApplovin": "true", "rectads=true": "set"}
                )
                self.assertIn("<key>fromElsewhere</key>", Path(data, "preferences.plist").read_text())
                dropped = re.findall(r"warning \[preferences\].*", log)
                self.assertEqual(len(dropped), 2, log)
                self.assertIn('"viewScale"', dropped[0] + dropped[1])
                self.assertIn('"scaleRate"', dropped[0] + dropped[1])

    def test_only_the_entry_points_are_exported(self):
        listing = ["nm", "--dynamic", "--defined-only", "--just-symbols", BUILD / "libpaviliondayout.so"]
        symbols = subprocess.check_output(listing, text=True).split()
        self.assertEqual([name for name in symbols if not name.startswith("Java_com_fernhollow_")], ["JNI_OnLoad"])


if __name__ == "__main__":
    unittest.main()
