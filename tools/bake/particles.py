"""Checks the particle property lists and copies them over."""

import plistlib
from xml.parsers.expat import ExpatError

from asset import Asset


def assets(sources, report):
    for path in sorted((sources / "particles").glob("*.plist")):
        origin, text = str(path.relative_to(sources)), path.read_bytes()
        try:
            plistlib.loads(text, fmt=plistlib.FMT_XML)
        except (ExpatError, ValueError) as error:
            report(origin, error)
            continue
        yield Asset(path.name, origin, text, lambda target, text=text: target.write_bytes(text))
