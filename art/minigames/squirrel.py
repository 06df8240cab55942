"""Squirrel climb: the trunk, its branches and fruit, the squirrel, and the chooser's preview."""

from art import kit as k
from art.baker import Image, Picture, Rig, Sheet, eased, recipe
from art.minigames import figures, scenery
from art.minigames.scenery import leaf, smile

BARK, GRAIN = "#b9805a", "#96603f"
FUR, BIB = "#f08a3e", "#ffe9c9"

# The column stands on the screen's bottom edge, a trunk to a step, and the third branch up must
# stay clear of the score bar on a screen 960 high. Above the four trunks, the backdrop carries the
# trunk on to the top of the tallest screen.
TRUNK_WIDTH, STEP = 132, 310
# The game centres a branch on its trunk, and stands the squirrel 150 above that trunk's foot; the
# fruit, 70 above the branch's lower edge, hangs under the bough.
BRANCH = (220, 260)
PERCH = BRANCH[1] / 2 + STEP / 2 - 150
FRUIT_SIZE = 88
COLUMN = 4 * STEP


def _bark(top, height):
    half = TRUNK_WIDTH / 2 - k.LINE / 2
    return k.group(
        k.box(-half, top, 2 * half, height, 0, BARK),
        k.box(-28, top, 34, height, 0, k.tint(BARK, 0.16), 0),
    )


def _trunk():
    grain = "M-36 20q-6 34 0 70M34 50q6 25 0 58M-4 108q5 20 0 42M-34 166q5 25 -2 55M38 240q-5 25 0 52M6 8v34"
    drawing = k.group(
        _bark(-20, STEP + 40),
        k.stroke(grain, GRAIN, 5),
        k.ellipse(12, 202, 16, 24, BARK, 5, GRAIN),
        k.ellipse(12, 204, 6, 11, GRAIN, 0),
    )
    return Picture(drawing, (-TRUNK_WIDTH / 2, 0, TRUNK_WIDTH, STEP + 1))


def _branch():
    """Grows to the right; its first tenth lies over the trunk."""
    edge = "M20 -26Q22 0 56 0H178Q198 0 198 10T178 21Q110 24 58 30Q26 32 20 40"
    bough = k.group(
        leaf(180, 8, 54, 20),
        leaf(184, 12, 40, 62),
        leaf(150, 14, 44, 118),
        k.path(f"{edge}H8V-26Z", BARK, 0),
        k.stroke("M44 22Q110 15 176 14", GRAIN, 5),
        k.stroke("M62 8H104", k.tint(BARK, 0.3), 4),
        k.stroke(edge),
    )
    return Picture(bough, (0, -PERCH, *BRANCH))


def _stalk():
    return k.limb("M0 -22Q0 -32 4 -37", 3, k.BROWN, 2.5) + leaf(3, -28, 26, 68)


def _fruit(shape, *details, face=(0, 6)):
    return k.shaded(shape, details, depth=(5, 5)) + smile(*face, 13)


def _apple():
    d = "M0 -22C20 -36 38 -18 34 6C30 30 14 38 0 33C-14 38 -30 30 -34 6C-38 -18 -20 -36 0 -22Z"
    return _stalk() + _fruit(k.path(d, k.RED), k.gloss(0, 4, 28, 4))


def _pear():
    d = "M0 -28C16 -28 14 -12 24 0C40 22 20 36 0 36S-40 22 -24 0C-14 -12 -16 -28 0 -28Z"
    return _stalk() + _fruit(k.path(d, "#cfe35c"), k.gloss(6, -4, 16, 4), face=(0, 13))


def _orange():
    return _stalk() + _fruit(k.circle(0, 4, 31, "#ffa53d"), k.gloss(0, 4, 24, 4))


