"""Draws baked rigs and layouts much as the engine would, for previews."""

import json
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFont


def _back_in(t):
    return t * t * (2.7 * t - 1.7)


def _bounce_out(t):
    for end, centre, floor in ((1, 0, 0), (2, 1.5, 0.75), (2.5, 2.25, 0.9375)):
        if t * 2.75 < end:
            return (t * 2.75 - centre) ** 2 + floor
    return (t * 2.75 - 2.625) ** 2 + 0.984375


EASES = {
    "linear": lambda t: t,
    "step": lambda t: 0,
    "sineIn": lambda t: 1 - math.cos(t * math.pi / 2),
    "sineOut": lambda t: math.sin(t * math.pi / 2),
    "sineInOut": lambda t: (1 - math.cos(t * math.pi)) / 2,
    "backOut": lambda t: 1 - _back_in(1 - t),
    "backInOut": lambda t: _back_in(2 * t) / 2 if t < 0.5 else 1 - _back_in(2 - 2 * t) / 2,
    "bounceOut": _bounce_out,
}


def transform(position=(0, 0), rotation=0, scale=(1, 1)):
    cos, sin = math.cos(math.radians(rotation)), math.sin(math.radians(rotation))
    (x, y), (wide, tall) = position, scale
    return np.array([[cos * wide, sin * tall, x], [-sin * wide, cos * tall, y], [0, 0, 1]])


def upright(image):
    """Takes an image's pixels to points from its bottom left, y up, and back."""
    return transform((0, image.height), 0, (1, -1))


def draw(canvas, image, matrix, opacity=1):
    """Draws an image whose bottom left corner the matrix places."""
    if opacity <= 0 or abs(np.linalg.det(matrix)) < 1e-6:
        return
    inverse = np.linalg.inv(upright(canvas) @ matrix @ upright(image))
    layer = image.transform(canvas.size, Image.AFFINE, tuple(inverse[:2].flat), Image.BILINEAR)
    if opacity < 1:
        layer.putalpha(layer.getchannel("A").point(lambda alpha: alpha * opacity))
    canvas.alpha_composite(layer)


class Resources:
    """A baked resource folder."""

    def __init__(self, folder):
        self.folder = folder

    def data(self, path):
        return json.loads((self.folder / path).read_text())

    def image(self, path):
        return Image.open(self.folder / path).convert("RGBA")

    def frames(self, path):
        """The frames of a sheet, rig or font, with their trimmed margins restored."""
        data = self.data(path)
        texture, images = self.image(data["texture"]), {}
        for name, frame in data.get("frames", data.get("glyphs")).items():
            x, y, width, height = frame["rect"]
            images[name] = Image.new("RGBA", tuple(frame.get("size", (width, height))))
            kept = texture.crop((x, y, x + width, y + height))
            images[name].paste(kept, tuple(frame.get("offset", (0, 0))))
        return images


class RigPainter:
    def __init__(self, resources, path):
        data = resources.data(path)
        self.frames = resources.frames(path)
        self.bones = data["bones"]
        self.movements = {movement["name"]: movement for movement in data["movements"]}

    def pose(self, movement, time, displays):
        """The (image, matrix, opacity) of all that shows, back to front."""
        bones = {bone["name"]: dict(bone) for bone in self.bones}
        for track in self.movements[movement]["tracks"] if movement else []:
            bones[track["bone"]][track["property"]] = _sample(track, time)
        for name, bone in bones.items():
            index = displays.get(name, bone["display"])
            if index < 0 or "frame" not in bone["displays"][index]:
                continue
            display = bone["displays"][index]
            image = self.frames[display["frame"]]
            matrix, opacity = transform(display["position"] - np.array(image.size) / 2), 1
            while bone:
                matrix = transform(bone["position"], bone["rotation"], bone["scale"]) @ matrix
                opacity *= bone["opacity"] / 255
                bone = bones.get(bone.get("parent"))
            yield image, matrix, opacity


def _sample(track, time):
    keys = track["keys"]
    for key, following in zip(keys, keys[1:]):
        if time < following["time"]:
            if time <= key["time"] or track["property"] == "display":
                return key["value"]
            progress = (time - key["time"]) / (following["time"] - key["time"])
            start, end = np.array(key["value"]), np.array(following["value"])
            return start + (end - start) * EASES[key.get("ease", "linear")](progress)
    return keys[-1]["value"]


