"""Whack-a-mole: a vegetable garden, and one rig for the hole, its occupants and the hammer.

The game shows a hole at 0.7 of its size and takes taps from 57 above the rig's origin to 171 below
it and 114 to each side, which is the room that the mound and its occupant fill.
"""

from dataclasses import dataclass

from art import kit as k
from art.baker import Image, Picture, Rig, eased, recipe
from art.minigames import figures, scenery
from art.minigames.figures import Figure

EARTH, PIT = "#c48a5c", "#5a3440"
HOLE_Y = 120
FEET = (0, 146)
SHOULDER = (58, 84)
HIDDEN = (0.55, 0.02)
TARGET = (-128, -62, 256, 244)


def _mound():
    """The mound behind the occupant, and its front lip, which hides the occupant's lower edge."""
    clods = (
        (-98, 134, 24),
        (-64, 148, 24),
        (-22, 152, 24),
        (22, 152, 24),
        (64, 148, 24),
        (98, 134, 24),
    )
    heap = k.union(k.ellipse(0, 126, 112, 42, EARTH), *(k.circle(*clod, EARTH) for clod in clods))
    stones = (
        k.ellipse(x, y, 7, 4, k.tint(EARTH), 0)
        for x, y in ((-98, 134), (-52, 154), (10, 158), (72, 148))
    )
    hole = k.ellipse(0, HOLE_Y, 86, 24, PIT)
    earth = k.shaded(heap, stones, depth=(2, 8))
    back = k.ground_shadow(0, 156, 126) + earth + k.shaded(hole, depth=(0, -12), dark="#7d4c48")
    near_half = k.box(-130, HOLE_Y, 260, 70, fill=k.WHITE)
    return Picture(back, TARGET), k.clip(near_half, k.cut(hole, earth), hole.in_front)


def _trunk(fill, *details):
    outline = "M-70 148C-76 90 -78 60 -72 28C-62 -46 62 -46 72 28C78 60 76 90 70 148Z"
    return k.shaded(k.path(outline, fill), details, depth=(9, 0))


def _snout(nose):
    return k.group(
        k.mirrored(k.stroke("M30 50L60 44M30 57L58 60", width=2.5)),
        k.shaded(
            k.ellipse(0, 44, 15, 11, nose, 3), depth=(2, 3), shine="M-7 41L-2 39", shine_width=3
        ),
    )


def _buck_teeth():
    teeth = k.box(-11, 67, 22, 17, 4, k.WHITE, 3) + k.stroke("M0 68V82", width=2)
    return teeth + k.stroke("M-26 60Q0 76 28 56")


def _mole():
    fur = "#bd8a68"
    jersey = k.path("M-80 84Q0 108 80 84V150H-80Z", k.WHITE)
    stripes = k.stroke("M-80 102Q0 126 80 102M-80 124Q0 148 80 124", "#6b5a7d", 10)
    mask = k.path("M-80 6Q-30 -8 0 6Q30 -8 80 6V32Q30 52 0 32Q-30 52 -80 32Z", "#6b5a7d", 3)
    hat = k.path("M-58 -12C-52 -56 52 -56 58 -12Z", k.BLUE)
    return k.group(
        _trunk(fur, jersey, stripes, mask, k.ellipse(0, 60, 38, 26, "#f3d5b5", 0)),
        k.circle(0, -48, 11, k.WHITE),
        k.shaded(hat, shine="M-34 -28Q-24 -37 -10 -38"),
        k.limb("M-58 -8Q0 -26 58 -8", 10, k.tint(k.BLUE, 0.35)),
        _snout(k.PINK),
    )


def _germ():
    slime = "#5fcf9a"
    bumps = [k.circle(*k.polar(70, angle, 0, 50), 14, slime) for angle in range(-105, 106, 42)]
    body = k.union(k.circle(0, 50, 72, slime), k.box(-66, 60, 132, 88, 10, slime), *bumps)
    spots = ((-50, 66, 8), (52, 58, 6), (-28, 116, 10), (30, 122, 8), (2, -8, 6))
    return k.group(
        k.mirrored(k.limb("M22 -14Q24 -38 42 -44", 6, slime) + k.circle(46, -46, 11, k.PURPLE)),
        k.shaded(body, (k.circle(*spot, k.tint(slime), 0) for spot in spots), depth=(9, 0)),
        k.mirrored(k.brow(29, -8, 28, 2)),
    )


