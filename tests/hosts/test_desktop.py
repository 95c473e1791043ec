"""The game as a player starts it: its options, its complaints, and its window on a virtual display."""

import fcntl
import os
import plistlib
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

GAME = Path(os.environ["PAVILION_BUILD"]) / "pavilion"
PATIENCE = 60


class DesktopTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.env = {"PATH": os.environ["PATH"], "HOME": str(self.home), "SDL_AUDIODRIVER": "none"}


class Options(DesktopTest):
    def test_answers_and_complaints(self):
        for arguments, status, text in [
            (["--help"], 0, "--more-url"),
            (["--version"], 0, "Pavilion Day Out 1."),
            (["--colour"], 2, "--fullscreen"),
            (["--scene", "Nowhere"], 2, "StartScreen,MainScreen,"),
            (["--level", "13"], 2, "1 to 12"),
            (["--more-url", "file:///etc/passwd"], 2, "https://"),
            (["--assets", "nowhere"], 1, "There is no asset folder at nowhere."),
            ([], 1, "There is no display"),
        ]:
            result = subprocess.run([GAME, *arguments], env=self.env, capture_output=True, text=True, timeout=PATIENCE)
            self.assertEqual(result.returncode, status, arguments)
            self.assertIn(text, result.stdout + result.stderr)


