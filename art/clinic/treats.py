"""Sweets, cakes, drinks and nuts. They stand on the origin, or are held there."""

from art import kit as k
from art.clinic.decor import LINE

WAFER = "#f0bd72"
CHOCOLATE = "#9c5f45"
NUTSHELL = "#cf9558"
GLASS = "#e9fbff"


def lollipop(colour):
    turns = [k.polar(angle / 20, angle, 0, -130) for angle in range(0, 1000, 40)]
    swirl = k.stroke(k.smooth(turns, closed=False), k.WHITE, 7)
    return k.limb("M0 30V-90", 8, k.WHITE, LINE) + k.shaded(k.circle(0, -130, 52, colour), swirl)


def wrapper(colour):
    """An empty one, around the origin."""
    crumpled = [
        (-30, -12),
        (-14, -6),
        (0, -15),
        (14, -5),
        (31, -13),
        (27, 11),
        (12, 6),
        (-2, 14),
        (-14, 6),
        (-28, 13),
    ]
    return k.polygon(crumpled, k.tint(colour), 3) + k.stroke("M-12 -4l4 8M8 -5l3 7", colour, 3)


def sweet(colour):
    """Around the origin."""
    twist = k.polygon([(14, 0), (38, -15), (34, 0), (38, 15)], k.tint(colour), 3, rounding=3)
    stripes = k.stroke("M-4 -18L-12 18M12 -18L4 18", k.WHITE, 5)
    return k.mirrored(twist) + k.shaded(k.ellipse(0, 0, 21, 17, colour, 3), stripes, depth=(2, 4))