def _strawberry():
    d = "M0 -24C40 -32 38 6 14 30Q0 42 -14 30C-38 6 -40 -32 0 -24Z"
    seeds = ((-22, -10), (22, -10), (-12, 20), (12, 20), (0, 28), (0, -10))
    berry = _fruit(
        k.path(d, k.PINK), (k.ellipse(*seed, 2, 3, k.CREAM, 0) for seed in seeds), face=(0, 3)
    )
    return berry + k.place(k.star(0, 0, 26, k.GREEN, 5, points=6, inner=0.4), 0, -25, (1, 0.55))


def _grapes():
    places = ((0, 25), (-11, 10), (11, 10), (-22, -10), (22, -10), (0, -10))
    grapes = (
        k.shaded(k.circle(x, y, 13, k.PURPLE, 3), k.gloss(x, y, 8, 3), depth=(3, 3))
        for x, y in places
    )
    return _stalk() + k.group(grapes)


def _acorn():
    nut = k.path("M-26 -8C-30 20 -12 30 0 37C12 30 30 20 26 -8Z", "#eebb74")
    scales = k.stroke(
        "".join(f"M{x} -17q6 8 12 0" for x in range(-24, 24, 12)), k.tint(k.BROWN), 2.5
    )
    cap = k.shaded(k.path("M-32 -5C-36 -36 36 -36 32 -5Q0 0 -32 -5Z", k.BROWN), scales)
    return _stalk() + _fruit(nut, face=(0, 12)) + cap


FRUITS = (_apple, _pear, _orange, _strawberry, _grapes, _acorn)


def _tail():
    d = "M-14 -14C-66 -8 -84 -48 -66 -86C-58 -104 -70 -112 -84 -106C-98 -140 -66 -170 -36 -160C-2 -148 -6 -108 -20 -82C-28 -66 -22 -50 -8 -44Z"
    stripe = k.stroke("M-34 -30C-66 -48 -44 -84 -38 -108S-52 -146 -68 -130", k.tint(FUR, 0.45), 13)
    return k.shaded(k.path(d, k.shade(FUR, 0.1)), stripe)


def _body():
    """Faces right, with its feet on the origin."""

    def ear(x, turn):
        inner = k.ellipse(0, -12, 5, 11, k.tint(k.PINK), 0)
        return k.place(
            k.shaded(k.path("M-12 4Q-16 -22 0 -36Q16 -22 12 4Z", FUR), inner), x, -128, turn=turn
        )

    head = k.path(
        "M28 -138C54 -138 64 -120 68 -108C84 -100 76 -70 32 -70C-2 -70 -12 -86 -10 -104C-8 -124 6 -138 28 -138Z",
        FUR,
    )
    return k.group(
        k.ellipse(44, -9, 19, 8, k.shade(FUR)),
        k.limb("M36 -58L64 -56", 11, k.shade(FUR)),
        k.shaded(k.ellipse(16, -44, 34, 38, FUR), k.ellipse(34, -42, 19, 28, BIB, 0)),
        k.shaded(k.union(k.circle(2, -28, 21, FUR), k.ellipse(14, -10, 23, 7, FUR)), depth=(2, 4)),
        k.limb("M18 -60Q32 -44 52 -46", 11, FUR),
        ear(46, 14),
        ear(10, -14),
        k.shaded(head, k.ellipse(48, -80, 34, 18, BIB, 0), depth=(2, 5)),
        k.cheek(10, -90, 10, k.PINK),
        k.box(45, -86, 12, 11, 3, k.WHITE, 2.5),
        k.stroke("M32 -90Q46 -80 62 -89", width=3),
        k.ellipse(56, -97, 7, 5, k.INK, 0),
    )


def _eyes():
    return figures.eyes(((22, -110), (52, -113)), 11, look=(0.6, -0.2), line=2.5)


@recipe
def sheet():
    squirrel = Picture(_tail() + _body() + _eyes()["open"], (-96, -172, 192, 172))
    frames = {"Tree.png": _trunk(), "branch_jump.png": _branch(), "squirrel.png": squirrel}
    for number, fruit in enumerate(FRUITS, 1):
        frames[f"fruit_{number}.png"] = Picture.centred(fruit(), FRUIT_SIZE)
    yield Sheet("MiniGames/Ladder/images.plist", frames)


