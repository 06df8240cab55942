"""The figures that show points won and lost."""

import math

from art import kit as k
from art.baker import BitmapFont, Picture, recipe

GAINS = "fonts/mininumber_1.fnt"
LOSSES = "fonts/mininumber_2.fnt"

SIZE = 60
LINE_HEIGHT = 72
MARGIN = 6


def glyph(character, colour):
    character = character.replace("0", "O")  # The same shape without the dot; see `typeface`.
    width = math.ceil(k.text_width(character, SIZE)) + 2 * MARGIN
    drawing = k.group(
        k.text(character, 0, 1, SIZE, k.INK, k.LINE),
        k.text(character, 0, -2, SIZE, k.linear(k.tint(colour, 0.7), colour), k.LINE),
    )
    return Picture.centred(drawing, width, LINE_HEIGHT)


@recipe
def fonts():
    for path, colour in ((GAINS, k.YELLOW), (LOSSES, k.PINK)):
        glyphs = {character: glyph(character, colour) for character in "0123456789+-/X "}
        yield BitmapFont(path, glyphs, overlap=MARGIN + 2)