def _fangs():
    fangs = k.mirrored(k.polygon([(11, 56), (24, 55), (17, 66)], k.WHITE, 2.5, rounding=4))
    mouth = k.path("M-38 52Q0 62 38 52C34 98 -34 98 -38 52Z", k.THROAT)
    return mouth + k.clip(mouth, k.ellipse(0, 88, 20, 13, k.TONGUE, 0), fangs) + mouth.in_front


def _rat():
    fur = "#b9b4d6"
    ear = k.shaded(k.circle(62, -20, 35, fur), k.circle(62, -20, 21, k.tint(k.PINK), 0))
    scarf = k.path("M-80 12Q0 -20 80 12V-50H-80Z", k.ORANGE)
    dots = (k.circle(x, y, 4, k.WHITE, 0) for x, y in ((-42, -8), (-18, -16), (8, -14), (34, -12)))
    waistcoat = k.mirrored(k.path("M80 78Q50 92 26 92Q22 120 36 150H80Z", k.BLUE))
    belly = k.ellipse(0, 126, 40, 34, k.CREAM, 0) + k.ellipse(0, 58, 34, 24, k.CREAM, 0)
    return k.group(
        k.mirrored(ear),
        _trunk(fur, belly, waistcoat, scarf, dots),
        k.circle(-88, 12, 8, line=9) + k.circle(-88, 12, 8, line=4, ink=k.YELLOW),
        k.mirrored(k.brow(27, 1, 30, -5)),
        _snout(k.RED),
    )


def _lollipop():
    coil = [k.polar(1.6 * step, step * 60, 94, 30) for step in range(13)]
    swirl = k.stroke(k.smooth(coil, closed=False), k.WHITE, 4)
    return k.limb("M82 80L92 40", 5, k.WHITE, 3) + k.shaded(k.circle(94, 30, 20, k.PINK), swirl)


def _fork():
    return k.limb("M80 96L94 14M81 12Q78 34 91 34Q104 38 106 17", 5, k.PURPLE, 3)


def _stolen_tooth():
    return k.place(k.tooth(0, 0, 46, line=3), 96, 38, turn=12) + k.sparkle(114, 10, 11, k.YELLOW, 2)


@dataclass(frozen=True)
class Rascal:
    body: str
    grin: str
    paw: str
    iris: str
    loot: str


def _rascals():
    return {
        "A": Rascal(_mole(), _buck_teeth(), "#f3b5a5", k.BROWN, _stolen_tooth()),
        "B": Rascal(_germ(), _fangs(), "#5fcf9a", k.PURPLE, _fork()),
        "C": Rascal(_rat(), _buck_teeth(), "#b9b4d6", k.BLUE, _lollipop()),
    }


def _arm(colour):
    hand = (k.circle(*k.polar(11, angle, 82, 76), 6, colour) for angle in (-35, 20, 75))
    arm = k.union(k.limb("M58 96Q74 94 82 78", 17, colour), k.circle(82, 76, 12, colour), *hand)
    return k.shaded(arm, depth=(3, 3))


def _add_rascal(rig, name, rascal):
    figure = Figure(rig, name)
    figure.part("body", FEET, rascal.body)
    centres = ((-28, 20), (28, 20))
    figure.part("eyes", (0, 20), figures.eyes(centres, 16, rascal.iris, (0.6, 0)), parent="body")
    mouths = {"grin": rascal.grin, "ouch": k.mouth(0, 72, 36, "oh", 3)}
    figure.part("mouth", (0, 66), mouths, parent="body")
    figure.part("left", (-SHOULDER[0], SHOULDER[1]), k.mirror(_arm(rascal.paw)), parent="body")
    figure.part("right", SHOULDER, rascal.loot + _arm(rascal.paw), parent="body")
    figures.add_dizzy_stars(figure, 0, -36, 72, parent="body")
    return figure


