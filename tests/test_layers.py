"""Includes point one way. The linker cannot see to that, as every library ends up in the same program."""

import re
import unittest
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[1] / "src"
BENEATH = {
    "engine": (),
    "platform": ("engine/",),
    "shell": ("engine/", "shell/"),
    "levels": ("engine/", "shell/", "levels/common/"),
    "app": ("engine/", "shell/", "levels/"),
    "hosts": ("engine/", "shell/", "platform/", "app/"),
}


class Layers(unittest.TestCase):
    def test_a_folder_includes_only_itself_and_what_is_beneath_it(self):
        for file in [*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]:
            path, text = file.relative_to(SOURCES), file.read_text()
            layer = path.parts[0]
            with self.subTest(file=str(path)):
                for header in re.findall(r'#include "(.*)"', text):
                    self.assertTrue(header.startswith((f"{path.parent}/", *BENEATH[layer])), header)
                if layer not in ("platform", "hosts"):
                    self.assertEqual(re.findall(r"#include <(?:SDL|jni).*", text), [])
                if layer == "engine":
                    self.assertEqual(re.findall(r"#include <.*[./].*", text), [], "the standard library only")


if __name__ == "__main__":
    unittest.main()
