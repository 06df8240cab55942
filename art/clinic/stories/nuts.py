"""A nut that is too hard, and a back tooth that hurts."""

from art import kit as k
from art.baker import recipe
from art.children import CHILDREN
from art.children import figure as f
from art.children.figure import Face, Limb, Pose
from art.clinic import decor, outdoors, treats
from art.clinic import interior as room
from art.clinic.stories import staging as s
from art.kit import place

WALNUT, HAZELNUT = treats.walnut(), treats.hazelnut()
BARK = "#b98560"
SORE = k.circle(38, 32, 24, k.radial((0, k.RED, 0.75), (1, k.RED, 0)), 0)


def _biting(nut, mood="ouch"):
    """The nut is stuck between the teeth on the left; the right cheek is sore."""
    jaws = s.open_mouth(s.WAIL, s.upper_teeth()) + place(nut, -12, 48, 0.4, 70)
    return Face(mood, mouth=jaws, marks=SORE)


def _hurt(mood):
    return Face(mood, (-0.8, 0), mouth=s.open_mouth(s.WAIL, s.upper_teeth()), marks=SORE)


def _showing(nut):
    return f.SHOWING.holding(s.in_hand(place(nut, -4, -38), scale=1.3))


def _cracked_molar(x, y, towards, nut):
    gum = k.path("M-110 48Q-70 36 -46 52Q0 60 46 52Q70 36 110 48V110H-110Z", k.TONGUE)
    crack = k.stroke("M6 -28L-6 -16L8 -8L0 2", width=4)
    tooth = k.tooth(0, 24, 128) + crack + place(s.sad_face("cry"), 0, 20)
    impact = k.star(14, -44, 52, k.YELLOW, 3, points=8, inner=0.62)
    return s.close_up(x, y, towards, k.ORANGE, impact, tooth, gum, place(nut, 18, -62, 1, 30))


def _squirrel():
    fur = "#e58a4e"
    tail = k.path(
        "M20 -8C110 0 104 -80 80 -104C110 -110 104 -170 54 -166C4 -160 10 -110 30 -80Z", fur
    )
    ear = k.path("M8 -118L24 -152L30 -108Z", fur, 3)
    return k.group(
        k.shaded(tail, k.stroke("M56 -142Q34 -120 60 -84T52 -26", k.tint(fur), 9)),
        k.shaded(k.ellipse(0, -40, 34, 40, fur), k.ellipse(0, -34, 20, 28, k.CREAM, 0)),
        k.mirrored(ear + k.ellipse(22, -4, 17, 8, fur, 3)),
        k.shaded(k.ellipse(0, -96, 35, 30, fur), k.ellipse(0, -80, 19, 14, k.CREAM, 0)),
        k.mirrored(k.eye(15, -101, 8, line=2)),
        k.ellipse(0, -89, 5, 3.5, k.INK, 0) + k.mouth(0, -78, 11, "oh", 2),
        place(HAZELNUT, 0, -46, 0.6),
        k.mirrored(k.circle(17, -46, 8, fur, 3)),
    )


def _log(x, y, half):
    grain = k.stroke(
        f"M{x - half + 30} {y - 18}h120m60 8h110M{x - half + 60} {y + 20}h200", treats.CHOCOLATE, 3
    )
    rings = k.ellipse(x + half, y, 30, 48, treats.WAFER) + k.ellipse(
        x + half, y, 14, 26, line=3, ink=BARK
    )
    trunk = k.shaded(
        k.box(x - half - 20, y - 48, 2 * half + 30, 96, 30, BARK), grain, depth=(0, 16)
    )
    return k.ground_shadow(x, y + 44, half + 30) + trunk + rings


