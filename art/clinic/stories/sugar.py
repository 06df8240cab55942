"""Too many sweets, too much cake and ice cream, too much soda: a tooth gets a hole."""

from art import kit as k
from art.baker import recipe
from art.children import CHILDREN
from art.children import figure as f
from art.children.figure import Face, Limb, Pose
from art.clinic import decor, outdoors, toys, treats
from art.clinic import interior as room
from art.clinic.stories import staging as s
from art.kit import place

STRAWBERRY = k.tint(k.PINK, 0.35)
SWEETS = [treats.sweet(colour) for colour in k.RAINBOW]
WRAPPERS = [treats.wrapper(colour) for colour in k.RAINBOW]
SPOTTED = s.open_mouth(
    s.WAIL, s.upper_teeth(), k.circle(5, 38, 2.8, k.BROWN, 0), k.circle(-12, 39, 2, k.BROWN, 0)
)
RAISED = Limb((58, 106), (86, 88))


def _smeared(colour):
    blobs = ((-20, 46, 9), (20, 48, 8), (0, 52, 7), (-33, 38, 3.5), (31, 38, 3))
    return k.group(k.ellipse(x, y, r, r * 0.8, colour, 0) for x, y, r in blobs)


def _holed_tooth(x, y, towards, treat):
    hole = k.path("M14 -38Q30 -56 52 -44Q68 -26 56 -6Q42 0 36 -14Q14 -16 14 -38Z", k.BROWN, 3)
    spots = k.circle(-34, 48, 7, k.BROWN, 0) + k.circle(-44, -22, 5, k.BROWN, 0)
    tooth = k.group(k.tooth(0, 14, 132), hole, spots, place(s.sad_face("cry"), -6, 12))
    return s.close_up(
        x,
        y,
        towards,
        k.YELLOW,
        tooth,
        place(s.germ(k.GREEN), 46, -60, 0.95, 18),
        place(treat, -48, -62, turn=-24),
    )


def _awning(y, colour):
    return k.group(
        k.shaded(k.path(f"M{x} {y - 110}h80v110a40 34 0 0 1 -80 0Z", (colour, k.WHITE)[n % 2], 3))
        for n, x in enumerate(range(room.LEFT, room.RIGHT, 80))
    )


def _in_the_sweet_shop(child):
    def shelf(row, y):
        jars = (
            place(treats.jar(k.RAINBOW[(n + row * 2) % 6], k.WHITE), 20 + 120 * n, y)
            for n in range(6)
        )
        return k.group(jars, room.band(y, y + 16, k.WHITE, 3))

    arms = (RAISED.holding(s.in_hand(treats.lollipop(k.PINK), -8, 1.45)), f.ON_CHEEK)
    pose = Pose(
        Face("sad", (-0.6, 0), mouth=SPOTTED, marks=_smeared(STRAWBERRY)),
        arms,
        (f.ASTRIDE,) * 2,
        tilt=6,
    )
    bouquet = [
        place(treats.lollipop(tone), turn=turn)
        for tone, turn in ((k.BLUE, -24), (k.GREEN, 24), (k.ORANGE, 0))
    ]
    return [
        room.room(
            "#ffe0ea",
            place(SWEETS[0], scale=0.5),
            720,
            room.tiles(720, k.tint(k.MINT, 0.2)),
            STRAWBERRY,
        ),
        (shelf(row, y) for row, y in enumerate((210, 380, 550))),
        room.band(room.TOP, -70, k.tint(k.PURPLE, 0.3)),
        k.text("SWEETS", room.MIDDLE, -140, 84, k.WHITE, 5),
        _awning(30, k.PINK),
        room.veil(k.WHITE, 0.36),
        k.ground_shadow(300, 872, 130),
        s.actor(child, pose, 300, 430),
        s.pangs(424, 490),
        place(treats.bowl(k.PURPLE, place(bouquet, 0, 10, 0.85)), 540, 880),
        s.scatter(
            WRAPPERS,
            ((90, 820, 10), (150, 890, -20), (400, 925, 14), (60, 1010, 30), (470, 1080, -9)),
        ),
        s.scatter(SWEETS, ((70, 910, -20), (250, 925, 12), (570, 930, 20), (250, 1070, -30))),
        _holed_tooth(500, 190, (380, 440), SWEETS[4]),
    ]