@recipe
def treetops():
    """The view from high up, so that the trunk needs no ground to stand on."""
    peaks = k.polygon(
        [(-420, 200), (-230, -70), (-60, 130), (60, 40), (230, -130), (440, 200)],
        "#d3e4fa",
        0,
        rounding=40,
    )
    snow = (scenery.puff(x, y, 70, k.WHITE, flat=0.7) for x, y in ((-230, -46), (230, -100)))
    crowns = (
        (380, 84, "#c9efc0"),
        (490, 100, "#b4e7ac"),
        (620, 112, scenery.FOLIAGE),
        (750, 120, "#97d998"),
    )
    yield Image(
        "MiniGames/Ladder/bg.jpg",
        scenery.backdrop(
            scenery.sky(300),
            scenery.clouds(
                (230, -590, 140), (-220, -540, 170), (-240, -290, 130), (220, -250, 160)
            ),
            peaks + k.clip(peaks, snow),
            scenery.hills((120, 80, 140, 130, 70), "#d6f2dc"),
            (scenery.fir(x, 240 + x % 50, 110, "#bfe8cf") for x in range(-340, 360, 68)),
            scenery.hills((260, 240, 270, 250, 230), scenery.FAR_GRASS),
            (
                scenery.bush(x + row * 55, y + x % 40, radius, k.tint(colour, shift * 0.22))
                for row, (y, radius, colour) in enumerate(crowns)
                for shift in (1, 0)
                for x in range(-560 + shift * 125, 420, 250)
            ),
            # Behind the top of the column, where the tallest screens see past its four trunks.
            _bark(scenery.TOP - 20, scenery.HEIGHT - COLUMN + 60),
            k.stroke("M-34 -700q5 25 -2 55M30 -620q-5 25 0 52M-6 -520q4 20 0 40", GRAIN, 5),
        ),
    )


@recipe
def preview():
    """Stands on the grass of the chooser's card: the squirrel hops up for an apple."""
    rig = Rig("MiniGames/Animation/Animation_tree/Animation_tree.ExportJson")
    size, feet = 0.56, (-56, -2)
    trunk = k.path("M36 -2Q52 -14 50 -100H82Q80 -14 96 -2Z", BARK, 3)
    tree = k.group(
        k.limb("M56 -84Q20 -88 -6 -112", 9, BARK, 3),
        k.shaded(trunk, k.stroke("M62 -70v24M70 -36v18", GRAIN, 3)),
        scenery.bush(-4, -128, 32, k.GREEN, 3),
        scenery.bush(60, -116, 50, k.GREEN, 3),
        k.place(_orange(), 76, -108, 0.36),
        k.place(_pear(), 44, -122, 0.36),
    )
    rig.bone("tree", (0, 0), Picture(tree, (-116, -162, 232, 162)))
    rig.bone("apple", (2, -104), k.place(_apple(), 2, -88, 0.48))
    rig.bone("squirrel", feet)
    rig.bone("tail", (-64, -14), k.place(_tail(), *feet, size), parent="squirrel")
    rig.bone("body", feet, k.place(_body(), *feet, size), parent="squirrel")
    eyes = {name: k.place(drawing, *feet, size) for name, drawing in _eyes().items()}
    rig.bone("eyes", feet, eyes, parent="squirrel")

    hop = rig.movement("hop", 2.4, loop=True).sway("tail", 8, times=2).blink("eyes", 0.2, 1.7)
    flight = {0.7: (0, 0), 1: eased((22, -40), "sineOut"), 1.3: eased((0, 0), "sineIn")}
    hop.move("squirrel", flight).sway("apple", 10, times=2)
    hop.scale(
        "squirrel",
        {0.45: 1, 0.68: (1.08, 0.86), 0.85: (0.96, 1.06), 1.3: 1, 1.4: (1.06, 0.9), 1.6: 1},
    )
    hop.scale("apple", {0.95: 1, 1.1: 0, 1.9: 0, 2.3: eased(1, "backOut")})
    yield rig
