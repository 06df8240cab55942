"""Buttons, their icons, and panels."""

from art.kit.palette import INK, ORANGE, WHITE, shade
from art.kit.props import gloss
from art.kit.shapes import box, circle, heart, limb, path, polygon, star, stroke, union
from art.kit.svg import group, mirror, mirrored, place

_ICON_LINE = 3
_ICON_RADIUS = 42
_LIP = 6


def _solid(d):
    return path(d, WHITE, _ICON_LINE)


def _bar(d, thickness=8):
    return limb(d, thickness, WHITE, _ICON_LINE)


def _triangle(left, right, half):
    return polygon([(left, -half), (right, 0), (left, half)], WHITE, _ICON_LINE, rounding=4)


_ARROW = _solid("M-24 0L-2 -21V-9H22V9H-2V21Z")

ICONS = {
    "home": _solid("M0 -23L24 0H17V20H6V6H-6V20H-17V0H-24Z"),
    "back": _ARROW,
    "next": mirror(_ARROW),
    "up": place(_ARROW, turn=90),
    "down": place(_ARROW, turn=-90),
    "skip": _triangle(-20, 5, 18) + _triangle(3, 28, 18),
    "done": _bar("M-17 1L-5 14L18 -13"),
    "cross": _bar("M-13 -13L13 13M13 -13L-13 13"),
    "plus": _bar("M-16 0H16M0 -16V16", 9),
    "list": box(-16, -21, 32, 42, 6, WHITE, _ICON_LINE)
    + stroke("M-8 -10H8M-8 0H8M-8 10H4", INK, _ICON_LINE),
    "pause": mirrored(box(4, -18, 13, 36, 4, WHITE, _ICON_LINE)),
    "play": _triangle(-13, 25, 23),
    "restart": union(
        _bar("M15 9A17 17 0 1 1 10 -13", 7), _solid("M20 -22L21 -3L2 -5Z"), line=_ICON_LINE
    ),
    "gamepad": group(
        _solid(
            "M-14 -15H14C24 -15 27 -2 28 9C29 20 19 21 14 14L10 9H-10L-14 14"
            "C-19 21 -29 20 -28 9C-27 -2 -24 -15 -14 -15Z"
        ),
        stroke("M-18 -3H-8M-13 -8V2", INK, 3.5),
        circle(10, 0, 3, INK, 0),
        circle(17, -6, 3, INK, 0),
    ),
    "shield": _solid("M0 -23Q9 -16 20 -16C21 4 15 17 0 24C-15 17 -21 4 -20 -16Q-9 -16 0 -23Z")
    + stroke("M-8 0L-2 7L9 -7", INK, 4),
    "gift": group(
        mirrored(_solid("M0 -11C4 -26 18 -26 16 -17Q14 -11 0 -11Z")),
        box(-17, -2, 34, 23, 3, WHITE, _ICON_LINE),
        box(-21, -11, 42, 11, 3, WHITE, _ICON_LINE),
        stroke("M-4 -11V21M4 -11V21", INK, _ICON_LINE),
    ),
    "camera": group(
        _solid(
            "M-19 -12H-11L-7 -19H7L11 -12H19Q24 -12 24 -7V13Q24 18 19 18H-19Q-24 18 -24 13V-7Q-24 -12 -19 -12Z"
        ),
        circle(0, 2, 9, line=_ICON_LINE),
    ),
    "star": star(0, 1, 27, WHITE, _ICON_LINE),
    "heart": heart(0, 2, 22, WHITE, _ICON_LINE),
}


def icon(name, x=0, y=0, scale=1):
    """One of `ICONS`, about 48 across."""
    return place(ICONS[name], x, y, scale)


def round_button(symbol, colour, radius=42):
    """A button around the origin that fits a square of `2 * radius + 12`.

    `symbol` is the name of an icon, or a drawing of an icon's size.
    """
    face = -_LIP / 2
    return group(
        circle(0, face + _LIP, radius, shade(colour, 0.25)),
        circle(0, face, radius, colour),
        gloss(0, face, radius * 0.8, radius * 0.12),
        place(ICONS.get(symbol, symbol), 0, face, radius / _ICON_RADIUS),
    )


def capsule(x, y, width, height, colour):
    """The blank of a wide button, from its top left corner."""
    tall = height - _LIP
    shine = f"M{x + tall * 0.2} {y + tall * 0.36}q{tall * 0.1} {-tall * 0.2} {tall * 0.36} {-tall * 0.2}"
    return group(
        box(x, y + _LIP, width, tall, tall, shade(colour, 0.25)),
        box(x, y, width, tall, tall, colour),
        stroke(shine, WHITE, 5, 0.6),
    )


def panel(x, y, width, height, colour=ORANGE, paper=WHITE, radius=40, rim=16):
    """A framed board, from its top left corner."""
    lip = 10
    inner = (x + rim, y + rim, width - 2 * rim, height - lip - 2 * rim, radius - rim * 0.8)
    return group(
        box(x, y + lip, width, height - lip, radius, shade(colour, 0.25)),
        box(x, y, width, height - lip, radius, colour),
        box(*inner, paper),
    )
