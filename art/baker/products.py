"""The things a recipe can yield. docs/asset-formats.md describes the files they become."""

import csv
import io
import json
from pathlib import PurePosixPath

from art.baker import atlas, widgets
from art.baker.raster import as_picture, encode
from art.baker.recipes import BakeError
from art.kit.palette import rgb


class Product:
    """One or more files, of which `path` is the one that the game asks for."""

    def __init__(self, path):
        self.path = path

    def files(self):
        """The bytes of each file, by its path from the resource folder."""
        raise NotImplementedError

    def frame_names(self):
        """The frames that others may refer to, by sheet."""
        return {}

    def references(self):
        """Pairs of files that must exist and a frame, or None, that one of them must hold."""
        return []


class Bytes(Product):
    """A file with exactly this content."""

    def __init__(self, path, data):
        super().__init__(path)
        self.data = data.encode() if isinstance(data, str) else data

    def files(self):
        return {self.path: self.data}


class Image(Product):
    """A .png or .jpg file of a `Picture` or a bare drawing."""

    def __init__(self, path, picture):
        super().__init__(path)
        self.picture = as_picture(picture)

    def files(self):
        image, _ = self.picture.render()
        if max(image.size) > atlas.LARGEST:
            raise BakeError(f"{self.path} is larger than {atlas.LARGEST} pixels")
        return {self.path: encode(atlas.bleed(image), self.path)}


class Packed(Product):
    """A description with one packed .png beside it."""

    def __init__(self, path, texture=None):
        super().__init__(path)
        self.texture = texture or str(PurePosixPath(path).with_suffix(".png"))

    def packed_files(self, image, **description):
        return {
            self.texture: encode(image, self.texture),
            self.path: to_json({"texture": self.texture, **description}),
        }


class Sheet(Packed):
    """A .plist of named frames, each a `Picture` or a bare drawing."""

    def __init__(self, path, frames, texture=None):
        super().__init__(path, texture)
        self.frames = dict(frames)

    def files(self):
        image, frames = atlas.pack(_render_all(self.frames))
        return self.packed_files(image, frames=frames)

    def frame_names(self):
        return {self.path: list(self.frames)}


class BitmapFont(Packed):
    """A .fnt of pictures as tall as the line. Each glyph overlaps the next by `overlap`."""

    def __init__(self, path, glyphs, overlap=0):
        super().__init__(path)
        self.glyphs = glyphs
        self.overlap = overlap

    def files(self):
        images = _render_all(self.glyphs)
        image, glyphs = atlas.pack(images)
        for character, glyph in glyphs.items():
            glyph["advance"] = images[character].width - self.overlap
        height = max(glyph.height for glyph in images.values())
        return self.packed_files(image, lineHeight=height, glyphs=glyphs)


class Layout(Product):
    """An .ExportJson of widgets under a root that fills the window. `root` are its fields."""

    def __init__(self, path, sheets, *children, **root):
        super().__init__(path)
        self.sheets = list(sheets)
        self.root = widgets.screen(root.pop("name", None), *children, **root)

    def files(self):
        return {self.path: to_json({"sheets": self.sheets, "root": self.root})}

    def references(self):
        yield self.sheets, None
        for widget in widgets.walk(self.root):
            yield from ((self.sheets, widget[k]) for k in ("frame", "checkedFrame") if k in widget)
            if "font" in widget:
                yield [widget["font"]], None


class Particles(Product):
    """A particle .plist, with the format's fields in snake case; a range may be one number.

    `texture` is a drawing, baked beside it, or the path of a picture made elsewhere.
    """

    RANGES = {"life", "direction", "speed", "start_size", "end_size", "rotation", "spin"}
    OTHERS = {"burst", "rate", "duration", "area", "gravity", "colors", "fade", "additive", "trail"}

    def __init__(self, path, texture, *, life, **fields):
        super().__init__(path)
        if unknown := fields.keys() - self.RANGES - self.OTHERS:
            raise BakeError(f"{path}: unknown fields {sorted(unknown)}")
        is_path = isinstance(texture, str) and texture.endswith(".png")
        self.texture = texture if is_path else str(PurePosixPath(path).with_suffix(".png"))
        self.image = None if is_path else Image(self.texture, texture)
        self.fields = {"texture": self.texture}
        for key, value in {"life": life, **fields}.items():
            if key == "colors":
                value = [rgb(colour) for colour in value]
            self.fields[widgets.camel(key)] = widgets.pair(value) if key in self.RANGES else value

    def files(self):
        return {self.path: to_json(self.fields), **(self.image.files() if self.image else {})}

    def references(self):
        return [([self.texture], None)]


class Table(Product):
    """A .csv. `frames` maps a column to the sheet, or sheets, whose frames its cells name."""

    def __init__(self, path, header, rows, frames=None):
        super().__init__(path)
        self.header = list(header)
        self.rows = [list(row) for row in rows]
        self.frames = frames or {}
        for row in self.rows:
            if len(row) != len(self.header):
                raise BakeError(f"{path}: {row} does not have {len(self.header)} cells")

    def files(self):
        text = io.StringIO()
        csv.writer(text, lineterminator="\r\n").writerows([self.header, *self.rows])
        return {self.path: text.getvalue().encode()}

    def references(self):
        for column, sheets in self.frames.items():
            index = self.header.index(column)
            sheets = [sheets] if isinstance(sheets, str) else list(sheets)
            yield from ((sheets, row[index]) for row in self.rows if row[index])


def to_json(value):
    return json.dumps(_rounded(value), separators=(",", ":"), allow_nan=False).encode()


def _rounded(value):
    if isinstance(value, dict):
        return {key: _rounded(item) for key, item in value.items()}
    if isinstance(value, (list, tuple)):
        return [_rounded(item) for item in value]
    if isinstance(value, float):
        return int(value) if value.is_integer() else round(value, 4)
    return value


def _render_all(drawings):
    return {name: as_picture(drawing).render()[0] for name, drawing in drawings.items()}