def jar(*colours, rows=4):
    drops = (
        k.circle(x + row % 2 * 10, -13 - 18 * row, 11, colours[(row + x // 20) % len(colours)], 2)
        for row in range(rows)
        for x in range(-36, 40, 20)
    )
    body = k.shaded(k.box(-42, -96, 84, 96, 20, GLASS, LINE), drops, shine="M-30 -74V-44")
    return body + k.box(-33, -110, 66, 18, 6, colours[0], LINE)


def _cherry(x, y):
    return k.stroke(f"M{x} {y}q0 -18 10 -24", width=3) + k.circle(x, y, 11, k.RED, 3)


def _scoop(y, colour):
    d = f"M-36 {y}C-46 {y - 62} 46 {y - 62} 36 {y}q8 14 -12 12q-10 14 -24 2q-14 10 -24 -2q-20 2 -12 -12Z"
    return k.shaded(k.path(d, colour, LINE), k.gloss(0, y - 10, 26))


def ice_cream(*flavours):
    lattice = "".join(f"M{x} -50l60 90M{-x} -50l-60 90" for x in range(-70, 30, 20))
    cone = k.polygon([(-32, -46), (32, -46), (0, 46)], WAFER, LINE, rounding=8)
    return k.group(
        k.shaded(cone, k.stroke(lattice, k.shade(WAFER, 0.3), 2)),
        (_scoop(-54 - 42 * n, flavour) for n, flavour in enumerate(flavours)),
        _cherry(0, -64 - 42 * len(flavours)),
    )


def plate(radius):
    return k.ellipse(0, 0, radius, radius * 0.17, k.WHITE, LINE) + k.ellipse(
        0, -1, radius * 0.7, radius * 0.09, k.ENAMEL, 0
    )


def _tier(width, y, sponge, icing):
    drips = f"M{-width / 2} {y - 70}v26" + "q10 26 20 0q10 -10 20 0" * (width // 40) + "v-26Z"
    return k.shaded(
        k.box(-width / 2, y - 66, width, 66, 14, sponge, LINE),
        k.stroke(f"M{-width} {y - 16}H{width}", k.CREAM, 7),
        k.path(drips, icing, 2.5),
    )


def cake(sponge, icing):
    """Two tiers, with a big bite gone."""
    candles = (
        k.box(x - 5, -164, 10, 36, 3, colour, 3) + k.tear(x, -174, 7, k.YELLOW, 2.5)
        for x, colour in ((-36, k.BLUE), (-8, k.GREEN), (20, k.PURPLE))
    )
    bite = k.union(*(k.circle(x, y, 22, k.CREAM) for x, y in ((72, -66), (86, -46), (104, -36))))
    lower = _tier(200, 0, sponge, icing)
    rim = k.clip(k.box(-102, -68, 204, 70, 14, k.WHITE), bite.silhouette(k.INK, LINE))
    return k.group(
        plate(124), candles, k.cut(bite, lower, rim), k.place(_tier(120, -64, sponge, icing), -10)
    )


def cake_slice(sponge, icing):
    side = k.shaded(
        k.path("M-48 0V-42L48 -54V0Z", sponge, LINE), k.stroke("M-50 -20L50 -26", k.CREAM, 9)
    )
    return side + k.path("M-48 -42L22 -76Q44 -70 48 -54Z", icing, LINE) + _cherry(16, -70)


def cupcake(icing):
    case = k.polygon([(-28, -34), (28, -34), (20, 0), (-20, 0)], k.BLUE, LINE, rounding=4)
    pleats = k.stroke("M-13 -30l3 26M0 -30v26M13 -30l-3 26", k.WHITE, 3)
    return k.group(case, pleats, k.place(_scoop(0, icing), 0, -40, 0.8), _cherry(0, -80))


def bottle(drink, level=110):
    d = "M-11 -156H11V-134C14 -114 31 -110 31 -88V-12Q31 0 19 0H-19Q-31 0 -31 -12V-88C-31 -110 -14 -114 -11 -134Z"
    label = k.box(-34, -76, 68, 42, 0, drink, 3) + k.text("POP", 0, -55, 27, k.WHITE)
    inside = k.box(-34, -level, 68, level, 0, k.tint(drink, 0.25), 0)
    body = k.shaded(k.path(d, GLASS, LINE), inside, label, shine="M-20 -92q2 -10 10 -18")
    return body + k.box(-14, -164, 28, 12, 4, drink, 3)


def soda_cup(colour):
    stripes = k.stroke("M-26 -120L-18 0M0 -120V0M26 -120L18 0", k.WHITE, 11)
    cup = k.polygon([(-46, -116), (46, -116), (33, 0), (-33, 0)], colour, rounding=8)
    badge = k.circle(0, -60, 27, k.YELLOW, 3) + k.text("POP", 0, -60, 23)
    return k.shaded(cup, stripes, badge) + k.box(-52, -128, 104, 16, 8, k.WHITE)


def fizz(x, y, radius):
    return k.circle(x, y, radius, k.SKY, 3, k.WHITE, 0.75) + k.gloss(x, y, radius * 0.6, 3, 1)


def walnut():
    """Around the origin."""
    shell = k.path("M0 -33C38 -28 40 28 0 31C-40 28 -38 -28 0 -33Z", NUTSHELL, LINE)
    wrinkles = k.mirrored(
        k.stroke("M9 -19q9 4 4 11t5 10M9 9q2 8 7 8M20 -12q4 4 3 9", CHOCOLATE, 2.5)
    )
    return k.shaded(shell, wrinkles, k.limb("M0 -32V32", 3, k.tint(NUTSHELL), 2))


def hazelnut():
    """Around the origin."""
    shell = k.path(
        "M0 -32C14 -22 30 -12 28 10C26 34 -26 34 -28 10C-30 -12 -14 -22 0 -32Z", "#b86f3f", LINE
    )
    base = k.path("M-30 12l10 -5l10 6l10 -6l10 6l10 -6l10 5V40H-30Z", WAFER, 2.5)
    return k.shaded(shell, base, shine="M-17 -3q2 -9 9 -14", shine_width=4)


def heap(nut):
    spots = ((-22, -44), (20, -46), (-44, -14), (44, -14), (0, -14))
    return k.group(k.place(nut, x, y, 0.8, x) for x, y in spots)


def bowl(colour, contents):
    dish = k.path("M-84 -54H84Q78 0 36 0H-36Q-78 0 -84 -54Z", colour)
    dots = (k.circle(x, -30, 6, k.WHITE, 0) for x in range(-48, 49, 32))
    return k.place(contents, 0, -44) + k.shaded(dish, dots)


def basket(contents):
    weave = k.stroke("M-80 -44H80M-80 -22H80M-40 -70V0M0 -70V0M40 -70V0", k.shade(WAFER, 0.3), 3)
    body = k.polygon([(-80, -66), (80, -66), (62, 0), (-62, 0)], WAFER, rounding=12)
    rim = k.box(-86, -74, 172, 16, 8, k.shade(WAFER))
    return k.place(contents, 0, -64) + k.shaded(body, weave) + rim
