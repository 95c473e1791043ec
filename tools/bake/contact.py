"""Contact sheets: pictures side by side, alone or in their place in a scene."""

import math
import re
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatchcase

from PIL import Image, ImageDraw

from art import CANVAS
from asset import BakeError

SHEET_WIDTH = 1800
PAPER = "#dfe7ee"
CAPTION_HEIGHT = 14


def choose(pictures, patterns):
    def in_counting_order(picture):
        return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", picture.name)]

    chosen = []
    for pattern in patterns:
        matches = [p for p in pictures if fnmatchcase(p.name, pattern) or fnmatchcase(p.name, pattern + ".png")]
        if not matches:
            raise BakeError(f'no picture matches "{pattern}"')
        chosen += sorted(matches, key=in_counting_order)
    return chosen


def render_all(pictures):
    def render(picture):
        try:
            return picture.render()
        except BakeError as error:
            raise BakeError(f"{picture.sheet}: {picture.name}: {error}") from None

    with ThreadPoolExecutor() as pool:
        return dict(zip(pictures, pool.map(render, pictures)))


def stack(pictures, images):
    """The pictures on one canvas, each where its sheet has it."""
    canvas = Image.new("RGBA", CANVAS)
    for picture in pictures:
        layer = Image.new("RGBA", CANVAS)
        layer.paste(images[picture], (round(picture.left), round(picture.top)))
        canvas.alpha_composite(layer)
    return canvas.crop(canvas.getbbox())


def grid(tiles):
    """Lays (caption, image) pairs out in rows, shrunk alike if they need to be."""
    width = max(image.width for _, image in tiles) + 8
    height = max(image.height for _, image in tiles) + 8
    columns = min(len(tiles), math.ceil(math.sqrt(len(tiles) * 1.4 * height / width)))
    scale = min(1, SHEET_WIDTH / (columns * width))
    width, height = max(int(width * scale), 110), int(height * scale) + CAPTION_HEIGHT
    sheet = Image.new("RGBA", (columns * width, math.ceil(len(tiles) / columns) * height), PAPER)
    for index, (caption, image) in enumerate(tiles):
        left, top = index % columns * width, index // columns * height
        image = image.resize([max(1, int(side * scale)) for side in image.size], Image.LANCZOS)
        sheet.alpha_composite(image, (left + (width - image.width) // 2, top + CAPTION_HEIGHT))
        ImageDraw.Draw(sheet).text((left + 4, top + 2), caption[: width // 6 - 1], fill="black")
    return sheet.convert("RGB")


def contact_sheet(pictures, patterns, over, under):
    """A tile for each picture that matches; "a+b" is one tile with both in place."""
    below, above = choose(pictures, over), choose(pictures, under)
    groups = []
    for pattern in patterns:
        chosen = choose(pictures, pattern.split("+"))
        groups += [chosen] if "+" in pattern else [[picture] for picture in chosen]
    images = render_all(list({*below, *above, *(picture for group in groups for picture in group)}))

    def tile(group):
        layers = below + group + above
        return group[-1].name[:-4], stack(layers, images) if len(layers) > 1 else images[group[0]]

    return grid([tile(group) for group in groups])
