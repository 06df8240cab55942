"""A tumble at play, and chipped front teeth."""

from art import kit as k
from art.baker import recipe
from art.children import CHILDREN
from art.children import figure as f
from art.children.figure import Face, Limb, Pose
from art.clinic import outdoors, toys
from art.clinic import interior as room
from art.clinic.stories import staging as s
from art.kit import place
from art.kit.props import TOOTH

PAVING = "#e8e0ee"
CHIPPED = s.open_mouth(
    s.WAIL,
    s.upper_teeth(xs=(-20, 11)),
    k.path("M-11 26V43Q-11 45 -9 45H-5L-4 41L0 40V26ZM0 26V45H4L6 39L11 37V26Z", k.WHITE, 1.2),
)
PROPPING = Limb((56, 106), (78, 136), turn=-40)
KICKED_UP = Limb((38, 150), (58, 146), turn=36, shows_sole=True)
CHIP = k.polygon([(-11, 8), (-6, -10), (3, -4), (12, -9), (9, 10)], k.WHITE, 3, rounding=2)


def _shaken(mood):
    return Face(mood, mouth=CHIPPED)


def _chipped_tooth(x, y, towards):
    gap = k.polygon([(8, -56), (20, -32), (34, -36), (36, -16), (58, -8), (70, -60)], k.WHITE)
    edge = k.clip(k.path(TOOTH, k.WHITE), gap.silhouette(k.INK, 3))
    tooth = place(k.cut(gap, k.tooth(0, 0, 100, line=3), edge), -4, 14, 1.32)
    chip = place(CHIP, 56, -52, 1.5, 30)
    return s.close_up(x, y, towards, k.PINK, tooth, place(s.sad_face(), -10, 14), chip)


def _dizzy(x, y, turn=0):
    """Stars that circle over a head."""
    stars = (
        k.star(u, v, r, k.YELLOW, 3) for u, v, r in ((-104, 4, 20), (10, 24, 17), (100, -8, 22))
    )
    return place([k.ellipse(0, 0, 110, 24, line=4, ink=k.WHITE), stars], x, y, turn=turn)


def _dust(*puffs):
    balls = ((-30, 2, 15), (-8, -8, 22), (18, 0, 17), (44, -14, 8), (-48, -18, 6))
    puff = k.group(k.circle(*ball, k.CREAM, 0) for ball in balls)
    return k.group(place(puff, x, y, width / 100, opacity=0.85) for x, y, width in puffs)


def _whoosh(d):
    return k.stroke(d, k.WHITE, 8, 0.9)


def _stone(x, y):
    return place(k.shaded(k.path("M-40 0Q-40 -40 -6 -42Q36 -44 42 0Z", "#b9b4cc")), x, y)


def _park(horizon, *scenery, colours=outdoors.DAY):
    return k.group(
        outdoors.sky(horizon, colours),
        outdoors.meadow(horizon),
        scenery,
        outdoors.flower_bed(1030),
        room.veil(k.WHITE, 0.16),
    )


def _pavement(top, bottom):
    joints = "".join(f"M{x} {top}L{x * 1.4 - 128} {bottom}" for x in range(0, 700, 130))
    return room.band(top, bottom, PAVING, 3) + k.stroke(joints, k.shade(PAVING), 3)


def _scooter():
    return k.group(
        toys.wheel(-100, -26, 26) + toys.wheel(100, -26, 26),
        k.limb("M100 -26L66 -230", 12, k.STEEL),
        k.shaded(k.limb("M-96 -34H56L90 -76", 17, k.PINK), depth=(0, 5)),
        k.limb("M26 -224L106 -238", 15, k.PINK),
    )


def _off_the_scooter(child):
    houses = ((60, k.CREAM, k.ORANGE), (330, "#e2f3ff", k.PURPLE), (600, "#ffe6ee", k.BLUE))
    pose = Pose(
        _shaken("crying"), (PROPPING, f.ON_CHEEK), (f.SPRAWLING, KICKED_UP), tilt=6, lean=-7
    )
    return [
        _park(
            560,
            (place(outdoors.house(wall, roof), x, 560, 1.2) for x, wall, roof in houses),
            outdoors.fence(640),
            _pavement(690, 970),
        ),
        k.ground_shadow(240, 840, 190),
        place(_scooter(), 470, 905, 1.05, 12, about=(100, 0)),
        _stone(600, 940),
        s.actor(child, pose, 226, 500, 2),
        _dust((190, 910, 90), (310, 915, 70)),
        _dizzy(196, 306, -8),
        _chipped_tooth(500, 240, (300, 520)),
    ]


def _goal():
    net = "".join(f"M{x} -230V0" for x in range(-200, 201, 33)) + "".join(
        f"M-210 {-y}H210" for y in range(0, 230, 33)
    )
    return k.stroke(net, k.WHITE, 3) + k.limb("M-214 0V-234H214V0", 13, k.WHITE, 3)


