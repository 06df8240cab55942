"""Small things that turn up on many screens, each centred on (x, y)."""

from art.kit.palette import GOLD, INK, WHITE, YELLOW, tint
from art.kit.shapes import LINE, box, circle, ellipse, path, polar, shaded, stroke, union
from art.kit.svg import group, place

TOOTH = (
    "M0 -39C12 -39 16 -48 29 -47C46 -45 52 -28 48 -10C45 3 40 10 39 22C38 36 33 49 24 49"
    "C12 49 14 25 0 25C-14 25 -12 49 -24 49C-33 49 -38 36 -39 22C-40 10 -45 3 -48 -10"
    "C-52 -28 -46 -45 -29 -47C-16 -48 -12 -39 0 -39Z"
)


def gloss(x, y, radius, width=5, opacity=0.6):
    """The highlight of something round: an arc of that radius at the upper left."""
    (x1, y1), (x2, y2) = polar(radius, -62, x, y), polar(radius, -16, x, y)
    return stroke(f"M{x1} {y1}A{radius} {radius} 0 0 1 {x2} {y2}", WHITE, width, opacity)


def ground_shadow(x, y, radius, opacity=0.16):
    return ellipse(x, y, radius, radius * 0.2, INK, 0, opacity=opacity)


def sparkle(x, y, radius, fill=WHITE, line=0, opacity=1):
    r, waist = radius, radius * 0.16
    d = (
        f"M{x} {y - r}Q{x + waist} {y - waist} {x + r} {y}Q{x + waist} {y + waist} {x} {y + r}"
        f"Q{x - waist} {y + waist} {x - r} {y}Q{x - waist} {y - waist} {x} {y - r}Z"
    )
    return path(d, fill, line, opacity=opacity)


def coin(x, y, radius, line=LINE):
    return group(
        circle(x, y, radius, YELLOW, line),
        circle(x, y, radius * 0.68, tint(YELLOW, 0.35), radius * 0.1, GOLD),
        sparkle(x, y, radius * 0.48, GOLD),
    )


def cloud(x, y, width, fill=WHITE, line=0, opacity=1):
    unit = width / 100
    puffs = [(-24, -2, 17), (0, -10, 23), (25, 0, 16)]
    body = union(
        box(x - 50 * unit, y - 2 * unit, width, 26 * unit, 13 * unit, fill),
        *(circle(x + u * unit, y + v * unit, r * unit, fill) for u, v, r in puffs),
        line=line,
        opacity=opacity,
    )
    return shaded(body, depth=(0, 5 * unit))


def tooth(x, y, width, fill=WHITE, line=LINE):
    """A molar with two roots, as tall as it is wide."""
    unit = width / 100
    body = shaded(path(TOOTH, fill, line / unit), depth=(7, 5), shine="M-39 -18Q-41 -34 -28 -38")
    return place(body, x, y, unit)