def _with_the_sweet_jar(child):
    arms = (
        RAISED.holding(s.in_hand(treats.lollipop(k.ORANGE), -14)),
        Limb((60, 100), (84, 74)).holding(s.in_hand(treats.lollipop(k.PURPLE), 14)),
    )
    pose = Pose(
        Face("ouch", mouth=SPOTTED, marks=_smeared(STRAWBERRY)), arms, (f.SPRAWLING,) * 2, tilt=-6
    )
    return [
        room.room("#fff0bd", k.circle(0, 0, 8, k.WHITE, 0), 600, room.boards(600)),
        room.pendant(330, -40, k.GREEN),
        place(decor.sunny_window(k.GREEN), 520, 170, 1.1),
        place(decor.shelf(decor.books(), decor.plant()), 110, -20),
        place(room.sofa(k.tint(k.ORANGE, 0.2)), 470, 490, (1.6, 1.3)),
        place(room.palm(k.BLUE), 50, 640, 1.2),
        room.rug(320, 820, 350, k.BLUE, 0.4),
        place(toys.football(), 540, 1110),
        room.veil(k.WHITE, 0.3),
        k.ground_shadow(320, 790, 190),
        s.actor(child, pose, 320, 460, 2),
        place(treats.jar(*k.RAINBOW, rows=2), 320, 900, 1.4),
        s.scatter(
            SWEETS,
            (
                (200, 880, 20),
                (130, 920, -14),
                (450, 880, -24),
                (530, 916, 10),
                (170, 1060, 0),
            ),
        ),
        s.scatter(
            WRAPPERS,
            ((60, 850, 0), (590, 850, 30), (240, 932, -10), (430, 940, 8), (350, 1040, 20)),
        ),
        _holed_tooth(160, 170, (280, 440), SWEETS[0]),
    ]


def _at_the_party(child):
    scallops = "M-50 680H690V860" + "a37 30 0 0 1 -74 0" * 10 + "Z"
    dots = room.pattern(k.circle(0, 0, 9, k.WHITE, 0), 800, 900, step=60)
    table = k.group(
        k.mirrored(k.box(50, 800, 36, 250, 8, decor.WOOD), room.MIDDLE),
        k.shaded(
            k.path(scallops, k.tint(k.GREEN, 0.2)), dots, room.band(670, 780, k.tint(k.GREEN, 0.65))
        ),
    )
    cone = s.in_hand(treats.ice_cream(STRAWBERRY, treats.CHOCOLATE), 8, 1.2)
    face = Face("sad", (0.5, 0.6), mouth=SPOTTED, marks=_smeared(treats.CHOCOLATE))
    hat = k.shaded(
        k.polygon([(0, -110), (44, 0), (-44, 0)], k.PURPLE, rounding=6),
        k.stroke("M-40 -14L40 -44M-30 -54L30 -76", k.YELLOW, 10),
    )
    balloons = ((30, -6, k.RED), (90, 6, k.YELLOW), (610, 4, k.BLUE))
    return [
        room.room("#d3ecff", k.star(0, 0, 11, k.WHITE, 0), 900, room.boards(900), k.tint(k.BLUE)),
        (place(decor.bunting(), room.LEFT, y) for y in (-240, -50)),
        (place(toys.balloon(tone, 170), x, 690, 1.2, turn) for x, turn, tone in balloons),
        room.veil(k.WHITE, 0.25),
        k.shaded(k.box(250, 500, 250, 220, 50, k.ORANGE)),
        s.actor(
            child,
            Pose(face, (f.ON_CHEEK, RAISED.holding(cone)), tilt=-7),
            376,
            420,
            2,
            between=table,
        ),
        place(hat + k.circle(0, -112, 13, k.YELLOW), 410, 304, turn=16),
        place(treats.cake(treats.CHOCOLATE, STRAWBERRY), 140, 750, 1.05),
        place(treats.plate(76) + treats.cake_slice(treats.CHOCOLATE, STRAWBERRY), 380, 756),
        place(treats.cupcake(k.CREAM), 520, 762),
        place(treats.cupcake(k.YELLOW), 592, 750),
        s.pangs(250, 460, 190),
        _holed_tooth(140, 200, (320, 440), place(treats.cupcake(STRAWBERRY), 0, 30, 0.6)),
    ]


def _parasol():
    canopy = k.path("M-170 -300Q0 -470 170 -300" + "q-42 -22 -85 0" * 4 + "Z", k.WHITE)
    stripes = k.mirrored(k.path("M0 -390Q70 -360 85 -296H190V-400Z", k.RED, 0))
    return k.limb("M0 0V-390", 9, k.WHITE) + k.shaded(canopy, stripes)