def _add_bomb(rig):
    """A cheeky bomb that pokes its tongue out; its lit fuse says that it is not for hitting."""
    iron = "#5a5a96"
    figure = Figure(rig, "bomb")
    mouth = k.path("M-26 96Q4 102 30 88Q28 118 4 120Q-20 120 -26 96Z", k.THROAT, 3)
    tongue = k.path("M0 110Q-4 138 12 140Q28 140 26 106Z", k.TONGUE, 3)
    shell = k.group(
        k.limb("M8 -14Q10 -40 30 -40Q44 -40 42 -26", 6, "#f3d5b5", 3),
        k.shaded(k.box(-20, -20, 44, 30, 9, k.STEEL), depth=(7, 0)),
        k.shaded(
            k.circle(0, 74, 78, iron),
            k.circle(-40, 40, 8, k.tint(iron, 0.3), 0),
            depth=(10, 8),
            shine="M-60 54Q-52 24 -26 13",
            shine_width=10,
        ),
        k.brow(-28, 36, 28, -3, k.CREAM, 5),
        k.brow(30, 42, 26, 2, k.CREAM, 5),
        k.mirrored(k.cheek(52, 96, 13, k.PINK)),
        k.clip(mouth, k.ellipse(8, 122, 18, 12, k.TONGUE, 0)),
        mouth.in_front,
        k.shaded(tongue, k.stroke("M11 118V132", k.shade(k.TONGUE, 0.3), 2.5), depth=(3, 3)),
    )
    figure.part("body", FEET, shell)
    centres = ((-28, 66), (28, 68))
    figure.part("eyes", (0, 68), figures.eyes(centres, 18, k.BLUE, (0.5, -0.5)), parent="body")
    twinkle = k.group(
        k.star(44, -30, 17, k.ORANGE, 0, points=8, inner=0.6),
        k.sparkle(44, -30, 26, k.YELLOW, 3),
        k.sparkle(44, -30, 11, k.WHITE, 0),
        k.circle(62, -48, 4, k.YELLOW, 2.5),
        k.circle(24, -44, 3, k.YELLOW, 2.5),
    )
    figure.part("spark", (44, -30), twinkle, parent="body")
    return figure


def _rise(figure, well, duration):
    movement = figure.movement(f"{figure.name}_appear", duration).show(well.bones, 0)
    rise = {0: HIDDEN, 0.12: eased((0.9, 1.12), "sineOut"), 0.26: (1.05, 0.94), 0.38: 1}
    return movement.scale(figure["body"], rise)


def _sink(figure, well):
    movement = figure.movement(f"{figure.name}_disappear", 0.3).show(well.bones, 0)
    movement.scale(figure["body"], {0: 1, 0.1: (0.95, 1.07), 0.3: eased(HIDDEN, "sineIn")})
    movement.show(figure["eyes"], {0.1: "shut"})


def _animate_rascal(figure, well):
    # Every rise plays once and ends standing tall, so that the chooser's card, which plays A's
    # rise, keeps the whole of A in view once it is up.
    taunt = _rise(figure, well, 1.1).blink(figure["eyes"], 0.7)
    taunt.turn(figure["body"], {0.35: 0, 0.6: -4, 0.85: 4, 1.1: 0})
    taunt.turn(figure["left"], {0.15: -30, 0.4: 24, 0.6: -6, 0.8: 24, 1.1: 0})
    taunt.turn(figure["right"], {0.15: 25, 0.5: -8, 0.8: 6, 1.1: 0})
    _sink(figure, well)

    stun = figure.movement(f"{figure.name}_stun", 0.9).show(well.bones, 0)
    stun.show(figure["eyes"], "dizzy").show(figure["mouth"], "ouch")
    squash = {0: 1, 0.08: (1.12, 0.68), 0.25: (1, 0.94), 0.68: (1, 0.9), 0.9: HIDDEN}
    stun.scale(figure["body"], squash).sway(figure["body"], 5, times=2)
    stun.turn(figure["left"], {0: 0, 0.2: -35}).turn(figure["right"], {0: 0, 0.2: 25})
    figures.circle_stars(stun, figure, 72)


def _animate_bomb(bomb, well):
    _rise(bomb, well, 0.8).pulse(bomb["spark"], 1.35, times=4).spin(bomb["spark"])
    _sink(bomb, well)

    smoke = k.group(
        scenery.puff(0, 50, 136, k.WHITE, k.LINE, lobes=10, flat=0.85),
        figures.burst(0, 50, 98),
        k.place(k.text("BOOM!", 0, 50, 58, k.PINK, 4), turn=-8, about=(0, 50)),
    )
    confetti = (
        k.star(*k.polar(168, index * 45, 0, 50), 16, k.RAINBOW[index % len(k.RAINBOW)], 3)
        for index in range(8)
    )
    bomb.part("confetti", (0, 50), k.group(confetti), extra=True)
    bomb.part("smoke", (0, 50), smoke, extra=True)
    boom = bomb.movement("bomb_boom", 1.4).show(well.bones, 0).show(bomb["eyes"], "dizzy")
    boom.scale(bomb["body"], {0: 1, 0.08: (1.08, 0.85), 0.2: 1.12}).show(bomb.bones, {0.3: None})
    figures.flash(boom, bomb["confetti"], 0.2, 0.9)
    figures.flash(boom, bomb["smoke"], 0.15, 1.25)
    boom.scale(bomb["smoke"], {0.3: eased(0.95, "sineOut")})


