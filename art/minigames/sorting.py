"""Sorting: a playroom, the chute that the toys come down, their boxes, and the chooser's preview."""

from art import kit as k
from art.baker import Image, Picture, Rig, Sheet, eased, recipe
from art.minigames import scenery, toys
from art.minigames.figures import Figure

KINDS = {
    "Feeder": (toys.feeder, k.BLUE),
    "Plane": (toys.plane, k.GREEN),
    "Teat": (toys.dummy, k.PINK),
    "ToyBell": (toys.rattle, k.PURPLE),
}
BOX = (204, 180)

# Heights above the bottom edge of the screen, at which the game places things.
CHUTE_FOOT, LOWEST_TOY = 186.5, 297
# A new toy appears at 1097, inside the pipe, and comes to rest at 897, just clear of it.
PIPE_MOUTH = 990
CHUTE_HALF = 88


def _box(toy, colour):
    """Stands on the origin."""
    crate = k.polygon([(-90, -140), (90, -140), (82, -8), (-82, -8)], colour, rounding=16)
    return k.group(
        k.ellipse(0, -12, 100, 11, k.INK, 0, opacity=0.14),
        k.polygon(
            [(-76, -176), (76, -176), (94, -146), (-94, -146)], k.tint(colour, 0.3), rounding=8
        ),
        k.polygon(
            [(-68, -168), (68, -168), (80, -146), (-80, -146)],
            k.mix(colour, k.INK, 0.55),
            0,
            rounding=4,
        ),
        k.shaded(crate, depth=(9, 8)),
        k.shaded(
            k.box(-98, -152, 196, 24, 11, k.tint(colour, 0.3)), shine="M-84 -143H-50", shine_width=4
        ),
        k.box(-58, -120, 116, 102, 26, k.CREAM, 3),
        k.place(toy(), 0, -69, 0.7),
    )


def _chute():
    """Lies over the toys: a frame round the one to sort, and above it a glass tube and its pipe."""
    half, frame = CHUTE_HALF, -LOWEST_TOY
    glass_top, glass_height = -PIPE_MOUTH, PIPE_MOUTH - LOWEST_TOY - 100
    window = (7 - half, frame - 98, 2 * half - 14, 196, 34)
    hoops = (k.box(2 - half, -y, 2 * half - 4, 20, 8, k.tint(k.MINT), 3) for y in (1200, 1360))
    drawing = k.group(
        k.box(
            6 - half,
            glass_top,
            2 * half - 12,
            glass_height + 16,
            0,
            k.linear(
                (0, k.WHITE, 0.5), (0.2, k.WHITE, 0), (0.8, k.SKY, 0), (1, k.SKY, 0.6), across=True
            ),
            0,
        ),
        k.mirrored(
            k.limb(
                f"M{half - 7} {glass_top}v{glass_height + 30}", 4, k.WHITE, 2, k.shade(k.MINT, 0.3)
            )
        ),
        k.box(*window, line=14) + k.box(*window, line=7, ink=k.YELLOW),
        k.shaded(
            k.box(
                8 - half,
                -scenery.HEIGHT - 20,
                2 * half - 16,
                scenery.HEIGHT - PIPE_MOUTH,
                0,
                k.MINT,
            ),
            depth=(18, 0),
            shine=f"M-58 {-scenery.HEIGHT}V{glass_top - 60}",
            shine_width=10,
        ),
        hoops,
        scenery.smile(0, glass_top - 104, 34),
        k.shaded(k.box(2 - half, glass_top - 36, 2 * half - 4, 36, 12, k.YELLOW)),
        k.star(0, frame + 96, 14, k.YELLOW, 3),
    )
    return Picture(drawing, (-half, -scenery.HEIGHT, 2 * half, int(scenery.HEIGHT - CHUTE_FOOT)))


@recipe
def sheet():
    width, height = BOX
    frames = {
        f"Box_{name}.png": Picture(_box(*kind), (-width / 2, -height, width, height))
        for name, kind in KINDS.items()
    }
    yield Sheet("MiniGames/Classify/images.plist", {**frames, "Checked.png": _chute()})


@recipe
def items():
    rig = Rig("MiniGames/Classify/Classify.ExportJson")
    for name, (toy, _) in KINDS.items():
        item = Figure(rig, name)
        item.part("toy", (0, 0), k.place(toy(), scale=1.06))
        shake = item.movement(f"{name}_shake", 0.45).turn(item["toy"], [0, -16, 14, -10, 6, 0])
        shake.move(item["toy"], [(x, 0) for x in (0, -9, 9, -6, 3, 0)])
    yield rig


def _window(x, y):
    pane = k.box(-70, -90, 140, 180, 14, k.linear(scenery.HIGH_SKY, scenery.LOW_SKY), 0)
    curtain = k.shaded(
        k.path("M92 -108H36Q44 -30 80 14Q66 60 70 104H92Z", "#ffc6d6", 0), depth=(6, 0)
    )
    drawing = k.group(
        pane,
        k.clip(pane, k.cloud(-14, -40, 70), scenery.bush(20, 84, 64)),
        k.box(-70, -90, 140, 180, 14, line=10, ink=k.WHITE),
        k.stroke("M0 -90V90M-70 0H70", k.WHITE, 7),
        k.mirrored(curtain),
        k.stroke("M-98 -108H98", scenery.WOOD, 9),
    )
    return k.place(drawing, x, y)


def _shelf(x, y, *things):
    board = k.box(-92, 0, 184, 13, 6, scenery.WOOD, 0) + k.mirrored(
        k.path("M52 12H70V38Z", scenery.WOOD, 0)
    )
    return k.place(k.group(things, board), x, y)


