"""The parts of a face, each centred on (x, y)."""

from art.kit.palette import BLUSH, BROWN, INK, PUPIL, SKY, THROAT, TONGUE, WHITE
from art.kit.shapes import LINE, box, circle, clip, ellipse, path, stroke
from art.kit.svg import group

MOUTHS = ("smile", "flat", "frown", "grin", "cry", "oh")


def eye(x, y, radius, iris=BROWN, look=(0, 0), line=LINE):
    """An open eye. `look` runs from -1 to 1 each way."""
    white = ellipse(x, y, radius, radius * 1.08, WHITE, line)
    x, y = x + look[0] * radius * 0.3, y + (look[1] * 0.3 + 0.08) * radius
    ball = group(
        circle(x, y, radius * 0.66, iris, 0),
        circle(x, y, radius * 0.38, PUPIL, 0),
        circle(x - radius * 0.24, y - radius * 0.28, radius * 0.22, WHITE, 0),
        circle(x + radius * 0.26, y + radius * 0.26, radius * 0.1, WHITE, 0),
    )
    return group(white.silhouette(), clip(white, ball), white.in_front)


def closed_eye(x, y, radius, happy=False, line=LINE):
    """A lowered lid, or the arch of a laughing eye."""
    bend = radius * (-1.1 if happy else 0.8)
    return stroke(f"M{x - radius} {y - bend / 4}q{radius} {bend} {2 * radius} 0", INK, line * 1.2)


def brow(x, y, width, tilt=0, colour=INK, line=6):
    """`tilt` lowers the right end and raises the left by that much."""
    d = f"M{x - width / 2} {y - tilt}Q{x} {y - width * 0.2} {x + width / 2} {y + tilt}"
    return stroke(d, colour, line)


def cheek(x, y, radius, colour=BLUSH):
    return ellipse(x, y, radius, radius * 0.6, colour, 0, opacity=0.6)


def tear(x, y, radius, fill=SKY, line=3):
    r = radius
    d = f"M{x} {y - 2 * r}q{r} {1.3 * r} {r} {2 * r}a{r} {r} 0 0 1 {-2 * r} 0q0 {-0.7 * r} {r} {-2 * r}Z"
    return path(d, fill, line)


def mouth(x, y, width, kind="smile", line=LINE):
    """One of `MOUTHS`."""
    w, left = width, x - width / 2
    bends = {"smile": 0.5, "flat": 0.04, "frown": -0.4}
    if kind in bends:
        bend = w * bends[kind]
        return stroke(f"M{left} {y - bend / 4}q{w / 2} {bend} {w} 0", INK, line)
    grin = f"M{left} {y - w * 0.2}q{w / 2} {w * 0.1} {w} 0c0 {w * 0.76} {-w} {w * 0.76} {-w} 0Z"
    cry = f"M{left} {y + w * 0.3}c0 {-w * 0.8} {w} {-w * 0.8} {w} 0q{-w / 2} {-w * 0.1} {-w} 0Z"
    opening = {
        "grin": path(grin, THROAT, line),
        "cry": path(cry, THROAT, line),
        "oh": ellipse(x, y, w * 0.28, w * 0.35, THROAT, line),
    }[kind]
    teeth = kind == "grin" and box(
        x - w * 0.36, y - w * 0.3, w * 0.72, w * 0.29, w * 0.06, WHITE, 0
    )
    tongue = ellipse(x, y + w * 0.34, w * 0.3, w * 0.19, TONGUE, 0)
    return group(opening.silhouette(), clip(opening, tongue, teeth), opening.in_front)