MALLET_HEAD = (-62, -58)


def mallet():
    """The toy mallet, lying to the right of the middle of its head, at `MALLET_HEAD`."""
    x, y = MALLET_HEAD
    pleats = k.stroke("".join(f"M{x - 40} {y + dy}h80" for dy in (-26, 26)), k.shade(k.RED, 0.3), 4)
    return k.group(
        k.shaded(k.limb(f"M{x} {y}H96", 16, k.YELLOW), depth=(0, 5)),
        k.shaded(k.limb(f"M60 {y}H106", 23, k.BLUE), depth=(0, 6)),
        k.shaded(k.box(x - 36, y - 44, 72, 88, 14, k.RED), pleats, depth=(9, 0)),
        (k.shaded(k.box(x - 42, y + dy, 84, 22, 11, k.YELLOW), depth=(6, 4)) for dy in (-58, 36)),
        k.star(x, y, 20, k.WHITE, 3),
    )


def _add_hammer(rig):
    """The game puts the hammer's origin to the right of the hole's, so it strikes to its left."""
    x, y = MALLET_HEAD
    hammer = Figure(rig, "hammer")
    hammer.part("bump", (x, 2), figures.burst(x, 2, 66), extra=True)
    hammer.part("mallet", (100, y), mallet())
    swing = hammer.movement("hammer", 0.32)
    swing.turn(hammer["mallet"], {0: 42, 0.07: eased(-8, "sineIn"), 0.14: -4, 0.32: 20})
    swing.fade(hammer["mallet"], {0.24: 1, 0.32: 0})
    figures.flash(swing, hammer["bump"], 0.05, 0.22)


@recipe
def hole():
    rig = Rig("MiniGames/Mouse/Whac_A_Mole/Whac_A_Mole.ExportJson")
    back, lip = _mound()
    well = Figure(rig, "well")
    well.part("back", FEET, back)
    rascals = [_add_rascal(rig, name, rascal) for name, rascal in _rascals().items()]
    bomb = _add_bomb(rig)
    well.part("lip", FEET, lip)
    well.movement("well_single", 1, loop=True)
    for rascal in rascals:
        _animate_rascal(rascal, well)
    _animate_bomb(bomb, well)
    _add_hammer(rig)
    yield rig


def _fence(ground):
    def picket(x):
        corners = [
            (x, ground),
            (x, ground - 70),
            (x + 15, ground - 88),
            (x + 30, ground - 70),
            (x + 30, ground),
        ]
        return k.shaded(k.polygon(corners, k.WHITE, 0, rounding=5), depth=(5, 0))

    rails = (scenery.band(ground - up, ground - up + 10, k.ENAMEL) for up in (58, 28))
    return k.group(rails, map(picket, range(scenery.LEFT + 5, scenery.RIGHT, 45)))


def _carrot(x, y):
    tops = (scenery.leaf(x, y - 20, 50, turn, "#8fd98c", 0) for turn in (-32, 32, 0))
    root = k.path(
        f"M{x - 15} {y + 8}C{x - 26} {y - 34} {x + 26} {y - 34} {x + 15} {y + 8}Z", "#ffb07f", 0
    )
    return k.group(
        tops, k.shaded(root, k.stroke(f"M{x - 16} {y - 6}h12", "#f09060", 3), depth=(5, 0))
    )


def _cabbage(x, y):
    outer = (scenery.leaf(x, y + 8, 52, turn, "#9fdca0", 0) for turn in (-72, -36, 36, 72))
    veins = k.stroke(
        f"M{x - 22} {y - 28}Q{x + 6} {y - 22} {x + 4} {y + 8}M{x + 20} {y - 32}Q{x + 4} {y - 28} {x - 2} {y - 18}",
        "#9fdca0",
        3,
    )
    return k.group(outer, k.shaded(k.circle(x, y - 16, 26, "#dcf7c4", 0), veins))


def _bed(y, plants):
    soil = k.shaded(
        k.box(scenery.LEFT - 40, y - 18, scenery.WIDTH + 80, 58, 0, "#e6c8a2", 0), depth=(0, 10)
    )
    row = enumerate(range(scenery.LEFT + 45, scenery.RIGHT, 90))
    return k.group(soil, (plants[index % len(plants)](x, y) for index, x in row))