def _on_the_beach(child):
    tower = treats.ice_cream(k.MINT, STRAWBERRY, k.CREAM, treats.CHOCOLATE)
    arms = (RAISED.holding(s.in_hand(tower, -7, 1.35)), f.ON_CHEEK)
    pose = Pose(
        Face("ouch", mouth=SPOTTED, marks=_smeared(k.CREAM)), arms, (f.STUCK_OUT,) * 2, tilt=7
    )
    towel = k.polygon([(90, 730), (560, 730), (640, 930), (10, 930)], k.BLUE, rounding=14)
    sail = k.path("M0 -8V-84L50 -8Z", k.WHITE, 3) + k.path("M-36 0H54L38 20H-22Z", k.RED, 3)
    starfish = k.star(0, 0, 34, k.ORANGE, 3)
    return [
        outdoors.sky(440),
        outdoors.sun(120, -20),
        room.band(430, 660, k.linear("#6fd0f0", "#b4f0ee")),
        room.pattern(k.stroke("M-18 0q9 9 18 0q9 9 18 0", k.WHITE, 3), 470, 600, step=110),
        place(sail, 30, 440),
        k.path("M-50 620Q120 580 320 616T700 600V1240H-50Z", "#ffe9b8", 14, k.WHITE),
        place(_parasol(), 600, 740, 0.95, -8),
        s.scatter([starfish], ((110, 1040, 10), (420, 1140, -20))),
        place(toys.beach_ball(), 540, 1060, 1.2),
        k.shaded(towel, k.stroke("M0 770H660M0 830H660M0 890H660", k.WHITE, 22)),
        room.veil(k.WHITE, 0.2),
        k.ground_shadow(300, 820, 130),
        s.actor(child, pose, 300, 470, 2),
        s.pangs(440, 530),
        place(treats.cake(treats.WAFER, k.tint(k.PURPLE, 0.2)), 520, 890, 0.85),
        place(treats.plate(70) + treats.cake_slice(treats.WAFER, k.tint(k.PURPLE, 0.2)), 120, 890),
        _holed_tooth(490, 190, (370, 440), place(treats.ice_cream(STRAWBERRY), 0, 20, 0.5)),
    ]


def _on_the_sofa(child):
    straw = "M514 594V556Q514 528 480 524L338 508"
    arms = (f.ON_CHEEK, Limb((46, 114), (66, 122), is_fist=True))
    sipping = Face("sad", (0.7, 0.3), mouth=k.ellipse(0, 42, 7, 6, k.THROAT, 2.4))
    pose = Pose(sipping, arms, (f.STUCK_OUT,) * 2)
    bubbles = (
        (566, 560, 16),
        (556, 490, 24),
        (500, 460, 13),
        (570, 410, 17),
        (516, 360, 26),
        (586, 310, 12),
    )
    empties = [treats.bottle(drink, 8) for drink in (k.ORANGE, k.GREEN, k.RED)]
    return [
        room.room("#ffdcc4", k.circle(0, 0, 9, "none", 3, k.WHITE), 740, room.boards(740)),
        room.pendant(330, -50, k.BLUE),
        place(decor.poster(k.SKY, place(toys.rocket(), -12, 46, 0.8, 18)), 510, 170, 1.15),
        place(decor.clock(k.GREEN), 110, -30),
        room.rug(320, 960, 360, k.PURPLE),
        place(toys.blocks(), 470, 1140),
        place(room.sofa("#6fcfc4"), 320, 610, (2.3, 1.9)),
        room.veil(k.WHITE, 0.22),
        s.actor(child, pose, 320, 420, 2, between=place(treats.soda_cup(k.RED), 514, 750, 1.2)),
        k.limb(straw, 10, k.WHITE, 3),
        (treats.fizz(*bubble) for bubble in bubbles),
        s.pangs(190, 470, 180),
        s.scatter(
            empties, ((60, 900, 0), (130, 925, 0), (220, 905, 84), (590, 915, 0), (130, 1080, 70))
        ),
        place(treats.bottle(k.PURPLE), 510, 935),
        _holed_tooth(150, 180, (270, 420), treats.fizz(0, 0, 20) + treats.fizz(28, -4, 11)),
    ]


_SCENES = {
    1: _in_the_sweet_shop,
    2: _with_the_sweet_jar,
    3: _at_the_party,
    4: _on_the_beach,
    5: _on_the_sofa,
}


@recipe(each=list(_SCENES))
def story(model):
    yield s.picture(2, model, _SCENES[model](CHILDREN[model]))