def _in_the_wood(child):
    leaves = [
        k.path("M-22 0Q0 -22 22 0Q0 22 -22 0Z", tone, 2.5) + k.stroke("M-28 0H12", width=2)
        for tone in (k.ORANGE, k.YELLOW, k.RED)
    ]
    trees = ((330, 560, 1.7, "#ffd98a"), (40, 620, 3.3, "#ffb277"), (620, 610, 3.6, "#ffcf6e"))
    pose = Pose(_biting(HAZELNUT), (f.WAVING, f.ON_CHEEK), (f.STUCK_OUT,) * 2, tilt=7)
    return [
        outdoors.sky(560, ("#a9dcf5", "#fff3d6")),
        outdoors.meadow(560, "#d5e38e"),
        (outdoors.tree(*tree) for tree in trees),
        s.scatter(
            leaves,
            (
                (300, 60, 30),
                (380, -90, -20),
                (560, 470, 60),
                (80, 1010, 0),
                (300, 1080, 40),
                (540, 1030, -30),
                (430, 1170, 0),
            ),
        ),
        room.veil(k.WHITE, 0.2),
        _log(330, 786, 240),
        s.actor(child, pose, 270, 440),
        s.pangs(400, 500),
        place(_squirrel(), 500, 742, 1.05),
        place(treats.basket(treats.heap(HAZELNUT)), 96, 935),
        s.scatter(
            [HAZELNUT, leaves[0]], ((250, 910, 30), (340, 915, 0), (440, 890, -40), (540, 910, 30))
        ),
        _cracked_molar(470, 180, (350, 440), HAZELNUT),
    ]


def _nutcracker():
    return k.limb("M-70 -6L70 0M-70 -6L64 -40", 10, k.STEEL, 3) + k.circle(-70, -6, 11, k.RED, 3)


def _in_the_kitchen(child):
    checks = (
        "".join(f"M{x} 680V880" for x in range(-20, 700, 70))
        + "M-40 720H680M-40 790H680M-40 860H680"
    )
    cloth = k.shaded(
        room.band(690, 880, k.WHITE, k.LINE),
        k.stroke(checks, k.RED, 34, 0.4),
        depth=(0, 0),
    )
    table = k.mirrored(k.box(40, 860, 40, 220, 8, decor.WOOD), room.MIDDLE) + cloth
    cupboards = (
        k.box(x, -150, 140, 190, 10, k.MINT, 3)
        + k.box(x + 18, -132, 104, 154, 8, k.tint(k.MINT), 3)
        + k.circle(x + 70, 0, 6, k.WHITE, 3)
        for x in range(-30, 680, 140)
    )
    fridge = k.shaded(
        k.box(-30, 300, 170, 480, 26, k.WHITE),
        k.stroke("M-30 460H140"),
        k.limb("M112 390v44M112 490v60", 7, k.STEEL, 3),
        k.star(50, 380, 22, k.ORANGE, 3),
        depth=(12, 0),
    )
    pose = Pose(_hurt("sad"), (_showing(WALNUT), f.ON_CHEEK), (f.STUCK_OUT,) * 2, tilt=8)
    return [
        room.room(
            "#fff3cf",
            k.box(-9, -9, 18, 18, 4, k.WHITE, 0),
            900,
            room.tiles(900, k.tint(k.BLUE, 0.4)),
        ),
        cupboards,
        fridge,
        place(decor.sunny_window(k.RED), 530, 210),
        place(decor.shelf(treats.jar(k.ORANGE), decor.plant()), 580, 600, 0.8),
        room.veil(k.WHITE, 0.3),
        k.shaded(k.box(220, 520, 250, 220, 40, k.BLUE)),
        s.actor(child, pose, 345, 430, 2, between=table),
        s.pangs(486, 490),
        place(treats.bowl(k.YELLOW, treats.heap(WALNUT)), 520, 780, 1.1),
        place(_nutcracker(), 130, 770),
        s.scatter([WALNUT], ((280, 750, 40), (356, 760, -20))),
        _cracked_molar(160, 190, (300, 440), WALNUT),
    ]


def _fire():
    flame = "M0 -130C20 -96 56 -76 50 -40C44 0 -44 0 -50 -40C-52 -62 -38 -72 -32 -92Q-22 -84 -18 -76Q-2 -96 0 -130Z"
    return k.group(
        k.circle(0, -50, 130, k.radial((0, "#fff0a8", 0.8), (1, "#fff0a8", 0)), 0),
        k.path(flame, k.ORANGE) + place(k.path(flame, k.YELLOW, 0), 0, -10, 0.55),
        k.mirrored(k.limb("M-56 4L52 -16", 20, BARK)),
    )


