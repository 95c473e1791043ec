"""The picture bake, run as the build runs it, on small sheets of its own."""

import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image

BAKE = Path(__file__).resolve().parents[2] / "tools/bake/bake.py"
KIT = '<defs><rect id="tile" width="20" height="10" fill="var(--main)"/></defs>'
RED = '<use id="Red" data-box="110 819 40 30" href="#tile" x="100" y="200" style="--main:#f00"/>'
BLUE = '<rect id="Blue" data-box="5 1019 10 10" data-cut="" width="99" height="99" fill="#00f"/>'


class ArtBake(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.root / "art").mkdir()
        (self.root / "sound").mkdir()
        (self.root / "sound/sounds.txt").touch()
        self.write("kit", KIT)

    def write(self, sheet, body):
        (self.root / f"art/{sheet}.svg").write_text(f'<svg xmlns="http://www.w3.org/2000/svg">{body}</svg>')

    def bake(self, *options, env=None):
        command = [BAKE, "--sources", self.root, "--out", self.root / "out", *options]
        return subprocess.run(command, env=env, capture_output=True, text=True)

    def test_cuts_each_picture_out_where_it_stands(self):
        self.write("sheet", RED + BLUE)
        self.assertEqual(self.bake().returncode, 0)
        with Image.open(self.root / "out/Red.png") as red:
            self.assertEqual((red.size, red.getbbox()), ((40, 30), (10, 10, 30, 20)))
            self.assertEqual(red.getpixel((20, 15)), (255, 0, 0, 255))

    def test_makes_again_only_what_changed_and_drops_what_is_gone(self):
        self.write("sheet", RED + BLUE)
        self.assertIn("Baked 2 of 2", self.bake().stdout)
        self.assertIn("Baked 0 of 2", self.bake().stdout)
        self.write("kit", KIT.replace('width="20"', 'width="21"'))
        self.assertIn("Baked 1 of 2", self.bake().stdout)
        self.write("sheet", RED)
        self.bake()
        self.assertFalse((self.root / "out/Blue.png").exists())

    def test_what_an_interrupted_bake_was_making_is_made_again(self):
        self.write("sheet", RED)
        self.bake()
        killer = self.root / "rsvg-convert"
        killer.write_text("#!/bin/sh\nkill -KILL $PPID\n")
        killer.chmod(0o755)
        self.write("sheet", RED.replace("#f00", "#0f0"))
        self.assertLess(self.bake(env={"PATH": self.root}).returncode, 0)
        self.write("sheet", RED)
        self.assertIn("Baked 1 of 1", self.bake().stdout)

    def test_a_fault_names_its_sheet_and_picture_every_time(self):
        for body, complaint in [
            (RED.replace("40 30", "10 30"), "sheet.svg: Red.png: the drawing spills out of its box: left by 5"),
            (RED.replace("110 819", "600 100"), "sheet.svg: Red.png: nothing is drawn"),
            (RED.replace("#tile", "#tyle"), "sheet.svg: Red.png"),
            ('<g id="Red" data-box="110 819 40 30"><use href="#tyle"/></g>', 'sheet.svg: Red.png: nothing has the id'),
            (RED.replace("40 30", "40"), "sheet.svg: Red.png: data-box"),
            ("<g>", "sheet.svg"),
        ]:
            self.write("sheet", body)
            for _ in range(2):
                result = self.bake()
                self.assertEqual(result.returncode, 1, complaint)
                self.assertIn(complaint, result.stderr)

    def test_writes_a_contact_sheet(self):
        self.write("sheet", RED + BLUE)
        self.assertEqual(self.bake("--contact", self.root / "contact.png", "R*").returncode, 0)
        with Image.open(self.root / "contact.png") as sheet:
            colors = set(sheet.convert("RGB").getdata())
        self.assertIn((255, 0, 0), colors)
        self.assertNotIn((0, 0, 255), colors)


if __name__ == "__main__":
    unittest.main()
