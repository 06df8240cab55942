"""The twenty tooth jewels, each about `SIZE` across around the origin."""

from art import kit as k

SIZE = 84
EDGE = 5
FACET = 3


def _glossy(shape, *details, glint=(-14, -12)):
    return k.shaded(shape, *details, k.sparkle(*glint, 9))


def _cut(corners, colour):
    """A stone with a flat table and a facet along each side, lit from the upper left."""
    table = [(x * 0.52, y * 0.52) for x, y in corners]
    facets = []
    for index, corner in enumerate(corners):
        before = corners[index - 1]
        light = -(corner[0] + before[0] + corner[1] + before[1]) / 200
        fill = k.tint(colour, light) if light > 0 else k.shade(colour, -light * 0.6)
        facets.append(k.polygon([before, corner, table[index], table[index - 1]], fill, 0))
    return k.group(
        k.polygon(corners, colour, 0),
        facets,
        k.polygon(table, k.tint(colour, 0.25), 2, k.tint(colour, 0.7)),
        k.polygon(corners, line=EDGE),
        k.sparkle(-7, -6, 10),
    )


def _regular(sides, radius=40, start=0):
    return [k.polar(radius, start + 360 * side / sides) for side in range(sides)]


def _face(x, y):
    eyes = k.mirrored(k.circle(9, 0, 3.8, k.INK, 0))
    return k.place(eyes + k.stroke("M-6 8q6 7 12 0", k.INK, 3.5), x, y)


def _around(drawing, count, start=0):
    return k.group(k.place(drawing, turn=start + 360 * step / count) for step in range(count))