def _books():
    spines = ((-76, 70, k.PINK), (-52, 84, k.BLUE), (-28, 62, k.YELLOW))
    return k.group(
        k.box(x, -tall, 22, tall, 4, k.tint(colour, 0.5), 0)
        + k.stroke(f"M{x + 6} {14 - tall}h10", k.WHITE)
        for x, tall, colour in spines
    )


def _block(x, y, letter, colour):
    cube = k.shaded(k.box(x - 22, y - 44, 44, 44, 7, k.tint(colour, 0.5), 0), depth=(4, 4))
    return cube + k.text(letter, x - 1, y - 23, 32, k.WHITE)


def _teddy(x):
    fur, muzzle = "#e9c49c", "#fbead2"
    drawing = k.group(
        k.mirrored(k.circle(22, -92, 11, fur, 0) + k.stroke("M18 -44L34 -28", fur, 16)),
        k.shaded(k.ellipse(0, -26, 26, 27, fur, 0), k.ellipse(0, -22, 14, 16, muzzle, 0)),
        k.mirrored(k.circle(24, -11, 12, fur, 0) + k.circle(25, -11, 6, muzzle, 0)),
        k.shaded(
            k.ellipse(0, -72, 29, 25, fur, 0), k.ellipse(0, -64, 12, 10, muzzle, 0), depth=(2, 3)
        ),
        scenery.smile(0, -71, 15, "#a8785a"),
    )
    return k.place(drawing, x)


def _bunting(y):
    def sag(x):
        return y + 50 * (1 - (x / scenery.RIGHT) ** 2)

    flags = (
        k.polygon(
            [(x, sag(x)), (x + 52, sag(x + 52)), (x + 26, sag(x + 26) + 54)],
            k.tint(colour, 0.5),
            0,
            rounding=5,
        )
        for x, colour in zip(range(scenery.LEFT + 4, scenery.RIGHT, 60), k.RAINBOW * 2)
    )
    return k.group(flags, k.stroke(f"M{scenery.LEFT} {y}Q0 {y + 100} {scenery.RIGHT} {y}", k.WHITE))


@recipe
def playroom():
    # The boxes hold on to the bottom edge; with the floor this deep they stand on it on any screen.
    floor = 70
    boards = "".join(f"M{x} {floor}L{x * 2.2} {scenery.BOTTOM}" for x in range(-360, 361, 60))
    rug = ((350, "#d6f1ee"), (320, k.WHITE), (304, "#d6f1ee"), (210, "#e6f8f5"))
    yield Image(
        "MiniGames/Classify/Classify_BJ.jpg",
        scenery.backdrop(
            scenery.band(scenery.TOP, floor, "#ffe6ee", "#fff3f0"),
            (
                k.star(*point, 9, k.WHITE, 0)
                for point in scenery.scatter(scenery.TOP, -20, 90, seed=2)
            ),
            _bunting(-620),
            scenery.band(floor - 80, floor, "#e9defc"),
            scenery.band(floor - 86, floor - 76, k.WHITE),
            scenery.band(floor, scenery.BOTTOM, "#fbe3c0", "#ffeed3"),
            k.stroke(boards, "#f3d5ac", 3),
            scenery.band(floor - 14, floor + 2, k.WHITE),
            (k.ellipse(0, 400, radius * 1.15, radius * 0.72, colour, 0) for radius, colour in rug),
            _window(-212, -210),
            _shelf(212, -250, _books(), _teddy(42)),
            _shelf(
                212,
                -100,
                _block(-26, 0, "B", k.GREEN),
                _block(24, 0, "C", k.ORANGE),
                _block(0, -45, "A", k.PURPLE),
            ),
        ),
    )


@recipe
def preview():
    """Hangs from the top of the chooser's card: two toys take turns to hop into their boxes.

    Each toy grows in the ring while the other is still on its way, so the ring is never empty.
    """
    rig = Rig("MiniGames/Animation/Animation_unify/Animation_unify.ExportJson")
    start, floor, turn_time = (0, 52), 190, 1.4
    loop_time = 2 * turn_time
    halo = k.circle(*start, 46, k.tint(k.YELLOW, 0.75), 3, k.YELLOW)
    rig.bone("halo", start, Picture(halo, (-116, 0, 232, floor + 2)))
    sort = rig.movement("sort", loop_time, loop=True)
    for index, (name, x) in enumerate((("Feeder", -62), ("Teat", 62))):
        toy, colour = KINDS[name]
        item = rig.bone(name, start, k.place(toy(), *start, 0.6))
        box = rig.bone(f"{name}_box", (x, floor), k.place(_box(toy, colour), x, floor, 0.5))

        def during_turn(keys):
            return {index * turn_time + time: value for time, value in keys.items()}

        # It grows as soon as the toy before it has left the ring.
        grown, growing = (index * turn_time - 0.85) % loop_time, eased(1, "backOut")
        sizes = during_turn({0.55: 1, 0.9: 0.55, 0.95: 0})
        sizes.update({grown: 0, grown + 0.25: growing})
        if grown > index * turn_time:
            sizes.update({0: 1, loop_time: 1})
        else:
            sizes[0] = 0
        sort.scale(item, dict(sorted(sizes.items())))
        sort.turn(item, during_turn({0: 0, 0.12: -10, 0.27: 10, 0.42: 0}))
        hop = {0.5: (0, 0), 0.7: eased((x * 0.8, 6), "sineIn"), 0.9: eased((x, 84), "linear")}
        sort.move(item, during_turn({**hop, 0.95: (x, 84), 1.0: (0, 0)}))
        sort.scale(box, during_turn({0.85: 1, 0.98: (1.07, 0.9), 1.2: eased(1, "backOut")}))
    yield rig
