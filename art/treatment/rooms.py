"""The four treatment rooms.

A room is centred on the screen while the patient keeps to the bottom edge. The shortest screen shows
only its margins, and the tallest everything down to y = 590, so that is where the furniture is.
"""

from art import kit as k
from art.baker import Image, Picture, recipe
from art.clinic import decor
from art.clinic.decor import LINE, WOOD
from art.kit.props import TOOTH

_WIDTH, _HEIGHT = 720, 1500
_DADO, _FLOOR = 800, 1180
# The furniture is veiled in the wall's colour, to stay paler than what the player touches.
_VEIL = 0.24
# Out of sight on the shortest screen, where it would peep out from behind the coin counter.
_LAMP_LIFT = 44


def _lamp(colour):
    bulbs = (
        k.circle(x, 262, 21, "#fff6c2", LINE) + k.gloss(x, 262, 13, 4, 1) for x in (308, 360, 412)
    )
    beam = k.linear((0, "#fffbe0", 0.8), (1, "#fffbe0", 0))
    return k.group(
        k.polygon([(280, 290), (440, 290), (600, 720), (120, 720)], beam, 0),
        k.limb("M360 -10V40L420 124L360 210", 16, k.STEEL, LINE),
        (k.circle(x, y, 15, colour, LINE) for x, y in ((360, 40), (420, 124))),
        k.mirrored(k.limb("M268 240H244V284H268", 7, k.STEEL, LINE), 360),
        k.shaded(k.box(258, 210, 204, 100, 50, colour, LINE)),
        k.box(276, 230, 168, 64, 32, k.WHITE, LINE),
        bulbs,
    )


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
        k.place(decor.sunny_window(k.YELLOW), 142, 400),
        k.place(
            decor.poster("#ffd6e0", decor.happy_tooth(), k.sparkle(48, -46, 13, k.YELLOW)), 584, 270
        ),
        k.place(decor.shelf(decor.bottle(k.PINK), decor.beaker(), decor.bottle(k.GREEN)), 576, 486),
        k.place(decor.clock(k.ORANGE), 150, 200),
    ]


def _decay_room():
    return [
        k.place(decor.poster("#d5f5cf", k.place(decor.apple(), 0, 50, 1.7)), 136, 270),
        k.place(decor.shelf(decor.books(), decor.apple(), decor.plant()), 144, 486),
        k.place(decor.rainbow_window(k.ORANGE), 578, 400),
        k.place(decor.clock(k.BLUE), 570, 200),
    ]


def _surgery_room():
    x_ray = k.path(TOOTH, "#bfe6ff", 4, k.WHITE) + k.stroke(
        "M-24 30Q-22 -14 0 -14T24 30", k.WHITE, 5
    )
    return [
        k.place(decor.porthole(), 146, 424),
        k.place(decor.shelf(decor.plant(), decor.books()), 144, 262),
        k.place(decor.poster("#41609c", x_ray), 584, 270),
        k.place(decor.shelf(decor.teddy(), decor.bottle(k.MINT), decor.bottle(k.PURPLE)), 576, 486),
    ]


def _decoration_room():
    crown = [(-24, 0), (-30, -34), (-13, -19), (0, -40), (13, -19), (30, -34), (24, 0)]
    crowned = k.place(decor.happy_tooth(), 0, 16, 0.9) + k.place(
        k.polygon(crown, k.YELLOW, 3), 0, -20
    )
    return [
        k.place(decor.mirror(), 142, 400),
        k.place(decor.poster("#e2d3ff", crowned), 584, 270),
        k.place(decor.shelf(decor.gem(k.BLUE), decor.gem(k.PINK), decor.gem(k.GREEN)), 576, 470),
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
        k.box(-10, _DADO - 16, _WIDTH + 20, 20, 0, k.WHITE, LINE),
        k.box(-10, _FLOOR, _WIDTH + 20, _HEIGHT, 0, WOOD, LINE),
    )


@recipe(each=list(_ROOMS))
def room(level):
    name, wall, fittings, motif, furniture = _ROOMS[level]
    drawing = k.group(
        _walls(wall, fittings, motif),
        k.place(_lamp(fittings), 0, -_LAMP_LIFT),
        furniture(),
        k.mirrored(_cabinet(fittings), _WIDTH / 2),
        k.box(0, 0, _WIDTH, _HEIGHT, 0, k.tint(wall), 0, opacity=_VEIL),
    )
    yield Image(f"Levels/Level{level}/{name}.jpg", Picture(drawing, (0, 0, _WIDTH, _HEIGHT)))