def _over_the_football(child):
    flung = (Limb((30, 180), (58, 198), turn=-20), Limb((44, 168), (74, 186), turn=-50))
    pose = Pose(_shaken("ouch"), (f.CHEERING, f.OUTSTRETCHED), flung, tilt=18, lean=-44)
    mown = (room.band(y, y + 60, k.WHITE) for y in range(620, 1000, 130))
    return [
        _park(
            540,
            outdoors.sun(110, 40),
            outdoors.tree(30, 560, 1.6),
            k.group(mown, opacity=0.2),
            place(_goal(), 430, 600),
            k.stroke("M-40 604H680", k.WHITE, 7),
        ),
        k.ground_shadow(320, 880, 210),
        _whoosh("M400 480q80 10 130 80M440 440q80 16 130 86"),
        s.actor(child, pose, 380, 400, 2),
        place(toys.football(), 500, 915, 1.5),
        _dust((390, 900, 100), (130, 890, 70)),
        _dizzy(150, 296, -22),
        _chipped_tooth(420, 190, (260, 480)),
    ]


def _slide():
    """With its foot on the origin and its ladder to the left."""
    rungs = "".join(f"M{-372 + y / 12} {-y}h64" for y in range(50, 400, 60))
    chute = "M-290 -400C-170 -400 -190 -24 0 -24"
    return k.group(
        k.limb(rungs, 9, k.YELLOW, 3),
        k.limb("M-376 0L-336 -450Q-300 -510 -270 -450L-306 0", 12, k.BLUE),
        k.limb("M-110 -90V0", 12, k.BLUE),
        k.limb(chute, 46, k.RED),
        k.stroke(chute, k.tint(k.RED, 0.5), 20),
    )


def _off_the_slide(child):
    pose = Pose(
        _shaken("sad"), (f.CHEERING, f.ON_CHEEK), (f.SPRAWLING, KICKED_UP), tilt=-6, lean=10
    )
    sandpit = k.ellipse(400, 870, 290, 86, "#ffe9b8", 12, k.tint(k.ORANGE, 0.3))
    return [
        _park(
            560, outdoors.sun(560, -30), outdoors.tree(610, 590, 2), outdoors.fence(620), sandpit
        ),
        place(_slide(), 390, 830),
        _whoosh("M190 410q50 40 70 120M230 390q40 40 56 90"),
        k.ground_shadow(430, 872, 160),
        s.actor(child, pose, 410, 550),
        _dust((190, 880, 100), (410, 920, 100)),
        _dizzy(450, 372, 8),
        _chipped_tooth(300, 170, (410, 520)),
    ]


def _swing():
    """Its frame stands on the origin, and its empty seat still flies."""
    seat = k.stroke("M-50 -430L-130 -170M50 -430L-30 -170", width=5)
    seat += k.shaded(k.box(-150, -176, 140, 24, 10, k.RED))
    legs = k.mirrored(k.limb("M180 0L140 -430L116 -30", 14, k.YELLOW))
    return k.group(legs, seat, k.limb("M-156 -434H156", 18, k.BLUE))


def _off_the_swing(child):
    pose = Pose(
        _shaken("crying"),
        (f.ON_CHEEK, PROPPING),
        (f.STUCK_OUT, f.SPRAWLING),
        tilt=-10,
        lean=5,
    )
    blossom = "#ffc9dc"
    return [
        _park(
            600,
            outdoors.tree(20, 620, 2.2, blossom),
            outdoors.tree(300, 590, 1.2, blossom),
            outdoors.bush(620, 620, 2),
            colours=("#c3c0fb", "#fff0f3"),
        ),
        place(_swing(), 460, 770),
        _whoosh("M480 640q50 6 90 -14M470 670q60 8 116 -16"),
        k.ground_shadow(230, 890, 180),
        s.actor(child, pose, 200, 550),
        _dust((410, 910, 90), (200, 935, 70)),
        _dizzy(190, 366, -6),
        _chipped_tooth(400, 170, (260, 500)),
    ]


def _skateboard():
    deck = k.limb("M-116 -54Q-100 -38 -80 -38H80Q100 -38 116 -54", 14, k.GREEN)
    return k.mirrored(toys.wheel(62, -14, 17, k.ORANGE)) + k.shaded(deck, depth=(0, 5))


def _off_the_skateboard(child):
    ramp = k.shaded(
        k.path("M-50 470H50Q70 760 330 780H-50Z", k.tint(k.BLUE, 0.2)),
        k.star(30, 700, 44, k.YELLOW, 3),
        depth=(18, 0),
    )
    rail = k.limb("M-30 470V390H40V470", 8, k.RED, 3)
    flailing = (Limb((46, 164), (80, 172), turn=-70), Limb((26, 178), (44, 206), turn=-20))
    pose = Pose(_shaken("ouch"), (f.WAVING, f.CHEERING), flailing, tilt=-10, lean=32)
    return [
        _park(
            580,
            (place(outdoors.fir(), x, 600, size) for x, size in ((200, 1.1), (620, 1.5))),
            _pavement(680, 970),
            rail,
            ramp,
            colours=("#ffcf9e", "#fff6d9"),
        ),
        k.ground_shadow(350, 890, 180),
        _whoosh("M90 440q30 110 90 160M130 420q24 80 70 124"),
        s.actor(child, pose, 290, 400),
        place(_skateboard(), 470, 900, 1.1, -22),
        _stone(580, 925),
        _dust((300, 910, 90)),
        _dizzy(490, 246, 22),
        _chipped_tooth(180, 190, (390, 500)),
    ]


_SCENES = {
    1: _off_the_scooter,
    2: _over_the_football,
    3: _off_the_slide,
    4: _off_the_swing,
    5: _off_the_skateboard,
}


@recipe(each=list(_SCENES))
def story(model):
    yield s.picture(4, model, _SCENES[model](CHILDREN[model]))
