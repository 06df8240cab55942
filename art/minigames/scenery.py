"""Backdrops, drawn around the centre of the screen in pale colours and without the plum outline."""

import random

from art import kit as k
from art.baker import Picture

WIDTH, HEIGHT = 720, 1500
LEFT, RIGHT, TOP, BOTTOM = -WIDTH // 2, WIDTH // 2, -HEIGHT // 2, HEIGHT // 2

GRASS = "#bdeba4"
FAR_GRASS = "#d9f5cd"
FOLIAGE = "#a5e0a0"
WOOD = "#e3c3a0"
HIGH_SKY, LOW_SKY = "#9fdfff", "#ecfbff"


def backdrop(*parts):
    """A picture that fills every screen."""
    return Picture.centred(k.group(parts), WIDTH, HEIGHT)


def band(top, bottom, *colours):
    """The whole width between two heights, in one colour or running through several."""
    fill = k.linear(*colours) if len(colours) > 1 else colours[0]
    return k.box(LEFT, top, WIDTH, bottom - top, 0, fill, 0)


def sky(horizon):
    return band(TOP, horizon, HIGH_SKY, LOW_SKY)


def clouds(*places):
    return k.group(k.cloud(x, y, width) for x, y, width in places)


def sun(x, y):
    rays = (k.place(k.stroke("M0 -66V-84", "#ffe9a3", 10), turn=a) for a in range(0, 360, 30))
    return k.place(
        k.group(rays, k.circle(0, 0, 52, "#ffe9a3", 0), smile(0, 0, 20, "#d9a15c")), x, y
    )


def smile(x, y, size, ink=k.INK):
    """The small face of a thing, with its eyes `size` to each side."""
    eye = k.ellipse(size * 0.75, -size * 0.2, size * 0.2, size * 0.26, ink, 0)
    glint = k.circle(size * 0.72, -size * 0.3, size * 0.08, k.WHITE, 0)
    mouth = f"M{-size * 0.36} {size * 0.24}q{size * 0.36} {size * 0.46} {size * 0.72} 0"
    halves = k.mirrored(k.cheek(size * 1.2, size * 0.34, size * 0.32) + eye + glint)
    return k.place(halves + k.stroke(mouth, ink, max(size * 0.17, 2.5)), x, y)


def hills(heights, colour, bottom=BOTTOM):
    """Land whose skyline passes through the heights, evenly spread from left to right."""
    step = WIDTH / (len(heights) - 1)
    skyline = k.smooth(((LEFT + i * step, y) for i, y in enumerate(heights)), closed=False)
    return k.path(f"{skyline}V{bottom}H{LEFT}Z", colour, 0)


def puff(x, y, radius, fill, line=0, lobes=8, flat=1):
    """A ball with a scalloped edge: a crown of leaves, or smoke."""
    ring = (k.polar(radius * 0.66, 360 * (lobe + 0.3) / lobes) for lobe in range(lobes))
    balls = (k.circle(x + u, y + v * flat, radius * 0.36, fill) for u, v in ring)
    core = k.ellipse(x, y, radius * 0.78, radius * 0.78 * flat, fill)
    ball, depth = k.union(core, *balls, line=line), (radius * 0.08, radius * 0.13)
    return k.shaded(ball, depth=depth, dark=k.shade(fill, 0.15 if line else 0.07))


def bush(x, y, radius, fill=FOLIAGE, line=0):
    marks = ((-0.4, -0.1), (0.1, -0.3), (0.25, 0.15))
    curl = f"q{radius * 0.1} {radius * 0.12} {radius * 0.2} 0"
    d = "".join(f"M{x + u * radius} {y + v * radius}{curl}" for u, v in marks)
    leaves = k.stroke(d, k.tint(fill, 0.5), radius * 0.05)
    return puff(x, y, radius, fill, line, lobes=9, flat=0.75) + leaves


def tree(x, ground, height, fill=FOLIAGE, bark=WOOD):
    trunk = k.path("M-9 0Q-4 -20 -5 -50H5Q4 -20 9 0Z", bark, 0)
    return k.place(trunk + bush(0, -68, 40, fill), x, ground, height / 100)


def fir(x, ground, height, fill):
    tiers = (
        k.polygon([(0, top), (half, top + 44), (-half, top + 44)], fill, rounding=6)
        for top, half in ((-54, 34), (-78, 28), (-100, 21))
    )
    drawing = k.box(-4, -14, 8, 14, 0, WOOD, 0) + k.shaded(
        k.union(*tiers, line=0), depth=(6, 2), dark=k.shade(fill, 0.07)
    )
    return k.place(drawing, x, ground, height / 100)


def flower(x, y, radius, colour=k.WHITE, line=0):
    petals = (
        k.circle(*k.polar(radius * 0.6, a, x, y), radius * 0.42, colour) for a in range(0, 360, 72)
    )
    return k.union(*petals, line=line) + k.circle(x, y, radius * 0.34, k.YELLOW, 0)


def tuft(x, y, colour=k.shade(GRASS)):
    return k.stroke(f"M{x - 5} {y}l-5 -10M{x} {y}v-15M{x + 5} {y}l5 -10", colour, 3.5)


def leaf(x, y, length, turn, fill=k.GREEN, line=3):
    """A leaf whose stalk is at (x, y) and which points `turn` degrees from straight up."""
    bulge = length * 0.5
    d = f"M0 0Q{bulge} {-bulge} 0 {-length}Q{-bulge} {-bulge} 0 0Z"
    vein = k.stroke(f"M0 -2V{-length * 0.68}", k.shade(fill, 0.3), length * 0.05)
    return k.place(k.shaded(k.path(d, fill, line), vein, depth=(length * 0.1, 0)), x, y, turn=turn)


def scatter(top, bottom, spacing, seed):
    """Points strewn evenly but not regularly over the whole width."""
    chance = random.Random(seed)
    return [
        (x + chance.randrange(spacing * 2 // 3), y + chance.randrange(spacing * 2 // 3))
        for y in range(top, bottom, spacing)
        for x in range(LEFT, RIGHT, spacing)
    ]
