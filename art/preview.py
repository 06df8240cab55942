"""Shows baked files without the engine: `python3 -m art.preview FILE... -o picture.png`.

A sheet or font becomes a contact sheet, a rig a filmstrip of each movement, and a layout or
picture a window. Several files are laid side by side, or with --stack drawn in one window.
"""

import argparse
import json
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageOps

from art.baker.canvas import LayoutPainter, Resources, RigPainter, draw, transform

PAPER = "#b9dfe3"
GAP = 8
CAPTION = 14


def parse_options():
    def numbers(text):
        return tuple(int(number) for number in text.replace("x", ",").split(","))

    parser = argparse.ArgumentParser(prog="python3 -m art.preview", description=__doc__)
    add = parser.add_argument
    add("files", nargs="+", help="paths from the resource folder; RIG:MOVEMENT picks a movement")
    add("-o", "--output", type=Path, default=Path("build/preview.png"))
    add("--resources", type=Path, default=Path("build/Resources"))
    add("--size", type=numbers, default=(640, 960), help="of the window, as WxH")
    add("--over", help="a picture to centre behind a layout or rig")
    add("--at", type=numbers, help="X,Y of a rig's origin in the window, y up")
    add("--time", type=float, help="one pose instead of a filmstrip")
    add("--steps", type=int, default=6, help="poses in a filmstrip")
    add("--set", action="append", default=[], help="BONE=DISPLAY or WIDGET.FIELD=JSON")
    add("--stack", action="store_true", help="draw all the files in one window")
    add("--width", type=int, default=2000, help="at which rows wrap")
    add("--zoom", type=float, default=1)
    return parser.parse_args()


class Preview:
    def __init__(self, options):
        self.options = options
        self.resources = Resources(options.resources)
        self.displays, self.changes = {}, {}
        for target, value in (setting.split("=", 1) for setting in options.set):
            name, _, field = target.partition(".")
            if field:
                self.changes.setdefault(name, {})[field] = json.loads(value)
            else:
                self.displays[name] = int(value)

    def cells(self):
        """Captioned images of every file."""
        if self.options.stack:
            return [("", self._window(*self.options.files))]
        return [cell for file in self.options.files for cell in self._cells_of(file)]

    def _cells_of(self, file):
        path, _, movement = file.partition(":")
        if path.endswith((".plist", ".fnt")):
            return self.resources.frames(path).items()
        if path.endswith(".ExportJson") and "bones" in self.resources.data(path):
            return self._filmstrip(RigPainter(self.resources, path), movement)
        return [(path, self._window(path))]

    def _window(self, *files):
        canvas = Image.new("RGBA", self.options.size, PAPER)
        for file in filter(None, [self.options.over, *files]):
            path, _, movement = file.partition(":")
            if not path.endswith(".ExportJson"):
                image = self.resources.image(path)
                draw(canvas, image, transform(np.subtract(canvas.size, image.size) // 2))
            elif "root" in self.resources.data(path):
                LayoutPainter(self.resources, path, self.changes).paint(canvas)
            else:
                rig = RigPainter(self.resources, path)
                self._paint(canvas, rig.pose(movement, self.options.time or 0, self.displays))
        return canvas

    def _paint(self, canvas, pose, origin=None):
        origin = origin or self.options.at or np.array(canvas.size) / 2
        for image, matrix, opacity in pose:
            draw(canvas, image, transform(origin) @ matrix, opacity)
        return canvas

    def _filmstrip(self, rig, chosen):
        poses = {}
        for name in [chosen] if chosen else rig.movements or [None]:
            duration = rig.movements[name]["duration"] if name else 0
            times = np.linspace(0, duration, self.options.steps)
            for time in times if self.options.time is None else [self.options.time]:
                poses[f"{name} {time:.2f}"] = list(rig.pose(name, time, self.displays))
        if self.options.at or self.options.over:
            return [(label, self._paint(self._window(), pose)) for label, pose in poses.items()]
        size, origin = _bounds(poses.values())
        cells = [(label, Image.new("RGBA", size)) for label in poses]
        for label, canvas in cells:
            self._paint(canvas, poses[label], origin)
            ImageDraw.Draw(canvas).regular_polygon(
                (origin[0], size[1] - origin[1], 3), 4, 45, "red"
            )
        return cells


def _bounds(poses):
    """The size of a canvas that holds every pose, and the origin's place in it."""
    corners = [(0, 0)] + [
        (matrix @ (x, y, 1))[:2]
        for pose in poses
        for image, matrix, _ in pose
        for x in (0, image.width)
        for y in (0, image.height)
    ]
    low, high = np.floor(np.min(corners, 0)) - 4, np.ceil(np.max(corners, 0)) + 4
    return tuple(int(length) for length in high - low), tuple(-low)


def contact_sheet(cells, limit, zoom):
    placed, x, y, right, bottom = [], GAP, GAP, 1, 0
    for label, image in cells:
        image = ImageOps.scale(image, zoom, Image.LANCZOS)
        width = max(image.width, 6 * len(label))
        if x > GAP and x + width > limit:
            x, y = GAP, bottom
        placed.append((label, image, x, y))
        x += width + GAP
        right, bottom = max(right, x), max(bottom, y + CAPTION + image.height + GAP)
    sheet = Image.new("RGBA", (right, bottom), "white")
    for label, image, x, y in placed:
        ImageDraw.Draw(sheet).text((x, y), label, "black")
        sheet.paste(PAPER, (x, y + CAPTION, x + image.width, y + CAPTION + image.height))
        sheet.alpha_composite(image, (x, y + CAPTION))
    return sheet


def main():
    options = parse_options()
    options.output.parent.mkdir(parents=True, exist_ok=True)
    contact_sheet(Preview(options).cells(), options.width, options.zoom).save(options.output)
    print(options.output)


if __name__ == "__main__":
    main()
