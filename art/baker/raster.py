"""Turns drawings into pixels."""

import io
import math
import struct
import subprocess
import zlib
from dataclasses import dataclass

from PIL import Image
from PIL.PngImagePlugin import putchunk

from art.baker.recipes import BakeError
from art.baker.store import cached
from art.kit.svg import document

SEARCH_BOX = (-2048, -2048, 4096, 4096)
SEARCH_STEP = 8


@dataclass(frozen=True)
class Picture:
    """A drawing and the box `(x, y, width, height)` of it to keep; without one, all that shows.

    `scale` is the number of pixels to a unit of the drawing.
    """

    svg: str
    box: tuple = None
    scale: float = 1

    @classmethod
    def centred(cls, svg, width, height=None, scale=1):
        """A picture of that size in the drawing's units, around the drawing's origin."""
        height = height or width
        return cls(svg, (-width / 2, -height / 2, width, height), scale)

    def render(self):
        """The RGBA image, and the point of the drawing at its centre."""
        x, y, width, height = box = self.box or self._rough_box()
        image = _rasterise(self.svg, box, self.scale)
        if self.box:
            return image, (x + width / 2, y + height / 2)
        left, top, right, bottom = used = used_box(image)
        centre = (x + (left + right) / 2 / self.scale, y + (top + bottom) / 2 / self.scale)
        return image.crop(used), centre

    def _rough_box(self):
        found = _rasterise(self.svg, SEARCH_BOX, 1 / SEARCH_STEP).getchannel("A").getbbox()
        if not found:
            return (0, 0, 2 / self.scale, 2 / self.scale)
        left, top, right, bottom = (edge * SEARCH_STEP + SEARCH_BOX[0] for edge in found)
        margin = 2 * SEARCH_STEP
        width, height = (
            math.ceil((length + 2 * margin) * self.scale) / self.scale
            for length in (right - left, bottom - top)
        )
        return (left - margin, top - margin, width, height)


def as_picture(drawing, scale=1):
    if isinstance(drawing, Picture):
        return Picture(drawing.svg, drawing.box, drawing.scale * scale)
    return Picture(drawing, scale=scale)


def used_box(image):
    """The box around all that shows, with one clear pixel to keep turned edges smooth."""
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    right, bottom = min(right + 1, image.width), min(bottom + 1, image.height)
    return (max(left - 1, 0), max(top - 1, 0), right, bottom)


def encode(image, path):
    return _encode_jpeg(image) if path.endswith(".jpg") else _encode_png(image)


def _encode_jpeg(image):
    data = io.BytesIO()
    flat = Image.alpha_composite(Image.new("RGBA", image.size, "white"), image)
    flat.convert("RGB").save(data, "JPEG", quality=93, subsampling=0)
    return data.getvalue()


def _encode_png(image):
    """Without the row filters that Pillow insists on: flat art is no larger, and loads faster."""
    pixels, row = image.convert("RGBA").tobytes(), 4 * image.width
    rows = b"".join(b"\0" + pixels[start : start + row] for start in range(0, len(pixels), row))
    data = io.BytesIO()
    data.write(b"\x89PNG\r\n\x1a\n")
    putchunk(data, b"IHDR", struct.pack(">IIBBBBB", *image.size, 8, 6, 0, 0, 0))  # 8-bit RGBA
    putchunk(data, b"IDAT", zlib.compress(rows))
    putchunk(data, b"IEND")
    return data.getvalue()


def _rasterise(svg, box, scale):
    text = document(svg, box, [max(round(length * scale), 1) for length in box[2:]])
    return Image.open(io.BytesIO(cached(text, lambda: _convert(text)))).convert("RGBA")


def _convert(text):
    result = subprocess.run(["rsvg-convert"], input=text.encode(), capture_output=True)
    if result.returncode != 0:
        raise BakeError(f"bad drawing: {result.stderr.decode().strip()}\n{text[:600]}")
    return result.stdout
