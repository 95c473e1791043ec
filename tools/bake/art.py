"""Cuts the pictures out of the SVG sheets."""

import io
import xml.etree.ElementTree as ET
from dataclasses import dataclass

from PIL import Image

import svg
from asset import Asset, BakeError, run

CANVAS = (768, 1024)
SPILL_MARGIN = 160  # how far around its box a drawing is searched for spills
SPILL_ALPHA = 24  # anything fainter is only antialiasing


@dataclass(frozen=True)
class Picture:
    name: str
    sheet: str
    left: float
    top: float
    width: int
    height: int
    body: str
    cut: bool
    blank: bool

    def render(self):
        margin = 0 if self.cut else SPILL_MARGIN
        width, height = self.width + 2 * margin, self.height + 2 * margin
        document = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{self.left - margin} {self.top - margin} {width} {height}">{self.body}</svg>'
        )
        image = Image.open(io.BytesIO(run("rsvg-convert", stdin=document.encode()))).convert("RGBA")
        self.check_extent(image, margin)
        return image.crop((margin, margin, margin + self.width, margin + self.height))

    def check_extent(self, image, margin):
        alpha = image.getchannel("A")
        if alpha.getbbox() is None and not self.blank:
            raise BakeError("nothing is drawn in its box")
        if extent := alpha.point(lambda value: 255 * (value > SPILL_ALPHA)).getbbox():
            left, top, right, bottom = (edge - margin for edge in extent)
            spills = {"left": -left, "top": -top, "right": right - self.width, "bottom": bottom - self.height}
            if over := [f"{side} by {amount}" for side, amount in spills.items() if amount > 0]:
                raise BakeError(f"the drawing spills out of its box: {', '.join(over)}")

    def save(self, path):
        image = self.render()
        opaque = image.getchannel("A").getextrema()[0] == 255
        (image.convert("RGB") if opaque else image).save(path, "PNG")


def is_kit(path):
    return path.name.endswith("kit.svg")


def kits_of(sheet, art):
    folders = [folder for folder in reversed(sheet.parents) if folder.is_relative_to(art)]
    return [path for folder in folders for path in sorted(folder.glob("*kit.svg"))]


def drawings(parent, wrappers=(), handed_down=None):
    """Yields each picture's name, its marks, and its drawing inside the groups that hold it."""
    for element in parent:
        marks = {**(handed_down or {}), **{k: v for k, v in element.attrib.items() if k.startswith("data-")}}
        if "id" in element.attrib and "data-box" in marks:
            drawing = element
            for wrapper in reversed(wrappers):
                drawing, inner = ET.Element("g", wrapper.attrib), drawing
                drawing.append(inner)
            yield element.get("id"), marks, drawing
        elif element.tag == "g":
            yield from drawings(element, (*wrappers, element), marks)


def parse_box(text):
    try:
        x, y, width, height = text.split()
        x, y, width, height = float(x), float(y), int(width), int(height)
    except ValueError:
        raise BakeError('data-box must be "x y width height", the last two whole numbers') from None
    return x - width / 2, CANVAS[1] - y - height / 2, width, height


def pictures(sources, report):
    art = sources / "art"
    for sheet in sorted(path for path in art.rglob("*.svg") if not is_kit(path)):
        origin = str(sheet.relative_to(sources))
        roots = []
        try:
            for path in [*kits_of(sheet, art), sheet]:
                roots.append(svg.parse(path))
            library = svg.Library(roots)
        except BakeError as error:
            report(str(path.relative_to(sources)), error)
            continue
        for name, marks, drawing in drawings(roots[-1]):
            try:
                box, body = parse_box(marks["data-box"]), library.document_body(drawing)
                yield Picture(f"{name}.png", origin, *box, body, "data-cut" in marks, "data-blank" in marks)
            except BakeError as error:
                report(f"{origin}: {name}.png", error)


def assets(sources, report):
    for picture in pictures(sources, report):
        yield Asset(picture.name, picture.sheet, repr(picture).encode(), picture.save)
