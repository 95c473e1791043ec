"""What the three kinds of source hand to the bake."""

import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A fault in a source file, worded for the person who edits it."""


@dataclass(frozen=True)
class Asset:
    name: str  # the file that the game loads
    origin: str  # where to look when it fails
    recipe: bytes  # all that the result depends on: it is made again only when this changes
    make: Callable[[Path], None]


def run(*command, stdin=None):
    """Runs a tool and returns what it printed."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
