"""The game's copy of its typeface, in which the zero is plain.

The original zero has a dot inside, which makes it an eight to a child. The capital O is the same
shape without the dot, so the copy's character map leads there instead. The licence reserves the
original's name, so the copy has another.
"""

import struct
from pathlib import Path

from art import kit as k
from art.baker import Bytes, recipe, widgets

# Of one length, so that nothing in the file moves.
ORIGINAL_NAME, NAME = "Dosis", "Vexal"
NAMING_RECORDS = {1, 3, 4, 6}
SEGMENTED_MAP = 4


def _words(font, at, count):
    return struct.unpack_from(f">{count}H", font, at)


def _tables(font):
    """Where each table starts, by its tag."""
    (count,) = _words(font, 4, 1)
    return dict(struct.iter_unpack(">4s4xI4x", font[12 : 12 + 16 * count]))


def _segmented_map(font):
    table = _tables(font)[b"cmap"]
    _, count = _words(font, table, 2)
    offsets = struct.iter_unpack(">4xI", font[table + 4 : table + 4 + 8 * count])
    return next(table + at for (at,) in offsets if _words(font, table + at, 1) == (SEGMENTED_MAP,))


def _glyph_entry(font, character):
    """The bytes of the character map that hold a character's glyph number."""
    table = _segmented_map(font)
    (column_size,) = _words(font, table + 6, 1)
    for row in range(table + 14, table + 14 + column_size, 2):
        last_at, first_at, link_at = row, row + 2 + column_size, row + 2 + 3 * column_size
        (last,), (first,), (link,) = (_words(font, at, 1) for at in (last_at, first_at, link_at))
        if link and first <= ord(character) <= last:
            at = link_at + link + 2 * (ord(character) - first)
            return slice(at, at + 2)
    raise LookupError(f"the typeface lists no glyph for {character}")


def _rename(font):
    table = _tables(font)[b"name"]
    _, count, texts = _words(font, table, 3)
    for record in range(count):
        *_, kind, length, at = _words(font, table + 6 + 12 * record, 6)
        if kind in NAMING_RECORDS:
            text = slice(table + texts + at, table + texts + at + length)
            for code in ("ascii", "utf-16-be"):
                font[text] = font[text].replace(ORIGINAL_NAME.encode(code), NAME.encode(code))


@recipe
def typeface():
    font = bytearray(Path(k.font_file()).read_bytes())
    font[_glyph_entry(font, "0")] = font[_glyph_entry(font, "O")]
    _rename(font)
    yield Bytes(widgets.FONT, bytes(font))
