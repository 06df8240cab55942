"""The four treatment rooms.

A room is centred on the screen while the patient keeps to the bottom edge. The shortest screen shows
only its margins, and the tallest everything down to y = 590, so that is where the furniture is.
"""

from art import kit as k
from art.baker import Image, Picture, recipe
from art.kit.props import TOOTH

_WIDTH, _HEIGHT = 720, 1500
_DADO, _FLOOR = 800, 1180
_WOOD = "#f3c99a"
_LINE = 3.5
# The furniture is veiled in the wall's colour, to stay paler than what the player touches.
_VEIL = 0.24


def _lamp(colour):
    bulbs = (
        k.circle(x, 262, 21, "#fff6c2", _LINE) + k.gloss(x, 262, 13, 4, 1) for x in (308, 360, 412)
    )
    beam = k.linear((0, "#fffbe0", 0.8), (1, "#fffbe0", 0))
    return k.group(
        k.polygon([(280, 290), (440, 290), (600, 720), (120, 720)], beam, 0),
        k.limb("M360 -10V40L420 124L360 210", 16, k.STEEL, _LINE),
        (k.circle(x, y, 15, colour, _LINE) for x, y in ((360, 40), (420, 124))),
        k.mirrored(k.limb("M268 240H244V284H268", 7, k.STEEL, _LINE), 360),
        k.shaded(k.box(258, 210, 204, 100, 50, colour, _LINE)),
        k.box(276, 230, 168, 64, 32, k.WHITE, _LINE),
        bulbs,
    )


def _window(pane, curtain, *view):
    """A window around the origin, 170 by 220, with the view drawn inside `pane`."""
    drape = "M-98 -122H-44Q-46 -40 -84 6Q-68 50 -72 100H-98Z"
    return k.group(
        k.box(-85, -110, 170, 220, 14, k.WHITE, _LINE),
        k.shaded(k.box(-73, -98, 146, 196, 8, pane, _LINE), view, depth=(0, 0)),
        k.limb("M0 -96V96M-71 0H71", 5, k.WHITE, 2),
        k.box(-100, 102, 200, 16, 8, k.WHITE, _LINE),
        k.mirrored(k.shaded(k.path(drape, curtain, _LINE), depth=(8, 0))),
        k.limb("M-104 -122H104", 8, _WOOD, _LINE),
    )


def _hills():
    return k.ellipse(-40, 104, 90, 54, "#a5e59a", 0) + k.ellipse(60, 110, 80, 48, k.GREEN, 0)


def _sunny_window(curtain):
    sun = k.star(26, -52, 34, "#ffe9a3", 0, points=10, inner=0.7) + k.circle(
        26, -52, 19, k.YELLOW, 0
    )
    return _window(k.SKY, curtain, sun, k.cloud(-26, -24, 64), _hills())


def _rainbow_window(curtain):
    bands = (k.circle(10, 70, 124 - 10 * n, "none", 11, band) for n, band in enumerate(k.RAINBOW))
    return _window(k.SKY, curtain, bands, _hills(), k.cloud(34, 30, 60))


