"""What hangs on walls and stands on shelves, all over the clinic and in the children's homes."""

from art import kit as k

WOOD = "#f3c99a"
LINE = 3.5


def window(pane, curtain, *view):
    """A window around the origin, 170 by 220, with the view drawn inside `pane`."""
    drape = "M-98 -122H-44Q-46 -40 -84 6Q-68 50 -72 100H-98Z"
    return k.group(
        k.box(-85, -110, 170, 220, 14, k.WHITE, LINE),
        k.shaded(k.box(-73, -98, 146, 196, 8, pane, LINE), view, depth=(0, 0)),
        k.limb("M0 -96V96M-71 0H71", 5, k.WHITE, 2),
        k.box(-100, 102, 200, 16, 8, k.WHITE, LINE),
        k.mirrored(k.shaded(k.path(drape, curtain, LINE), depth=(8, 0))),
        k.limb("M-104 -122H104", 8, WOOD, LINE),
    )


def hills():
    return k.ellipse(-40, 104, 90, 54, "#a5e59a", 0) + k.ellipse(60, 110, 80, 48, k.GREEN, 0)


def sunny_window(curtain):
    sun = k.star(26, -52, 34, "#ffe9a3", 0, points=10, inner=0.7) + k.circle(
        26, -52, 19, k.YELLOW, 0
    )
    return window(k.SKY, curtain, sun, k.cloud(-26, -24, 64), hills())


def rainbow_window(curtain):
    bands = (k.circle(10, 70, 124 - 10 * n, "none", 11, band) for n, band in enumerate(k.RAINBOW))
    return window(k.SKY, curtain, bands, hills(), k.cloud(34, 30, 60))


def porthole():
    """A round fish tank in the wall."""

    def fish(colour):
        return k.group(
            k.polygon([(14, 0), (36, -15), (36, 15)], k.shade(colour), 3, rounding=4),
            k.shaded(k.ellipse(0, 0, 24, 17, colour, 3), k.stroke("M4 -18Q11 0 4 18", k.WHITE, 6)),
            k.circle(-12, -3, 3, k.INK, 0),
        )

    water = k.shaded(
        k.circle(0, 0, 80, "#8fe0ff", LINE),
        k.stroke(
            "M-44 80Q-58 54 -44 38T-46 4M44 80Q58 60 46 44M-26 80Q-18 62 -28 48", "#4fb85b", 9
        ),
        k.ellipse(0, 84, 76, 22, "#ffe9b8", 0),
        k.place(fish(k.ORANGE), 8, -22),
        k.place(fish(k.YELLOW), 10, 30, (-0.7, 0.7)),
        (k.circle(x, y, r, "none", 2.5, k.WHITE) for x, y, r in ((-28, -40, 5), (-20, -58, 7))),
        depth=(0, 0),
    )
    rivets = (k.circle(*k.polar(89, angle), 3.5, k.STEEL, 2) for angle in range(0, 360, 30))
    return k.group(k.circle(0, 0, 98, k.WHITE, LINE), rivets, water)


def mirror():
    glass = k.shaded(
        k.ellipse(0, 0, 66, 96, "#dff6ff", LINE),
        k.stroke("M-44 6L14 -62M-34 34L34 -46", k.WHITE, 11),
        depth=(8, 8),
    )
    angles = [k.polar(1, angle) for angle in range(0, 360, 30)]
    bulbs = (k.circle(80 * u, 110 * v, 10, "#fff6c2", 3) for u, v in angles)
    return k.group(k.ellipse(0, 0, 90, 120, k.YELLOW, LINE), glass, bulbs)


def happy_tooth():
    face = k.mirrored(k.circle(15, -12, 4.5, k.INK, 0) + k.cheek(27, -1, 7))
    return k.tooth(0, 0, 92, line=LINE) + face + k.mouth(0, 2, 20, line=3)


def poster(paper, *picture):
    frame = k.box(-76, -76, 152, 152, 14, k.WHITE, LINE) + k.box(-65, -65, 130, 130, 8, paper, 0)
    return k.group(frame, picture)


