"""The ten flavours of the rinse. Each emblem fits a circle of radius 24 around the origin."""

from art import kit as k
from art.treatment.instruments import bottle

EDGE = 2.5
LEAF = "#55bf5f"


def _fruit(shape, *details):
    return k.shaded(shape, *details, depth=(3, 3))


def _leaf(x, y, turn, size=1):
    return k.place(k.path("M0 0Q5 -8 14 -4Q9 4 0 0Z", LEAF, 2), x, y, size, turn)


def _dots(points, colour, radius=1.4):
    return k.group(k.circle(x, y, radius, colour, 0) for x, y in points)


def _berry(x, y, radius, colour):
    shine = k.circle(x - radius * 0.35, y - radius * 0.35, radius * 0.22, k.WHITE, 0, opacity=0.8)
    return k.circle(x, y, radius, colour, EDGE) + shine


STRAWBERRY = k.group(
    _fruit(k.path("M0 -13C24 -20 20 10 0 21C-20 10 -24 -20 0 -13Z", k.RED, EDGE)),
    _dots([(-8, -2), (0, 0), (8, -2), (-4, 7), (4, 7), (0, 14)], k.CREAM),
    k.path("M0 -22L4 -16L13 -17L8 -9L2 -10L0 -6L-2 -10L-8 -9L-13 -17L-4 -16Z", LEAF, 2),
)
ORANGE = k.group(
    k.circle(0, 0, 20, "#ff9a2e", EDGE),
    k.circle(0, 0, 15, "#ffb84d", 2.5, k.CREAM),
    (k.place(k.stroke("M0 -15V15", k.CREAM, 2), turn=turn) for turn in range(0, 180, 45)),
)
BANANA = k.group(
    _fruit(k.path("M9 -19L15 -18C26 8 2 26 -20 12L-20 7C0 8 10 -2 9 -19Z", "#ffdf4d", EDGE)),
    k.stroke("M13 -6Q9 11 -9 13", k.GOLD, 2),
    k.stroke("M10 -19h5", k.BROWN, 4),
)
APPLE = k.group(
    k.stroke("M0 -10Q0 -17 -3 -20", k.BROWN, 3),
    _fruit(k.path("M0 -10C22 -22 26 18 6 19L0 18L-6 19C-26 18 -22 -22 0 -10Z", "#9be04f", EDGE)),
    k.gloss(0, 4, 12, 3),
    _leaf(1, -14, -10),
)
BLUEBERRIES = k.group(
    _leaf(3, -12, -20),
    (
        _berry(x, y, 10.5, "#5578e8") + k.star(x + 2, y + 2, 4, k.INK, 0)
        for x, y in ((-2, -8), (-10, 8), (10, 7))
    ),
)
GRAPES = k.group(
    k.stroke("M0 -12V-21", k.BROWN, 3),
    _leaf(0, -17, 5),
    (
        _berry(x, y, 6.5, "#a56ae8")
        for x, y in ((0, 15), (-6, 5), (6, 5), (-12, -6), (12, -6), (0, -6))
    ),
)
WATERMELON = k.group(
    k.path("M-22 -7A22 24 0 0 0 22 -7Z", LEAF, EDGE),
    k.path("M-16 -6A16 17 0 0 0 16 -6Z", k.PINK, 2, k.CREAM),
    k.stroke("M-22 -7H22", k.INK, EDGE),
    _dots([(-8, 0), (0, 4), (8, 0)], k.INK, 1.8),
)
CHERRIES = k.group(
    k.stroke("M-10 4Q-6 -10 2 -18Q8 -6 10 4", k.shade(LEAF, 0.4), 2.5),
    _leaf(2, -17, 30),
    _berry(-10, 8, 9, "#dc2f55"),
    _berry(10, 9, 9, "#dc2f55"),
)
PINEAPPLE = k.group(
    k.path("M-6 -5L-12 -17L-4 -14L0 -23L4 -14L12 -17L6 -5Z", LEAF, 2),
    _fruit(
        k.ellipse(0, 7, 13, 15, k.YELLOW, EDGE),
        k.mirrored(k.stroke("M-14 -12l28 28M-14 -2l28 28M-14 8l28 28", k.shade(k.GOLD), 1.6)),
    ),
)
KIWI = k.group(
    k.circle(0, 0, 20, "#a5733f", EDGE),
    k.circle(0, 0, 16, "#8fd953", 0),
    k.circle(0, 0, 6, k.CREAM, 0),
    _dots((k.polar(10, angle) for angle in range(0, 360, 36)), k.INK),
)

FLAVOURS = [
    bottle(liquid, emblem)
    for liquid, emblem in (
        ("#ff8fb1", STRAWBERRY),
        ("#ffa04d", ORANGE),
        ("#ffe873", BANANA),
        ("#b5e861", APPLE),
        ("#6aa5ff", BLUEBERRIES),
        (k.PURPLE, GRAPES),
        ("#ff7a70", WATERMELON),
        ("#d9447a", CHERRIES),
        ("#f5be3d", PINEAPPLE),
        ("#4fcf94", KIWI),
    )
]