class LayoutPainter:
    """`changes` holds fields to replace, by widget name."""

    def __init__(self, resources, path, changes):
        self.resources = resources
        self.layout = resources.data(path)
        self.changes = changes
        self.frames = {}
        for sheet in self.layout["sheets"]:
            self.frames.update(resources.frames(sheet))

    def paint(self, canvas):
        self._paint(canvas, self.layout["root"], transform(), canvas.size, 1)

    def _paint(self, canvas, widget, matrix, room, opacity):
        widget = {**widget, **self.changes.get(widget.get("name"), {})}
        if not widget.get("visible", True):
            return
        size = room if widget.get("fill") else widget.get("size")
        image = self._face(widget, size)
        size = np.array(size if size is not None else image.size if image else (0, 0))
        position = np.multiply(widget.get("pin", 0), room) + widget.get("position", 0)
        own = transform(position, widget.get("rotation", 0), widget.get("scale", (1, 1)))
        matrix = matrix @ own @ transform(-size * widget.get("anchor", 0.5))
        opacity *= widget.get("opacity", 255) / 255
        if image:
            draw(canvas, image, matrix, opacity)
        if widget["type"] != "scrollView":
            for child in widget.get("children", []):
                self._paint(canvas, child, matrix, size, opacity)
            return
        view, inner = Image.new("RGBA", _whole(size)), widget["innerSize"]
        for child in widget.get("children", []):
            self._paint(view, child, transform((0, size[1] - inner[1])), inner, 1)
        draw(canvas, view, matrix, opacity)

    def _face(self, widget, size):
        if widget["type"] == "text":
            return self._text(widget, size)
        if widget["type"] == "bitmapText":
            return self._bitmap_text(widget)
        if "frame" not in widget:
            return None
        image = self.frames[widget["checkedFrame" if widget.get("checked") else "frame"]]
        if size is not None and not widget.get("stretch", True):
            image = _centred(image, _whole(size))
        elif size is not None:
            image = _stretch(image, _whole(size), widget.get("slice", (0, 0, 0, 0)))
        shown = (0, 0, image.width * widget.get("percent", 100) // 100, image.height)
        return image.crop(shown).crop((0, 0, *image.size))

    def _text(self, widget, size):
        font = ImageFont.truetype(str(self.resources.folder / widget["font"]), widget["fontSize"])
        lines = _wrap(widget["text"], font, math.inf if size is None else size[0])
        outline, step = widget.get("outline", 0), sum(font.getmetrics())
        natural = (max(map(font.getlength, lines)) + 2 * outline + 1, step * len(lines))
        image = Image.new("RGBA", _whole(natural if size is None else size))
        share = {"left": 0, "center": 0.5, "right": 1}[widget.get("align", "center")]
        for index, line in enumerate(lines):
            x = outline + (image.width - 2 * outline - font.getlength(line)) * share
            y = (image.height - natural[1]) / 2 + index * step
            edge = {
                "stroke_width": outline,
                "stroke_fill": tuple(widget.get("outlineColor", (0,) * 3)),
            }
            ImageDraw.Draw(image).text((x, y), line, tuple(widget["color"]), font, **edge)
        return image

    def _bitmap_text(self, widget):
        font, glyphs = self.resources.data(widget["font"]), self.resources.frames(widget["font"])
        starts = np.cumsum([0] + [font["glyphs"][c]["advance"] for c in widget["text"]])
        image = Image.new("RGBA", (int(starts[-1]) + 12, font["lineHeight"]))
        for character, x in zip(widget["text"], starts):
            image.alpha_composite(glyphs[character], (int(x), 0))
        return image


def _whole(size):
    return tuple(max(round(length), 1) for length in size)


def _wrap(words, font, width):
    lines = []
    for paragraph in words.split("\n"):
        first, *others = paragraph.split(" ")
        lines.append(first)
        for word in others:
            if font.getlength(f"{lines[-1]} {word}") <= width:
                lines[-1] += f" {word}"
            else:
                lines.append(word)
    return lines


def _centred(image, size):
    result = Image.new("RGBA", size)
    result.paste(image, ((size[0] - image.width) // 2, (size[1] - image.height) // 2))
    return result


def _stretch(image, size, borders):
    left, top, right, bottom = borders

    def cells(width, height):
        xs, ys = (0, left, width - right, width), (0, top, height - bottom, height)
        return [(xs[i], ys[j], xs[i + 1], ys[j + 1]) for i in range(3) for j in range(3)]

    result = Image.new("RGBA", size)
    for source, (x1, y1, x2, y2) in zip(cells(*image.size), cells(*size)):
        if x2 > x1 and y2 > y1:
            result.paste(image.crop(source).resize((x2 - x1, y2 - y1), Image.BILINEAR), (x1, y1))
    return result
