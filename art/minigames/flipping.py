"""The flipping game: a toy case under a rainbow, its cells, and the toys, plain and iced."""

from art import kit as k
from art.baker import Image, Picture, Sheet, recipe
from art.minigames import scenery, toys

KINDS = {
    "ball": toys.ball,
    "u_car": toys.car,
    "u_duck": toys.duck,
    "u_feeder": toys.feeder,
    "nipple": toys.dummy,
    "Plane": toys.plane,
    "ring": toys.rings,
    "hobbyhorse": toys.rocking_horse,
}
# The game places cells 102 to 106 apart and does not scale them.
CELL = 102
TOY_SCALE = 94 / toys.SIZE
# The case is stretched between corners of 20; the cells keep 10 from its left and top edges.
CASE = (237, 239)


def _cell(colour):
    """A cushioned card that fills its place: the game sets cells 102 to 106 apart."""
    tile = k.box(-49, -49, 98, 98, 18, k.tint(colour, 0.6), 3)
    face = k.box(-41, -41, 82, 78, 13, k.tint(colour, 0.72), 0)
    return k.shaded(tile, face, depth=(0, 6), shine="M-38 -30Q-38 -40 -28 -40", shine_width=4)


def _iced(toy):
    frost = k.path(
        "M-48 -48H48V-32Q40 -18 32 -32Q22 -38 14 -32Q6 -14 -2 -32Q-14 -38 -22 -32Q-32 -20 -38 -32L-48 -30Z",
        k.WHITE,
        0,
    )
    cube = k.box(-48, -48, 96, 96, 17, k.SKY, 4, k.shade(k.BLUE, 0.3))
    glaze = k.clip(
        cube,
        k.box(-48, -48, 96, 96, 0, k.tint(k.SKY), 0, opacity=0.28),
        frost,
        k.stroke("M-40 14L-8 -18M-38 30L-22 14M18 42L42 18", k.WHITE, 5, 0.7),
    )
    flake = k.group(k.place(k.stroke("M0 -9V9", k.WHITE, 3), 31, 31, turn=a) for a in (0, 60, 120))
    return k.group(cube, k.place(toy, y=4, scale=TOY_SCALE * 0.88), glaze, flake, cube.in_front)


def _gift():
    ribbon = k.stroke("M0 -30V50", k.YELLOW, 14)
    loop = k.shaded(k.path("M0 -22C6 -50 34 -46 28 -30Q22 -20 0 -22Z", k.YELLOW, 3), depth=(2, 3))
    return k.group(
        k.mirrored(loop),
        k.shaded(k.box(-32, -10, 64, 52, 7, k.RED, 3), ribbon, depth=(6, 4)),
        k.shaded(k.box(-38, -23, 76, 20, 6, k.RED, 3), ribbon, depth=(4, 4)),
        k.sparkle(39, -36, 9, k.WHITE, 2),
        k.sparkle(-40, 22, 8, k.WHITE, 2),
    )


def _twinkle():
    glow = k.circle(
        0, 0, 62, k.radial((0, k.WHITE, 0.95), (0.55, k.CREAM, 0.7), (1, k.YELLOW, 0)), 0
    )
    return glow + k.group(
        k.sparkle(*k.polar(50, a), 13 - a % 90 / 9, k.YELLOW, 2) for a in range(0, 360, 45)
    )


def _case():
    """A toy tray with a rim as deep as the cells leave it, and a felt floor between them."""
    width, height = CASE
    rim = k.box(2, 2, width - 4, height - 4, 18, k.YELLOW)
    floor = k.box(10, 10, width - 20, height - 20, 8, k.tint(k.ORANGE, 0.55), 2.5, k.shade(k.GOLD))
    drawing = k.group(
        k.shaded(rim, depth=(0, 4), dark=k.GOLD),
        k.shaded(floor, depth=(-3, -3), dark=k.tint(k.ORANGE, 0.3)),
    )
    return Picture(drawing, (0, 0, *CASE))