def _basket(x, y):
    """A basket of the carrots that the rascals are after, in the near corner of the lawn."""
    weave = "".join(f"M{x - 52 + i * 15} {y - 30}v56" for i in range(8))
    body = k.path(f"M{x - 62} {y - 34}H{x + 62}L{x + 50} {y + 30}H{x - 50}Z", "#ecc896", 0)
    carrots = (
        k.place(_carrot(0, 0), x + dx, y - 34, 0.9, turn)
        for dx, turn in ((-30, -14), (4, 4), (34, 18))
    )
    return k.group(
        k.ellipse(x, y + 34, 80, 12, k.shade(scenery.GRASS, 0.2), 0, opacity=0.6),
        k.stroke(f"M{x - 48} {y - 34}Q{x} {y - 110} {x + 48} {y - 34}", "#d9ae78", 9),
        carrots,
        k.shaded(body, k.stroke(weave, "#d9ae78", 4), depth=(6, 0), dark="#d9ae78"),
        k.box(x - 66, y - 40, 132, 14, 7, "#f3d6ab", 0),
    )


def _watering_can(x, y):
    can = k.group(
        k.ellipse(x + 4, y + 40, 70, 11, k.shade(scenery.GRASS, 0.2), 0, opacity=0.6),
        k.stroke(f"M{x + 40} {y - 4}L{x + 92} {y - 48}", "#a9d8f4", 12),
        k.ellipse(x + 96, y - 52, 14, 8, "#a9d8f4", 0),
        k.stroke(f"M{x - 30} {y - 38}Q{x - 6} {y - 84} {x + 22} {y - 38}", "#a9d8f4", 9),
        k.shaded(k.box(x - 44, y - 40, 88, 78, 18, "#c4e6fa", 0), depth=(0, 8), dark="#a9d8f4"),
        k.heart(x, y, 14, k.WHITE, 0),
    )
    return can


def _hedge(y):
    """Bushes in flower along the near edge, nearer and larger than anything on the lawn."""
    colours = (k.tint(k.PINK, 0.35), k.WHITE, k.tint(k.YELLOW, 0.25))
    bushes = (
        scenery.bush(x, y + (x // 10) % 3 * 8, 78, "#b4e7ac")
        for x in range(scenery.LEFT - 20, scenery.RIGHT + 60, 120)
    )
    blooms = (
        scenery.flower(x + dx, y + dy, 14, colours[(x // 120 + i) % 3])
        for x in range(scenery.LEFT - 20, scenery.RIGHT + 60, 120)
        for i, (dx, dy) in enumerate(((-30, -30), (22, -44), (8, 4)))
    )
    return k.group(bushes, blooms)


@recipe
def garden():
    lawn = -290
    blooms = (
        (-100, -110),
        (104, -96),
        (-312, 10),
        (98, 104),
        (-104, 96),
        (316, -20),
        (-250, 268),
        (30, 280),
        (260, 262),
    )
    colours = (k.WHITE, k.tint(k.PINK, 0.4), k.tint(k.YELLOW, 0.3))
    meadow = [
        (x, y, colours[index % 3])
        for index, (x, y) in enumerate(scenery.scatter(510, 640, 130, seed=3))
    ]
    yield Image(
        "MiniGames/Mouse/mouse_bg.png",
        scenery.backdrop(
            scenery.sky(lawn),
            scenery.sun(-170, -510),
            scenery.clouds((180, -520, 170)),
            scenery.hills((-380, -410, -370, -400, -420), scenery.FAR_GRASS),
            (scenery.tree(x, lawn, tall, "#bfeab8") for x, tall in ((-320, 190), (330, 210))),
            (scenery.bush(x, lawn - 40, 62, "#bfeab8") for x in (-200, -70, 90, 220)),
            scenery.band(lawn, scenery.BOTTOM, "#cdf2b6", scenery.GRASS),
            (scenery.band(y, y + 100, "#c2eda9") for y in (-220, -20, 180, 380, 580)),
            _fence(lawn + 6),
            (scenery.tuft(*point) for point in scenery.scatter(lawn + 30, 290, 110, seed=1)),
            (scenery.flower(x, y, 12) for x, y in blooms),
            # One bed in front of the holes; the lawn goes on below it, for the tallest screens, so
            # that the holes keep to the middle of the garden.
            _bed(420, (_carrot, _cabbage)),
            (scenery.tuft(*point) for point in scenery.scatter(500, 640, 110, seed=2)),
            (scenery.flower(x, y, 12, colour) for x, y, colour in meadow),
            _basket(-190, 580),
            _watering_can(200, 590),
            _hedge(705),
        ),
    )