def _lantern():
    """A camping lantern that stands on the origin, lit with a warm, closed light."""
    glow = k.circle(0, -70, 120, k.radial((0, "#fff0a8", 0.85), (1, "#fff0a8", 0)), 0)
    glass = k.path("M-30 -116H30Q38 -70 30 -26H-30Q-38 -70 -30 -116Z", "#fff6c4")
    light = k.ellipse(0, -72, 17, 26, k.radial((0, k.WHITE, 1), (1, k.YELLOW, 1)), 0)
    bars = k.stroke("M-14 -116V-26M14 -116V-26", k.shade(k.GREEN, 0.3), 4)
    cap = k.path("M-40 -112Q-34 -146 0 -150Q34 -146 40 -112Z", k.GREEN)
    base = k.box(-40, -30, 80, 30, 10, k.GREEN)
    return k.group(
        glow,
        k.ground_shadow(0, -2, 60),
        k.limb("M-22 -148Q-22 -186 0 -186Q22 -186 22 -148", 6, k.STEEL, 3),
        k.shaded(glass, light, bars, shine="M-22 -106Q-26 -80 -22 -50", depth=(0, 0)),
        k.shaded(cap, depth=(6, 0), shine="M-28 -118Q-24 -136 -6 -142"),
        k.circle(0, -154, 8, k.GOLD),
        k.shaded(base, k.stroke("M-24 -15H24", k.tint(k.GREEN), 4), depth=(6, 5)),
    )


def _at_the_camp(child):
    hopping = (Limb((44, 160), (36, 190), turn=30), f.STANDING)
    balancing = Limb((58, 100), (82, 118), turn=-12)
    pose = Pose(_biting(WALNUT, "crying"), (balancing, f.ON_CHEEK), hopping, tilt=-6, lean=4)
    firs = ((20, 560, 1.5), (150, 530, 1), (470, 540, 1.1), (640, 580, 1.8))
    return [
        outdoors.sky(540, outdoors.DUSK),
        (
            k.sparkle(x, y, 12)
            for x, y in ((60, -40), (300, -120), (590, 60), (330, 50), (560, -200))
        ),
        outdoors.meadow(540, "#9fd8a0"),
        (place(outdoors.fir(), *fir) for fir in firs),
        place(outdoors.tent(k.tint(k.RED, 0.2)), 110, 710, 0.85),
        outdoors.flower_bed(1020),
        room.veil(k.WHITE, 0.16),
        k.ground_shadow(350, 872, 110),
        s.actor(child, pose, 340, 430),
        s.pangs(476, 480) + s.pangs(226, 490, 180),
        place(_lantern(), 100, 906, 1.25),
        place(treats.basket(treats.heap(WALNUT)), 540, 880),
        s.scatter([WALNUT], ((450, 920, 30), (240, 915, -30))),
        _cracked_molar(496, 170, (400, 420), WALNUT),
    ]


def _fireguard():
    """A mesh screen that stands before the hearth, so that nobody comes near the flames."""
    mesh = "".join(f"M{x} -104V-8" for x in range(-84, 90, 14)) + "".join(
        f"M-96 {y}H96" for y in range(-94, -8, 14)
    )
    frame = k.box(-100, -110, 200, 104, 16, k.tint(k.GOLD, 0.8), line=0, opacity=0.35)
    return k.group(
        k.mirrored(k.limb("M86 -4L100 4", 8, k.GOLD, 3)),
        frame,
        k.clip(k.box(-100, -110, 200, 104, 16, k.WHITE), k.stroke(mesh, k.shade(k.GOLD, 0.2), 2.4)),
        k.box(-100, -110, 200, 104, 16, line=6, ink=k.GOLD),
        k.box(-100, -110, 200, 104, 16, line=1.6),
        k.circle(0, -124, 10, k.GOLD, 3),
    )


def _fireplace():
    bricks = room.pattern(k.box(-22, -9, 44, 18, 4, k.tint(k.RED, 0.5), 0), 0, 320, step=54)
    return k.group(
        k.shaded(k.box(-130, -290, 260, 290, 6, k.tint(k.RED, 0.25)), place(bricks, -140, -290)),
        k.path("M-84 0V-130a84 76 0 0 1 168 0V0Z", "#6b4a68"),
        place(_fire(), 0, -16),
        _fireguard(),
        k.box(-148, -310, 296, 26, 8, k.CREAM),
        place(decor.clock(k.YELLOW), -60, -348, 0.85),
        place(decor.plant(), 50, -310),
    )