def _porthole():
    """A round fish tank in the wall."""

    def fish(colour):
        return k.group(
            k.polygon([(14, 0), (36, -15), (36, 15)], k.shade(colour), 3, rounding=4),
            k.shaded(k.ellipse(0, 0, 24, 17, colour, 3), k.stroke("M4 -18Q11 0 4 18", k.WHITE, 6)),
            k.circle(-12, -3, 3, k.INK, 0),
        )

    water = k.shaded(
        k.circle(0, 0, 80, "#8fe0ff", _LINE),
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
    return k.group(k.circle(0, 0, 98, k.WHITE, _LINE), rivets, water)


def _mirror():
    glass = k.shaded(
        k.ellipse(0, 0, 66, 96, "#dff6ff", _LINE),
        k.stroke("M-44 6L14 -62M-34 34L34 -46", k.WHITE, 11),
        depth=(8, 8),
    )
    angles = [k.polar(1, angle) for angle in range(0, 360, 30)]
    bulbs = (k.circle(80 * u, 110 * v, 10, "#fff6c2", 3) for u, v in angles)
    return k.group(k.ellipse(0, 0, 90, 120, k.YELLOW, _LINE), glass, bulbs)


def _happy_tooth():
    face = k.mirrored(k.circle(15, -12, 4.5, k.INK, 0) + k.cheek(27, -1, 7))
    return k.tooth(0, 0, 92, line=_LINE) + face + k.mouth(0, 2, 20, line=3)


def _poster(paper, *picture):
    frame = k.box(-76, -76, 152, 152, 14, k.WHITE, _LINE) + k.box(-65, -65, 130, 130, 8, paper, 0)
    return k.group(frame, picture)


def _apple():
    body = "M0 -42C22 -56 34 -30 24 -12C18 2 6 1 0 -2C-6 1 -18 2 -24 -12C-34 -30 -22 -56 0 -42Z"
    return k.group(
        k.stroke("M0 -42L-3 -56"),
        k.path("M0 -48Q4 -64 20 -60Q16 -46 0 -48Z", k.GREEN, 3),
        k.shaded(k.path(body, k.RED, _LINE), shine="M-18 -28Q-17 -37 -10 -38"),
    )


def _beaker():
    brush = k.box(-14, -92, 14, 22, 3, k.WHITE, 3)
    brushes = (
        k.place(brush + k.limb("M2 -90V-20", 6, colour, 3), turn=turn)
        for colour, turn in ((k.PINK, -12), (k.GREEN, 14))
    )
    cup = k.polygon([(-23, -48), (23, -48), (18, 0), (-18, 0)], k.BLUE, _LINE, rounding=5)
    return k.group(brushes, k.shaded(cup, k.heart(0, -24, 9, k.WHITE, 0), depth=(6, 0)))


def _bottle(colour):
    body = k.shaded(
        k.box(-20, -56, 40, 56, 11, colour, _LINE), k.box(-22, -38, 44, 22, 0, k.WHITE, 0)
    )
    return k.box(-11, -70, 22, 16, 4, k.WHITE, _LINE) + body + k.sparkle(0, -27, 8, colour)


def _plant():
    leaf = k.path("M0 -30C-20 -52 -12 -78 0 -92C12 -78 20 -52 0 -30Z", k.GREEN, 3)
    pot = k.polygon([(-23, -36), (23, -36), (16, 0), (-16, 0)], k.ORANGE, _LINE, rounding=4)
    leaves = (k.place(leaf, turn=turn, about=(0, -30)) for turn in (-34, 34, 0))
    return k.group(leaves, k.shaded(pot, depth=(6, 0)))


def _books():
    spines = ((-30, 66, k.PURPLE), (-10, 78, k.YELLOW), (10, 60, k.PINK))
    return k.group(
        k.box(x, -tall, 20, tall, 3, colour, 3) + k.stroke(f"M{x + 6} {14 - tall}h8", k.WHITE)
        for x, tall, colour in spines
    )


def _teddy():
    fur, muzzle = "#d9a06b", "#fbe3c4"
    return k.group(
        k.mirrored(k.circle(19, -78, 9, fur, 3) + k.limb("M16 -36L28 -24", 11, fur, 3)),
        k.ellipse(0, -23, 21, 23, fur, 3) + k.ellipse(0, -20, 11, 13, muzzle, 0),
        k.circle(0, -60, 23, fur, 3) + k.ellipse(0, -53, 10, 8, muzzle, 0),
        k.mirrored(k.circle(19, -9, 10, fur, 3) + k.circle(9, -65, 2.6, k.INK, 0)),
        k.ellipse(0, -56, 4, 3, k.INK, 0),
    )


def _gem(colour):
    outline = k.polygon([(-15, -42), (15, -42), (26, -27), (0, 0), (-26, -27)], colour, 3)
    return outline + k.stroke("M-22 -27H22M-6 -39L-10 -27L0 -5L10 -27L6 -39", k.WHITE, 2, 0.8)


def _shelf(*things):
    """A board around the origin with the things standing on it."""
    step = 176 / len(things)
    return k.group(
        (k.place(thing, (n + 0.5) * step - 88, 0) for n, thing in enumerate(things)),
        k.mirrored(k.path("M52 12H72V36Z", k.shade(_WOOD), 3)),
        k.box(-96, 0, 192, 14, 7, _WOOD, _LINE),
    )


def _clock(colour):
    marks = (k.circle(*k.polar(26, angle), 2, k.INK, 0) for angle in range(0, 360, 30))
    dial = k.circle(0, 0, 44, colour, _LINE) + k.circle(0, 0, 34, k.WHITE, 3)
    return k.group(dial, marks, k.stroke("M-12 -8L0 0L14 -16"))


def _bunting():
    flag = [(-19, 0), (19, 0), (0, 40)]
    flags = (
        k.place(
            k.polygon(flag, k.RAINBOW[n % 6], 3, rounding=3),
            x,
            96 - (x - 360) ** 2 / 2160,
            turn=(360 - x) / 19,
        )
        for n, x in enumerate(range(30, _WIDTH, 55))
    )
    return k.group(k.stroke("M0 36Q360 156 720 36", width=3), flags)


def _cabinet(colour):
    drawers = (
        k.box(-8, y, 132, 76, 10, k.tint(colour, 0.5), 3) + k.box(36, y + 30, 44, 12, 6, k.WHITE, 3)
        for y in (978, 1066, 1154)
    )
    return k.group(
        k.box(-20, 960, 160, 290, 12, colour), drawers, k.box(-20, 940, 172, 24, 10, k.WHITE)
    )


def _cleaning_room():
    return [
        k.place(_sunny_window(k.YELLOW), 142, 400),
        k.place(_poster("#ffd6e0", _happy_tooth(), k.sparkle(48, -46, 13, k.YELLOW)), 584, 270),
        k.place(_shelf(_bottle(k.PINK), _beaker(), _bottle(k.GREEN)), 576, 486),
        k.place(_clock(k.ORANGE), 150, 200),
    ]


def _decay_room():
    return [
        k.place(_poster("#d5f5cf", k.place(_apple(), 0, 50, 1.7)), 136, 270),
        k.place(_shelf(_books(), _apple(), _plant()), 144, 486),
        k.place(_rainbow_window(k.ORANGE), 578, 400),
        k.place(_clock(k.BLUE), 570, 200),
    ]


def _surgery_room():
    x_ray = k.path(TOOTH, "#bfe6ff", 4, k.WHITE) + k.stroke(
        "M-24 30Q-22 -14 0 -14T24 30", k.WHITE, 5
    )
    return [
        k.place(_porthole(), 146, 424),
        k.place(_shelf(_plant(), _books()), 144, 262),
        k.place(_poster("#41609c", x_ray), 584, 270),
        k.place(_shelf(_teddy(), _bottle(k.MINT), _bottle(k.PURPLE)), 576, 486),
    ]


def _decoration_room():
    crown = [(-24, 0), (-30, -34), (-13, -19), (0, -40), (13, -19), (30, -34), (24, 0)]
    crowned = k.place(_happy_tooth(), 0, 16, 0.9) + k.place(k.polygon(crown, k.YELLOW, 3), 0, -20)
    return [
        k.place(_mirror(), 142, 400),
        k.place(_poster("#e2d3ff", crowned), 584, 270),
        k.place(_shelf(_gem(k.BLUE), _gem(k.PINK), _gem(k.GREEN)), 576, 470),
        (k.star(x, y, r, k.YELLOW, 3) for x, y, r in ((110, 210, 26), (180, 180, 17))),
    ]


# The file, the wall's and the fittings' colours, the wallpaper's motif, and the furniture.
_ROOMS = {
    1: ("level1_bg1", "#b5ece7", k.BLUE, k.circle(0, 0, 9, "none", 3.5, k.WHITE), _cleaning_room),
    2: ("level2_bg", "#ffe9ad", k.GREEN, k.star(0, 0, 12, k.WHITE, 0), _decay_room),
    3: ("level3_bg", "#c2e2ff", k.MINT, k.cloud(0, 0, 32), _surgery_room),
    4: ("level4_bg", "#ffd3e4", k.PURPLE, k.heart(0, 0, 10, k.WHITE, 0), _decoration_room),
}


def _walls(wall, fittings, motif):
    paper = (
        k.place(motif, x + row % 2 * 45, 20 + row * 80)
        for row in range(_DADO // 80)
        for x in range(0, _WIDTH + 1, 90)
    )
    tiles = (
        k.box(x, y, 60, 60, 6, k.tint(fittings, 0.6), 3, k.WHITE)
        for x in range(0, _WIDTH, 60)
        for y in range(_DADO, _FLOOR, 60)
    )
    return k.group(
        k.box(0, 0, _WIDTH, _HEIGHT, 0, wall, 0),
        k.group(paper, opacity=0.6),
        tiles,
        k.box(-10, _DADO - 16, _WIDTH + 20, 20, 0, k.WHITE, _LINE),
        k.box(-10, _FLOOR, _WIDTH + 20, _HEIGHT, 0, _WOOD, _LINE),
    )


@recipe(each=list(_ROOMS))
def room(level):
    name, wall, fittings, motif, furniture = _ROOMS[level]
    drawing = k.group(
        _walls(wall, fittings, motif),
        _bunting(),
        _lamp(fittings),
        furniture(),
        k.mirrored(_cabinet(fittings), _WIDTH / 2),
        k.box(0, 0, _WIDTH, _HEIGHT, 0, k.tint(wall), 0, opacity=_VEIL),
    )
    yield Image(f"Levels/Level{level}/{name}.jpg", Picture(drawing, (0, 0, _WIDTH, _HEIGHT)))
