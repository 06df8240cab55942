"""Text in the game's typeface."""

import subprocess
from functools import cache
from html import escape

from PIL import ImageFont

from art.kit.palette import INK

_MEASURING_SIZE = 200


@cache
def font_file():
    command = ["fc-list", "--format=%{file}\n", "Dosis:style=ExtraBold"]
    found = subprocess.run(command, capture_output=True, text=True, check=True).stdout.splitlines()
    if not found:
        raise FileNotFoundError("the typeface Dosis ExtraBold is not installed")
    return min(found)


def text_width(words, size):
    font = ImageFont.truetype(font_file(), _MEASURING_SIZE)
    return font.getlength(words) * size / _MEASURING_SIZE


def text(words, x, y, size, fill=INK, line=0, ink=INK, anchor="middle"):
    """One line with its capitals centred on `y`. `anchor` is "start", "middle" or "end"."""
    start = (
        f'<text x="{x}" y="{y + size * 0.36:.2f}" font-family="Dosis" font-weight="800" '
        f'font-size="{size}" text-anchor="{anchor}"'
    )
    end = f">{escape(words)}</text>"
    outline = f'{start} fill="{ink}" stroke="{ink}" stroke-width="{2 * line}"{end}' if line else ""
    return f'{outline}{start} fill="{fill}"{end}'
