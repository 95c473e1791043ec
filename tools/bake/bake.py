#!/usr/bin/python3
"""Turns the sources in assets/ into the pictures, sounds and particle systems that the game loads."""

import argparse
import hashlib
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import art
import contact
import particles
import sound
from asset import BakeError

HERE = Path(__file__).resolve().parent
LEDGER = ".baked.json"


class Faults(list):
    def __call__(self, origin, error):
        self.append(f"{origin}: {error}")


def gather(sources, faults):
    """Every asset by name, with a fingerprint of its recipe and of the code that makes it."""
    found = {}
    for kind in (art, sound, particles):
        code = Path(kind.__file__).read_bytes()
        for asset in kind.assets(sources, faults):
            if asset.name in found:
                faults(f"{asset.origin}: {asset.name}", f"also made by {found[asset.name][0].origin}")
            found[asset.name] = asset, hashlib.sha256(code + asset.recipe).hexdigest()
    return found


def read_ledger(out):
    try:
        return json.loads((out / LEDGER).read_text())
    except (OSError, ValueError):
        return {}


def write_ledger(out, ledger):
    (out / LEDGER).write_text(json.dumps(ledger))


def bake(sources, out, faults):
    out.mkdir(parents=True, exist_ok=True)
    found, ledger = gather(sources, faults), read_ledger(out)
    if not faults:
        for name in ledger.keys() - found.keys():
            (out / name).unlink(missing_ok=True)
            del ledger[name]

    def make(name):
        asset, fingerprint = found[name]
        try:
            asset.make(out / name)
            ledger[name] = fingerprint
        except (BakeError, OSError) as error:
            faults(f"{asset.origin}: {name}", error)

    stale = [name for name in found if ledger.get(name) != found[name][1] or not (out / name).exists()]
    stale.sort(key=lambda name: not name.endswith(".mp3"))  # the music takes longest
    # Struck off first, so that a bake that is interrupted vouches for no file that it may have touched.
    ledger.update(dict.fromkeys(stale))
    write_ledger(out, ledger)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(make, stale))
    write_ledger(out, ledger)
    print(f"Baked {len(stale)} of {len(found)} assets")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sources", type=Path, default=HERE.parents[1] / "assets")
    parser.add_argument("--out", type=Path, default=HERE.parents[1] / "build/assets")
    parser.add_argument("--contact", type=Path, metavar="PNG", help="write a contact sheet instead of baking")
    parser.add_argument("--over", action="append", default=[], help="a picture to put beneath each tile")
    parser.add_argument("--under", action="append", default=[], help="a picture to put on top of each tile")
    parser.add_argument("pictures", nargs="*", help="names or patterns; a+b+c stacks pictures in one tile")
    options = parser.parse_intermixed_args()
    if bool(options.contact) != bool(options.pictures):
        parser.error("--contact and the names of pictures go together")

    faults = Faults()
    if options.contact:
        try:
            pictures = list(art.pictures(options.sources, faults))
            contact.contact_sheet(pictures, options.pictures, options.over, options.under).save(options.contact)
        except BakeError as error:
            faults("contact sheet", error)
    else:
        bake(options.sources, options.out, faults)
    for fault in sorted(set(faults)):
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