@recipe
def sheet():
    frames = {"purple_grid": _cell(k.PURPLE), "Red_grid": _cell(k.PINK), "gift": _gift()}
    for name, toy in KINDS.items():
        frames[name] = k.place(toy(), scale=TOY_SCALE)
        frames[f"{name}_ice"] = _iced(toy())
    pictures = {f"{name}.png": Picture.centred(frame, CELL) for name, frame in frames.items()}
    yield Sheet("MiniGames/Unification/images.plist", {**pictures, "Effect.png": _twinkle()})
    yield Image("MiniGames/Unification/Case2_2.png", _case())


def _rainbow(y, radius):
    width = 26
    return k.group(
        k.stroke(f"M{-r} {y}A{r} {r} 0 0 1 {r} {y}", k.tint(colour, 0.62), width + 1)
        for r, colour in zip(range(radius, 0, -width), k.RAINBOW)
    )


def _toy_train(ground):
    def wheels(*xs):
        return k.group(
            k.circle(x, -16, 17, "#b3a9cf", 0) + k.circle(x, -16, 7, k.WHITE, 0) for x in xs
        )

    def block(x, y, width, height, colour, radius=8):
        return k.shaded(k.box(x, y, width, height, radius, k.tint(colour, 0.4), 0), depth=(4, 5))

    def wagon(x, colour, load):
        return k.place(load + block(-52, -62, 104, 44, colour) + wheels(-28, 28), x)

    engine = k.group(
        block(196, -108, 24, 44, k.YELLOW),
        block(140, -74, 102, 54, k.BLUE, 22),
        block(96, -112, 62, 92, k.RED),
        block(88, -122, 78, 16, k.YELLOW),
        k.box(110, -96, 32, 28, 6, k.WHITE, 0),
        wheels(126, 172, 214),
    )
    loads = (
        k.heart(0, -82, 30, k.tint(k.PINK), 0),
        k.star(0, -84, 36, k.tint(k.YELLOW, 0.2), 0),
        scenery.puff(0, -76, 40, k.WHITE, flat=0.7),
    )
    wagons = map(wagon, (-220, -98, 24), (k.PURPLE, k.ORANGE, k.GREEN), loads)
    return k.place(k.group(k.stroke("M-220 -30H120", "#b3a9cf", 5), wagons, engine), 14, ground)


# The grids grow from 237 to 536 points across, about the middle of the screen; the light behind
# them has no edge, so that no grid looks lost in a frame meant for a larger one.
GRID_Y = -3


def _halo():
    light = k.radial((0, k.WHITE, 0.7), (0.5, k.WHITE, 0.4), (1, k.WHITE, 0))
    return k.circle(0, GRID_Y, 360, light, 0)


@recipe
def toyland():
    rails = 432
    sleepers = "".join(f"M{x} {rails + 2}l-5 14" for x in range(scenery.LEFT, scenery.RIGHT, 30))
    yield Image(
        "MiniGames/Unification/Unify_BJ.jpg",
        scenery.backdrop(
            scenery.sky(320),
            (k.sparkle(*point, 11) for point in scenery.scatter(scenery.TOP, 100, 150, seed=7)),
            _rainbow(170, 540),
            scenery.clouds((-300, -150, 200), (300, -120, 200), (190, -560, 180)),
            scenery.hills((170, 130, 190, 170, 120), scenery.FAR_GRASS),
            (
                scenery.tree(x, 290, tall, "#bfeab8")
                for x, tall in ((-330, 170), (-250, 120), (330, 160))
            ),
            scenery.hills((280, 260, 290, 270, 280), scenery.GRASS),
            _halo(),
            k.stroke(sleepers, scenery.WOOD, 8),
            scenery.band(rails, rails + 6, "#b3a9cf"),
            _toy_train(rails),
            (scenery.tuft(*point) for point in scenery.scatter(490, 730, 120, seed=8)),
            (scenery.flower(*point, 13) for point in scenery.scatter(500, 720, 130, seed=9)),
        ),
    )