DIAMOND = _glossy(
    k.polygon([(-22, -30), (22, -30), (40, -8), (0, 38), (-40, -8)], "#7fdcff", EDGE),
    k.stroke("M-40 -8H40M-22 -30L-14 -8L0 38L14 -8L22 -30M-14 -8L0 -30L14 -8", k.WHITE, FACET),
)
HEART = _glossy(
    k.heart(0, 2, 39, k.PINK, EDGE), k.heart(0, 2, 21, k.tint(k.PINK), 0), glint=(-20, -14)
)
STAR = k.shaded(k.star(0, 3, 45, k.YELLOW, EDGE), _face(0, 0))
EMERALD = _cut(
    [(-16, -38), (16, -38), (30, -24), (30, 24), (16, 38), (-16, 38), (-30, 24), (-30, -24)],
    "#3fd18a",
)
FLOWER = _around(k.circle(0, -24, 16, "#ffa8d2", EDGE), 5) + k.circle(0, 0, 14, k.YELLOW, EDGE)
RUBY = _cut(_regular(8, start=22.5), "#f43f5e")
MOON = _glossy(
    k.path("M8 -38A38 38 0 1 0 36 16A31 31 0 0 1 8 -38Z", "#ffe27a", EDGE), glint=(-20, 0)
) + k.star(22, -12, 14, k.BLUE, FACET)
BUTTERFLY = k.group(
    k.mirrored(
        k.path("M0 2C30 -4 42 30 22 34Q6 34 0 2Z", k.PINK, EDGE)
        + k.path("M0 2C4 -40 46 -42 39 -12Q34 6 0 2Z", k.PURPLE, EDGE)
        + k.circle(23, -15, 6, k.WHITE, 0)
        + k.stroke("M0 -16Q2 -30 9 -35", k.INK, 4)
    ),
    k.box(-6, -20, 12, 46, 6, k.YELLOW, 4),
)
CROWN = k.group(
    k.shaded(k.path("M-30 30L-36 -18L-16 0L0 -28L16 0L36 -18L30 30Z", k.YELLOW, EDGE)),
    (k.circle(x, y, 7, k.PINK, 4) for x, y in ((-34, -20), (0, -30), (34, -20))),
    k.circle(0, 13, 8, k.BLUE, FACET),
)
DROP = _glossy(k.tear(0, 13, 27, "#4f9df7", EDGE), glint=(-9, 8))
CLOVER = _around(k.heart(0, -20, 20, k.GREEN, EDGE), 4, 45) + k.circle(0, 0, 6, k.YELLOW, FACET)
AMETHYST = _cut(_regular(6), "#a56ae8")
RAINBOW = k.group(
    k.limb("M-26 16V6a26 28 0 0 1 52 0V16", 22, k.YELLOW),
    k.stroke("M-33.5 16V6a33.5 35.5 0 0 1 67 0V16", k.PINK, 7),
    k.stroke("M-18.5 16V6a18.5 20.5 0 0 1 37 0V16", k.BLUE, 7),
    k.mirrored(k.cloud(23, 22, 34, line=4)),
)
BOW = k.mirrored(
    k.path("M2 2L26 30L12 36Z", k.shade(k.RED), EDGE)
    + k.path("M0 -4C20 -34 40 -34 40 -6S20 20 0 -4Z", k.RED, EDGE)
    + k.circle(26, -12, 4, k.WHITE, 0)
    + k.circle(29, 2, 3, k.WHITE, 0)
) + k.circle(0, -4, 10, k.tint(k.RED), EDGE)
SUN = (
    k.star(0, 0, 44, k.ORANGE, 4, points=10, inner=0.68)
    + k.circle(0, 0, 23, k.YELLOW, 4)
    + _face(0, -4)
)
LIGHTNING = _glossy(
    k.path("M-6 -39H24L10 -10H30L-14 40L-4 6H-26Z", "#ffd92e", EDGE), glint=(-4, -14)
)
LADYBIRD = k.group(
    k.circle(0, -22, 17, k.INK, 0),
    k.mirrored(k.circle(7, -30, 3.5, k.WHITE, 0)),
    k.shaded(
        k.ellipse(0, 8, 33, 30, k.RED, EDGE),
        k.stroke("M0 -22V40"),
        k.mirrored(k.circle(15, -3, 6, k.INK, 0) + k.circle(16, 18, 7, k.INK, 0)),
    ),
)
FISH = k.group(
    k.path("M14 0L39 -22Q32 0 39 22Z", k.YELLOW, EDGE),
    k.path("M-16 -20Q0 -42 12 -14Z", k.YELLOW, EDGE),
    k.shaded(k.ellipse(-8, 2, 31, 25, k.ORANGE, EDGE), k.stroke("M0 -24Q12 2 0 28", k.WHITE, 8)),
    k.eye(-21, -3, 7, k.INK, line=2),
)
SNOWFLAKE = k.union(
    *(
        k.limb("M{} {}L{} {}".format(*start, *end), 7, k.SKY)
        for angle in range(0, 360, 60)
        for start, end in (
            ((0, 0), k.polar(35, angle)),
            (k.polar(19, angle), k.polar(30, angle - 19)),
            (k.polar(19, angle), k.polar(30, angle + 19)),
        )
    ),
    line=3.5,
) + k.star(0, 0, 15, k.BLUE, 0, points=6)
CAT = k.group(
    k.shaded(
        k.path("M-34 -4L-33 -34L-12 -22H12L33 -34L34 -4C48 44 -48 44 -34 -4Z", k.MINT, EDGE),
        k.mirrored(k.path("M27 -24L19 -19L27 -13Z", k.PINK, 0)),
    ),
    k.mirrored(k.circle(14, 1, 4.5, k.INK, 0) + k.stroke("M0 12q5 9 10 3M24 12h16", k.INK, FACET)),
    k.heart(0, 10, 5, k.PINK, 2),
)

JEWELS = [
    *(DIAMOND, HEART, STAR, EMERALD, FLOWER, RUBY, MOON, BUTTERFLY, CROWN, DROP),
    *(CLOVER, AMETHYST, RAINBOW, BOW, SUN, LIGHTNING, LADYBIRD, FISH, SNOWFLAKE, CAT),
]
