#!/usr/bin/python3
"""Prints one replay of the whole game, from launch through all ten levels by way of the map.

It is put together from the levels' own playthroughs, each up to its `note complete`, so that it never falls behind.
"""

from itertools import takewhile
from pathlib import Path

LEVELS = {
    1: ["ball"],
    2: ["bat"],
    3: ["floodlights"],
    4: ["seats"],
    5: ["stadium"],
    6: ["tea", "coffee", "juice", "salad"],
    7: ["beard"],
    8: ["dress-up"],
    9: ["trophy-cleaning"],
    10: ["trophy-decorating"],
}
BUTTONS = ["216 599", "548 599", "216 212", "547 212"]
LEAVE = ["wait 2", "tap 50 870", "wait 0.5", "tap 204 108"]
NEXT_PAGE = ["tap 730 414", "wait 1.1"]
UNLOCK = ["tap 216 599", "wait 0.3", "tap 541 423", "expect host ApplovinInterstitial", "wait 0.5"]


def read(playthrough):
    """The scene that it starts in, and its commands from there to the end of the level."""
    lines = (Path(__file__).parent / f"{playthrough}.replay").read_text().splitlines()
    (scene,) = (line.split()[1] for line in lines if line.startswith("start "))
    played = takewhile(lambda line: not line.startswith("note complete"), lines)
    return scene, [line for line in played if not line.startswith(("start ", "shot "))]


def day():
    yield from ["wait 9", "expect scene MainScreen", "tap 381 113", "wait 2", "expect scene LevelScreen"]
    for level, playthroughs in LEVELS.items():
        if level in (5, 9):
            yield from NEXT_PAGE
        if level == 5:
            yield from UNLOCK
        yield from [f"tap {BUTTONS[(level - 1) % 4]}", "wait 1.2"]
        for playthrough in playthroughs:
            scene, commands = read(playthrough)
            yield from [f"expect scene {scene}", *commands, f"note {playthrough} done", *LEAVE, "wait 0.6"]
        if level in (6, 7):
            yield "back"
        yield from ["wait 1.5", "expect scene LevelScreen"]
    yield from ["tap 50 870", "wait 1", "back", "expect quit"]


if __name__ == "__main__":
    print(*day(), sep="\n")