def _by_the_fire(child):
    snow = room.pattern(k.circle(0, 0, 4, k.WHITE, 0), 0, 220, step=36)
    view = (
        place(outdoors.fir(), 30, 84, 0.5),
        k.ellipse(0, 108, 110, 36, k.WHITE, 0),
        place(snow, -60, -100),
    )
    pose = Pose(_hurt("crying"), (_showing(HAZELNUT), f.ON_CHEEK), (f.STUCK_OUT,) * 2, tilt=9)
    return [
        room.room("#cfe9d4", k.sparkle(0, 0, 11), 720, room.boards(720)),
        room.pendant(320, -60, k.RED),
        place(decor.window("#9db8f0", k.RED, *view), 520, 160, 1.1),
        place(_fireplace(), 100, 730),
        room.rug(330, 930, 350, k.ORANGE),
        place(decor.teddy(), 520, 1130, 1.3),
        place(room.sofa(k.tint(k.YELLOW, 0.1)), 410, 670, (1.7, 1.8)),
        room.veil(k.WHITE, 0.24),
        s.actor(child, pose, 410, 460),
        s.pangs(546, 516),
        place(treats.bowl(k.BLUE, treats.heap(HAZELNUT)), 120, 920, 1.1),
        s.scatter([HAZELNUT], ((270, 915, 50), (350, 925, -20))),
        _cracked_molar(190, 180, (360, 440), HAZELNUT),
    ]


def _nut_stall():
    roof = k.polygon([(-190, -470), (190, -470), (226, -380), (-226, -380)], k.WHITE, rounding=12)
    stripes = "".join(f"M{x} -480L{x * 1.2} -370" for x in range(-160, 161, 80))
    return k.group(
        k.mirrored(k.box(176, -390, 18, 390, 4, decor.WOOD)),
        k.shaded(roof, k.stroke(stripes, k.GREEN, 42)),
        (
            place(treats.basket(treats.heap(nut)), x, -160, 0.9)
            for x, nut in ((-90, HAZELNUT), (80, WALNUT))
        ),
        k.shaded(
            k.box(-200, -160, 400, 160, 8, decor.WOOD),
            k.stroke("M-200 -108H200M-200 -54H200", BARK, 3),
        ),
        k.box(-60, -126, 190, 80, 14, k.CREAM) + k.text("NUTS", 35, -86, 54, treats.CHOCOLATE),
    )


def _at_the_market(child):
    bag = k.polygon([(-46, -60), (46, -60), (0, 56)], k.tint(k.RED, 0.3), rounding=8)
    bag = place(treats.heap(WALNUT), 0, -52, 0.75) + bag
    knock_kneed = Limb((13, 180), (26, 212))
    pose = Pose(
        _biting(WALNUT),
        (f.SHOWING.holding(s.in_hand(bag, -10)), f.ON_CHEEK),
        (knock_kneed,) * 2,
        tilt=7,
    )
    return [
        outdoors.sky(620),
        (
            place(outdoors.house(wall, roof), x, 640, 1.4)
            for x, wall, roof in ((40, k.CREAM, k.ORANGE), (310, "#ffe0ea", k.PURPLE))
        ),
        room.tiles(630, "#ead9cb"),
        place(decor.bunting(), room.LEFT, -110),
        place(_nut_stall(), 500, 790),
        place(room.palm(), 560, 1170),
        room.veil(k.WHITE, 0.22),
        k.ground_shadow(240, 900, 120),
        s.actor(child, pose, 240, 460),
        s.pangs(370, 516),
        s.scatter([WALNUT], ((440, 830, 60), (400, 910, -20), (520, 900, 20), (170, 1050, 0))),
        _cracked_molar(430, 160, (280, 420), WALNUT),
    ]


_SCENES = {1: _in_the_wood, 2: _in_the_kitchen, 3: _at_the_camp, 4: _by_the_fire, 5: _at_the_market}


@recipe(each=list(_SCENES))
def story(model):
    yield s.picture(3, model, _SCENES[model](CHILDREN[model]))