class Window(DesktopTest):
    def setUp(self):
        super().setUp()
        server = self.launch(["Xvfb", "-displayfd", "1", "-screen", "0", "1000x648x24"], stdout=subprocess.PIPE)
        self.env["DISPLAY"] = f":{int(server.stdout.readline())}"

    def launch(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.env, cwd=self.home, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def start(self, *arguments, game=GAME):
        self.log = self.home / "log"
        with self.log.open("w") as log:
            return self.launch([game, "--verbose", *arguments], stdout=log, stderr=log)

    def xdotool(self, *words):
        command = ["xdotool", *map(str, words)]
        return subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=PATIENCE).stdout.strip()

    def until(self, pattern, *words):
        """Repeats the input until the game answers, since it takes none during a fade."""
        deadline = time.monotonic() + PATIENCE
        while not re.search(pattern, self.log.read_text()):
            self.assertLess(time.monotonic(), deadline, f"no '{pattern}' in:\n{self.log.read_text()}")
            if words:
                self.xdotool(*words)
            time.sleep(0.2)

    def test_mouse_and_escape_lead_from_the_map_to_the_end(self):
        game = self.start("--scene", "LevelScreen", "--level", "10")
        self.until("scene LevelScreen")
        self.until("plays silently")  # the device opens on a thread of its own, after the first frame
        window = self.xdotool("search", "--sync", "--name", "Pavilion Day Out")
        self.assertIn("450x600", self.xdotool("getwindowgeometry", window))

        # At half scale, in the middle of a window that is too wide.
        self.xdotool("windowsize", "--sync", window, 784, 512, "windowmove", "--sync", window, 0, 0)

        def click(x, y):
            return "mousemove", 200 + x // 2, (1024 - y) // 2, "click", 1

        # The cards slide for the first second, and a click might catch the wrong one.
        self.until(r"[1-9]\d*\.\d+ host showMore", *click(720, 870))
        self.until("host ApplovinInterstitial", *click(548, 599), "sleep", 0.4, *click(541, 423))
        self.until("scene TrophyDecore", *click(548, 599))
        preferences = plistlib.loads((self.home / ".local/share/pavilion-day-out/preferences.plist").read_bytes())
        self.assertEqual(preferences, {"AllowApplovin": False, "rectads": False})

        self.until("scene MainScreen", "key", "Escape", *click(204, 108), "sleep", 0.2, "key", "Escape")
        self.until("quit", "key", "Escape")
        self.assertEqual(game.wait(PATIENCE), 0)

    def test_a_hidden_game_sleeps_and_wakes_when_shown(self):
        game = self.start()
        self.until("scene StartScreen")
        window = self.xdotool("search", "--sync", "--name", "Pavilion Day Out")
        self.xdotool("windowunmap", "--sync", window)

        def wakings():
            return re.findall(r"ctxt_switches:\s*(\d+)", Path(f"/proc/{game.pid}/status").read_text())

        deadline, before = time.monotonic() + PATIENCE, None
        while before != (before := wakings()):
            self.assertLess(time.monotonic(), deadline, "it keeps running")
            time.sleep(1)
        self.xdotool("windowmap", "--sync", window)
        self.until("sound pavilion-day-out.mp3")

    def test_each_bad_file_is_named_once_and_the_game_goes_on(self):
        assets = shutil.copytree(GAME.parent / "assets", self.home / "assets", copy_function=os.symlink)
        preferences = self.home / ".local/share/pavilion-day-out/preferences.plist"
        preferences.parent.mkdir(parents=True)
        bad = [assets / "AppIcon.png", assets / "MS_Char.png", assets / "bg_music.mp3", preferences]
        for file in bad:
            file.unlink(missing_ok=True)
            file.write_text("rubbish")
        self.start("--scene", "MainScreen", "--assets", assets)
        self.until("sound pavilion-day-out.mp3")
        for file in bad:
            self.until(f"warning .*{file.name}")  # the preferences are read on a thread of their own
            self.assertEqual(len(re.findall(f"warning .*{file.name}", self.log.read_text())), 1, file.name)

    def test_a_pipe_in_the_place_of_the_preferences_holds_nothing_up(self):
        preferences = self.home / ".local/share/pavilion-day-out/preferences.plist"
        preferences.parent.mkdir(parents=True)
        os.mkfifo(preferences)
        self.start("--scene", "MainScreen")
        self.until("sound pavilion-day-out.mp3")
        self.assertEqual(len(re.findall("warning .*preferences.plist", self.log.read_text())), 1)

    def test_a_sound_device_that_never_opens_holds_nothing_up(self):
        device = self.home / "device"
        os.mkfifo(device)  # which nobody reads, so that opening it for writing waits for ever
        self.env.update({"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(device)})
        game = self.start("--scene", "MainScreen")
        self.until("music bg_music.mp3")
        self.until("quit", "key", "Escape")
        self.assertEqual(game.wait(PATIENCE), 0)

        game = self.start("--scene", "LevelScreen")
        self.until("scene LevelScreen")
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)

    @staticmethod
    def writes_and_waits(game):
        """Whether a thread of the game waits in a write, as SDL's does once its device takes no more."""
        for task in Path(f"/proc/{game.pid}/task").iterdir():
            try:
                if (task / "syscall").read_text().split(" ")[0] == "1":
                    return True
            except FileNotFoundError:
                pass  # a thread that has ended meanwhile
        return False

    def test_a_sound_device_that_stops_taking_sound_holds_up_no_end(self):
        device = self.home / "device"
        os.mkfifo(device)
        self.env.update({"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(device)})
        for end in ["Escape", signal.SIGTERM, signal.SIGINT]:
            with self.subTest(end=end):
                game = self.start("--scene", "MainScreen")
                self.until("music bg_music.mp3")
                # The device opens once it is heard, and its first write fills the pipe: the next one waits for ever.
                heard = os.open(device, os.O_RDONLY | os.O_NONBLOCK)
                fcntl.fcntl(heard, fcntl.F_SETPIPE_SZ, 4096)
                deadline = time.monotonic() + PATIENCE
                while not self.writes_and_waits(game):
                    self.assertLess(time.monotonic(), deadline, "the device never filled its pipe")
                    time.sleep(0.05)
                if end == "Escape":
                    self.until("quit", "key", "Escape")
                else:
                    game.send_signal(end)
                self.assertEqual(game.wait(PATIENCE), 0)
                self.assertIn("does not close", self.log.read_text())
                os.close(heard)

    def test_an_installed_game_starts_from_its_prefix(self):
        prefix = self.home / "prefix"
        subprocess.run(["cmake", "--install", GAME.parent, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        self.assertIn(f'Exec="{prefix}/bin/pavilion"', (prefix / "share/applications/pavilion-day-out.desktop").read_text())
        self.start("--scene", "MainScreen", game=prefix / "bin/pavilion")
        self.until("sound pavilion-day-out.mp3")
        self.assertNotIn("missing", self.log.read_text())

    def test_a_renderer_without_custom_blending_is_refused(self):
        self.env["SDL_RENDER_DRIVER"] = "software"
        self.assertEqual(self.start().wait(PATIENCE), 1)
        self.assertIn("no custom blending", self.log.read_text())


if __name__ == "__main__":
    unittest.main()
