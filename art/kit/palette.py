"""The game's colours, as "#rrggbb"."""

import colorsys as _colorsys

INK = "#4a2c4d"
PINK = "#ff6f91"
ORANGE = "#ff8a5c"
YELLOW = "#ffc94d"
GREEN = "#7ddc7a"
BLUE = "#4fc3f7"
PURPLE = "#b28cf5"
MINT = "#8fdcd9"

WHITE = "#ffffff"
CREAM = "#fff8ec"
RED = "#f2545b"
BROWN = "#8a4a32"
GOLD = "#eba42c"
SKY = "#bdf1ff"
STEEL = "#cfdbea"
ENAMEL = "#dfe9f5"
BLUSH = "#ff8f8f"
PUPIL = "#2b1830"
THROAT = "#8d2447"
TONGUE = "#f5728c"

RAINBOW = (PINK, ORANGE, YELLOW, GREEN, BLUE, PURPLE)


def rgb(colour):
    """The channels of a colour, from 0 to 255."""
    if not isinstance(colour, str):
        return list(colour)
    digits = colour.removeprefix("#")
    if len(digits) == 3:
        digits = "".join(digit * 2 for digit in digits)
    return list(bytes.fromhex(digits))


def mix(first, second, amount=0.5):
    return _hex(a + (b - a) * amount for a, b in zip(rgb(first), rgb(second)))


def tint(colour, amount=0.4):
    """The colour's highlight."""
    return mix(colour, WHITE, amount)


def shade(colour, amount=0.15):
    """The colour's shadow: darker and richer, or bluish for whites and greys."""
    hue, saturation, value = _colorsys.rgb_to_hsv(*rgb(colour))
    if saturation < 0.06:
        return mix(colour, "#3f5f9f", amount)
    richer = min(saturation + amount * 0.7, 1)
    darker = _hex(_colorsys.hsv_to_rgb(hue, richer, value * (1 - amount * 0.6)))
    return mix(darker, "#8a2050", amount * 0.4)


def _hex(channels):
    return "#" + bytes(min(max(round(channel), 0), 255) for channel in channels).hex()