def apple():
    body = "M0 -42C22 -56 34 -30 24 -12C18 2 6 1 0 -2C-6 1 -18 2 -24 -12C-34 -30 -22 -56 0 -42Z"
    return k.group(
        k.stroke("M0 -42L-3 -56"),
        k.path("M0 -48Q4 -64 20 -60Q16 -46 0 -48Z", k.GREEN, 3),
        k.shaded(k.path(body, k.RED, LINE), shine="M-18 -28Q-17 -37 -10 -38"),
    )


def beaker():
    brush = k.box(-14, -92, 14, 22, 3, k.WHITE, 3)
    brushes = (
        k.place(brush + k.limb("M2 -90V-20", 6, colour, 3), turn=turn)
        for colour, turn in ((k.PINK, -12), (k.GREEN, 14))
    )
    cup = k.polygon([(-23, -48), (23, -48), (18, 0), (-18, 0)], k.BLUE, LINE, rounding=5)
    return k.group(brushes, k.shaded(cup, k.heart(0, -24, 9, k.WHITE, 0), depth=(6, 0)))


def bottle(colour):
    body = k.shaded(
        k.box(-20, -56, 40, 56, 11, colour, LINE), k.box(-22, -38, 44, 22, 0, k.WHITE, 0)
    )
    return k.box(-11, -70, 22, 16, 4, k.WHITE, LINE) + body + k.sparkle(0, -27, 8, colour)


def plant():
    leaf = k.path("M0 -30C-20 -52 -12 -78 0 -92C12 -78 20 -52 0 -30Z", k.GREEN, 3)
    pot = k.polygon([(-23, -36), (23, -36), (16, 0), (-16, 0)], k.ORANGE, LINE, rounding=4)
    leaves = (k.place(leaf, turn=turn, about=(0, -30)) for turn in (-34, 34, 0))
    return k.group(leaves, k.shaded(pot, depth=(6, 0)))


def books():
    spines = ((-30, 66, k.PURPLE), (-10, 78, k.YELLOW), (10, 60, k.PINK))
    return k.group(
        k.box(x, -tall, 20, tall, 3, colour, 3) + k.stroke(f"M{x + 6} {14 - tall}h8", k.WHITE)
        for x, tall, colour in spines
    )


def teddy():
    fur, muzzle = "#d9a06b", "#fbe3c4"
    return k.group(
        k.mirrored(k.circle(19, -78, 9, fur, 3) + k.limb("M16 -36L28 -24", 11, fur, 3)),
        k.ellipse(0, -23, 21, 23, fur, 3) + k.ellipse(0, -20, 11, 13, muzzle, 0),
        k.circle(0, -60, 23, fur, 3) + k.ellipse(0, -53, 10, 8, muzzle, 0),
        k.mirrored(k.circle(19, -9, 10, fur, 3) + k.circle(9, -65, 2.6, k.INK, 0)),
        k.ellipse(0, -56, 4, 3, k.INK, 0),
    )


def gem(colour):
    outline = k.polygon([(-15, -42), (15, -42), (26, -27), (0, 0), (-26, -27)], colour, 3)
    return outline + k.stroke("M-22 -27H22M-6 -39L-10 -27L0 -5L10 -27L6 -39", k.WHITE, 2, 0.8)


def shelf(*things):
    """A board around the origin with the things standing on it."""
    step = 176 / len(things)
    return k.group(
        (k.place(thing, (n + 0.5) * step - 88, 0) for n, thing in enumerate(things)),
        k.mirrored(k.path("M52 12H72V36Z", k.shade(WOOD), 3)),
        k.box(-96, 0, 192, 14, 7, WOOD, LINE),
    )


def clock(colour):
    marks = (k.circle(*k.polar(26, angle), 2, k.INK, 0) for angle in range(0, 360, 30))
    dial = k.circle(0, 0, 44, colour, LINE) + k.circle(0, 0, 34, k.WHITE, 3)
    return k.group(dial, marks, k.stroke("M-12 -8L0 0L14 -16"))


def bunting():
    flag = [(-19, 0), (19, 0), (0, 40)]
    flags = (
        k.place(
            k.polygon(flag, k.RAINBOW[n % 6], 3, rounding=3),
            x,
            96 - (x - 360) ** 2 / 2160,
            turn=(360 - x) / 19,
        )
        for n, x in enumerate(range(30, 720, 55))
    )
    return k.group(k.stroke("M0 36Q360 156 720 36", width=3), flags)
