"""The shared library under a real JVM that checks every JNI call."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

BUILD = Path(os.environ["PAVILION_BUILD"])
SOURCES = Path(__file__).resolve().parent / "java"


class JavaHost(unittest.TestCase):
    def play(self, *activity):
        """The calls that the activity received."""
        folder = self.enterContext(tempfile.TemporaryDirectory())
        subprocess.run(["javac", "-d", folder, *SOURCES.glob("*.java"), *activity], check=True)
        java = ["java", "-Xcheck:jni", f"-Djava.library.path={BUILD}", "-cp", folder]
        recording = Path(folder, "sound.raw")
        result = subprocess.run(
            [*java, "com.fernhollow.PavilionDayOut.TestHost", BUILD / "assets", folder],
            env={**os.environ, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": recording},
            capture_output=True,
            text=True,
        )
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

    def test_only_the_entry_points_are_exported(self):
        listing = ["nm", "--dynamic", "--defined-only", "--just-symbols", BUILD / "libpaviliondayout.so"]
        symbols = subprocess.check_output(listing, text=True).split()
        self.assertEqual([name for name in symbols if not name.startswith("Java_com_fernhollow_")], ["JNI_OnLoad"])


if __name__ == "__main__":
    unittest.main()
