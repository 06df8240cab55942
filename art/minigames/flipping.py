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


# The board holds every grid, from the smallest to the largest, in a quilt of nested borders:
# each larger grid covers one more of them.
BOARD = 612
BOARD_Y = -3
BORDERS = ((282, "#e3f1ff", "star"), (228, "#ffe6ee", "heart"), (178, "#fff2c6", "dot"))
CENTRE = 128
FRAME_WOOD = "#f4c98f"


def _dashed(drawing):
    return drawing.replace("<rect", '<rect stroke-dasharray="10 8"')


def _square(half, radius, fill="none", line=0, ink=k.INK):
    return k.box(-half, BOARD_Y - half, 2 * half, 2 * half, radius, fill, line, ink)


def _motifs(outer, inner, motif, colour):
    """Small shapes sewn along the middle of a border."""
    middle = (outer + inner) / 2
    steps = max(round(2 * middle / 52), 2)
    spots = {
        (round(x, 1), round(y, 1))
        for t in range(steps)
        for x, y in (
            (-middle + 2 * middle * t / steps, -middle),
            (middle, -middle + 2 * middle * t / steps),
            (middle - 2 * middle * t / steps, middle),
            (-middle, middle - 2 * middle * t / steps),
        )
    }
    size = (outer - inner) * 0.2
    draw = {
        "star": lambda x, y: k.star(x, y, size * 1.2, colour, 0),
        "heart": lambda x, y: k.heart(x, y, size, colour, 0),
        "dot": lambda x, y: k.circle(x, y, size * 0.8, colour, 0),
    }[motif]
    return k.group(draw(x, BOARD_Y + y) for x, y in sorted(spots))


def _board():
    """The play board the grids lie on, a soft quilt in a wooden frame standing on the grass."""
    half = BOARD / 2
    top = BOARD_Y - half
    edge = k.shade(FRAME_WOOD, 0.35)
    frame = k.box(-half, top, BOARD, BOARD, 46, FRAME_WOOD, 4, edge)
    quilt = []
    inner = (b[0] for b in BORDERS[1:])
    for (outer, fill, motif), inside in zip(BORDERS, (*inner, CENTRE)):
        quilt.append(_square(outer, 24 if outer == BORDERS[0][0] else 14, fill))
        quilt.append(_motifs(outer, inside, motif, k.WHITE))
        quilt.append(_dashed(_square(outer - 7, 10, line=3, ink=k.WHITE)))
    quilt.append(k.place(_square(CENTRE - 8, 18, k.shade(BORDERS[-1][1], 0.12)), 0, 7))
    face = _square(BORDERS[0][0], 24, BORDERS[0][1], 3, k.shade(BORDERS[0][1], 0.3))
    corners = ((-1, -1, k.PINK), (1, -1, k.YELLOW), (1, 1, k.BLUE), (-1, 1, k.GREEN))
    knobs = (
        k.shaded(
            k.circle(x * (half - 20), BOARD_Y + y * (half - 20), 16, k.tint(c, 0.3), 3, k.shade(c)),
            depth=(3, 4),
        )
        for x, y, c in corners
    )
    legs = k.group(
        k.shaded(k.box(x - 17, BOARD_Y + half - 30, 34, 130, 10, FRAME_WOOD, 4, edge), depth=(7, 0))
        for x in (-200, 200)
    )
    return k.group(
        k.ellipse(0, BOARD_Y + half + 98, 300, 24, k.shade(scenery.GRASS, 0.3), 0, opacity=0.5),
        legs,
        k.shaded(frame, depth=(0, 9), dark=k.shade(FRAME_WOOD, 0.2)),
        k.shaded(face, quilt, depth=(-4, -5), dark=k.shade(BORDERS[0][1], 0.1)),
        face.in_front,
        knobs,
    )


@recipe
def toyland():
    rails = 432
    sleepers = "".join(f"M{x} {rails + 2}l-5 14" for x in range(scenery.LEFT, scenery.RIGHT, 30))
    yield Image(
        "MiniGames/Unification/Unify_BJ.jpg",
        scenery.backdrop(
            scenery.sky(320),
            scenery.sun(-190, -490),
            (k.sparkle(*point, 11) for point in scenery.scatter(scenery.TOP, 100, 150, seed=7)),
            _rainbow(-120, 470),
            scenery.clouds((-300, -150, 200), (300, -120, 200), (190, -560, 180)),
            scenery.hills((170, 130, 190, 170, 120), scenery.FAR_GRASS),
            (
                scenery.tree(x, 290, tall, "#bfeab8")
                for x, tall in ((-330, 170), (-250, 120), (330, 160))
            ),
            scenery.hills((280, 260, 290, 270, 280), scenery.GRASS),
            _board(),
            k.stroke(sleepers, scenery.WOOD, 8),
            scenery.band(rails, rails + 6, "#b3a9cf"),
            _toy_train(rails),
            (scenery.tuft(*point) for point in scenery.scatter(490, 730, 120, seed=8)),
            (scenery.flower(*point, 13) for point in scenery.scatter(500, 720, 130, seed=9)),
        ),
    )
