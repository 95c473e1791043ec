"""Lifts one picture out of a sheet as an SVG document of its own."""

import copy
import re
import xml.etree.ElementTree as ET

from asset import BakeError

VARIABLE = re.compile(r"var\((--[\w-]+)(?:\s*,\s*((?:[^()]|\([^()]*\))*))?\)")
DECLARATION = re.compile(r"(--[\w-]+)\s*:\s*([^;]+);?")
CLASS_RULE = re.compile(r"\.([\w-]+)\s*\{([^}]*)\}")
URL = re.compile(r"url\(#([^)]+)\)")


def parse(path):
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        raise BakeError(str(error)) from None
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
    return root


class Library:
    """The styles and named shapes that a sheet can draw with: its kits', then its own."""

    def __init__(self, roots):
        self.css = "".join(style.text or "" for root in roots for style in root.iter("style"))
        self.shapes = {}
        for element in (element for root in roots for element in root.iter() if "id" in element.attrib):
            if self.shapes.setdefault(element.get("id"), element) is not element:
                raise BakeError(f'the id "{element.get("id")}" is given twice (in the sheet or in a kit)')
        self.class_variables = {}
        for name, body in CLASS_RULE.findall(self.css):
            self.class_variables.setdefault(name, {}).update(DECLARATION.findall(body))

    def shape(self, name):
        if name not in self.shapes:
            raise BakeError(f'nothing has the id "{name}"')
        return self.shapes[name]

    def flatten(self, element, inherited, using=()):
        """A copy with every <use> and var() written out, as the rasteriser knows no CSS variables."""
        variables = dict(inherited)
        for name in element.get("class", "").split():
            variables.update(self.class_variables.get(name, {}))
        for name, value in DECLARATION.findall(element.get("style", "")):
            variables[name] = substitute(value, inherited)

        flat = ET.Element(element.tag)
        flat.text, flat.tail = element.text, element.tail
        for key, value in element.attrib.items():
            if key != "id" and not key.startswith("data-"):
                flat.set(key, substitute(DECLARATION.sub("", value), variables))
        if element.tag == "use":
            name = flat.attrib.pop("href", "")[1:]
            if name in using:
                raise BakeError(f'"{name}" uses itself')
            offset = f'translate({flat.attrib.pop("x", 0)} {flat.attrib.pop("y", 0)})'
            flat.tag = "g"
            flat.set("transform", f'{flat.get("transform", "")} {offset}'.strip())
            flat.append(self.flatten(self.shape(name), variables, (*using, name)))
        elif element.tag == "clipPath":
            flat.extend(copy.deepcopy(child) for child in element)  # a clip path may not hold groups
        else:
            # A list: extend() would pass off a fault inside a generator as a TypeError of its own.
            flat.extend([self.flatten(child, variables, using) for child in element])
        return flat

    def document_body(self, drawing):
        """The markup of a drawing, with just the gradients, patterns and clips that it needs."""
        flat = self.flatten(drawing, {})
        definitions = {}
        wanted = references(flat) + URL.findall(self.css)
        while wanted:
            name = wanted.pop()
            if name not in definitions:
                definitions[name] = self.flatten(self.shape(name), {})
                definitions[name].set("id", name)
                wanted += references(definitions[name])
        style, defs = ET.Element("style"), ET.Element("defs")
        style.text = self.css
        defs.extend(definitions.values())
        return "".join(ET.tostring(part, encoding="unicode") for part in (style, defs, flat))


def substitute(text, variables):
    def value(match):
        name, fallback = match.groups()
        if name not in variables and fallback is None:
            raise BakeError(f"{name} has no value")
        return substitute(variables.get(name, fallback).strip(), variables)

    return VARIABLE.sub(value, text)


def references(root):
    names = []
    for element in root.iter():
        for key, value in element.attrib.items():
            names += [value[1:]] if key == "href" else URL.findall(value)
    return names
