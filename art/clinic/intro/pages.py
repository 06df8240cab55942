"""The pages' rigs and backgrounds. Each rig has one movement, which plays once."""

from art import kit as k
from art.baker import Image, Picture, Rig, eased, recipe
from art.children import CHILDREN
from art.children import figure as f
from art.children.figure import Face, Figure, Limb, Pose
from art.clinic import patients, treats
from art.clinic.interior import SCREEN
from art.clinic.intro import cast, sets
from art.clinic.intro.cast import FLYING, HAPPY, HOORAY, PROUD, enter, grown_up
from art.clinic.stories.staging import pangs
from art.kit import place

HERO = 1.2
ADULT = 1.5
ACHING = Pose(Face("sad"), (f.HANGING, f.ON_CHEEK), tilt=7)
HOLDING_UP = Limb((60, 102), (72, 70))
# The game rings the telephone this long into the third page.
RING_TIME = 3.7
FOOTSTEPS = 2.1


def _page(number, duration):
    rig = Rig(
        f"StoryScene/story{number}/story_{number}/story_{number}.ExportJson", origin=(320, 480)
    )
    return rig, rig.movement("play", duration)


def _background(number, drawing):
    return Image(f"StoryScene/story{number}/story{number}_bg.jpg", Picture(drawing, SCREEN))


def _standing_at(x, ground=sets.GROUND):
    return (x, ground - f.SOLES * HERO)


def _flutter(rig, play):
    capes = [name for name in rig.bones if name.endswith("_cape")]
    play.sway(capes, 7, times=round(play.duration))


def _pop_up(rig, play, name, at, drawing, start, end=None):
    """A drawing around the origin that springs up at a point, and may go again."""
    rig.bone(name, at, place(drawing, *at))
    play.scale(name, {start: 0, start + 0.3: 1}, "backOut")
    if end:
        play.scale(name, {end - 0.2: 1, end: 0})


def _alternate(start, step, count, *values):
    return {start + step * n: values[n % len(values)] for n in range(count)}


@recipe
def heroes_arrive():
    rig, play = _page(1, 7.5)
    rig.bone("city", (320, 480), Picture(sets.rooftop(), SCREEN))
    rig.bone("cloud", (520, 130), k.cloud(520, 130, 170))
    play.move("cloud", [(0, 0), (-110, 0)], "linear")
    arrivals = (
        ("breeze", cast.BREEZE, 118, 1),
        ("melody", cast.MELODY, 522, -1),
        ("daisy", cast.DAISY, 320, 1),
    )
    for index, (name, figure, x, heading) in enumerate(arrivals):
        start = 1.3 * index
        hero = enter(rig, figure, name, _standing_at(x, 730 + 8 * index), HERO)
        flying = FLYING.but(lean=42 * heading, tilt=-26 * heading, arms=FLYING.arms[::heading])
        crouching = PROUD.but(legs=(patients.CROUCHING,) * 2, shift=(0, 12))
        hero.act(
            play,
            {start + 0.7: flying, start + 1.2: HOORAY, start + 1.6: crouching, start + 1.9: PROUD},
        )
        waves = (PROUD.but(arms=(f.ON_HIP, arm)[::heading]) for arm in (HOLDING_UP, f.WAVING))
        hero.act(play, {4.8: PROUD, **_alternate(5.2, 0.35, 6, *waves), 7.4: PROUD})
        hero.blink(play, HAPPY, 4.4 + 0.1 * index)
        offstage = (320 - x - heading * 640, -420)
        play.move(
            name,
            {
                start: offstage,
                start + 1.1: eased((0, -380), "sineOut"),
                start + 1.55: eased((0, 0), "sineIn"),
            },
        )
        _pop_up(
            rig,
            play,
            f"{name}_glint",
            (x + 70, 340),
            k.sparkle(0, 0, 26, k.YELLOW, 3),
            start + 1.6,
            start + 2.6,
        )
    _flutter(rig, play)
    yield rig


@recipe
def kitten_rescue():
    yield _background(2, sets.park())
    rig, play = _page(2, 3.2)
    lens = k.circle(0, 2, 9, k.SKY, 3) + k.gloss(0, 2, 5, 2, 1)
    camera = place(k.icon("camera").replace(k.WHITE, k.RED) + lens, 10, -30, 1.3)
    watching = Pose(Face("sad", (1, -1)), (f.ON_CHEEK, f.SHOWING.holding(camera)), tilt=-5)
    snapping = watching.but(face=Face("happy", (1, 0)), arms=(f.ON_HIP, f.SHOWING.holding(camera)))
    boy = enter(rig, Figure(CHILDREN[3]), "boy", (110, 490), 1.1)
    boy.act(
        play,
        {
            0.5: watching,
            1.2: snapping,
            2.2: snapping,
            2.5: snapping.but(shift=(0, -22)),
            2.8: snapping,
        },
    )

    hero = enter(rig, cast.BREEZE, "breeze", _standing_at(380), HERO)
    reaching = FLYING.but(face=Face(look=(1, 0)), arms=(f.HANGING, f.OUTSTRETCHED), lean=14)
    carrying = PROUD.but(arms=(f.ON_HIP, Limb((52, 114), (78, 124), turn=-20)))
    hero.act(play, {0: reaching, 0.5: reaching.but(lean=6), 1.4: carrying})
    hero.blink(play, HAPPY, 2.6)
    play.move("breeze", {0: (-110, -250), 0.5: (-50, -220), 1.5: (0, 0)})
    rig.bone("kitten", (470, 342), place(sets.kitten(), 470, 342))
    play.move("kitten", {0.5: (0, 0), 1.5: (16, 262)}).sway("kitten", 5, times=3)
    _pop_up(
        rig, play, "flash", (250, 510), k.star(0, 0, 70, k.WHITE, 0, points=8, inner=0.4), 1.8, 2.35
    )
    _pop_up(rig, play, "love", (520, 460), k.heart(0, 0, 28, k.PINK), 2.1)
    _flutter(rig, play.event(1.8, "1"))
    yield rig


def _add_robot(rig, play, shot):
    feet, shoulder = (500, sets.GROUND), (440, 600)
    rig.bone("ray_arm", shoulder, place(cast.ray_arm(), *shoulder), parent="robot")
    rig.bone("robot", feet, place(cast.robot(), *feet))
    play.turn(
        "ray_arm", {0: -40, shot - 0.3: 24, shot: 24, shot + 0.1: 36, shot + 0.6: 24, 2.4: -40}
    )
    play.turn("robot", {shot: 0, **_alternate(shot + 0.15, 0.22, 9, 6, -4), 3.3: 0})
    play.move("robot", {2.8: (0, 0), 3.9: (450, 0)}, "sineIn")
    for index, colour in enumerate(k.RAINBOW):
        nozzle, start = (330, 548), shot + 0.07 * index
        ring = k.ellipse(0, 0, 14, 42, line=8, ink=colour) + place(
            treats.sweet(colour), scale=0.7, turn=50 * index
        )
        name = rig.bone(f"ray_{index}", nozzle, place(ring, *nozzle))
        play.move(name, {start: (0, 0), start + 0.45: (-140, -46)}, "linear")
        play.scale(name, {start: 0, start + 0.15: 0.8, start + 0.42: 1.2, start + 0.5: 0})


@recipe
def toothache_ray():
    yield _background(3, sets.avenue())
    rig, play = _page(3, 7)
    shot, hit = 0.9, 1.5
    hero = enter(rig, cast.DAISY, "daisy", _standing_at(130), HERO)
    brave = PROUD.but(face=Face(look=(1, 0)))
    struck = Pose(
        Face("ouch"), (f.CHEERING, f.WAVING), (f.ASTRIDE, f.STEPPING), lean=-12, shift=(-10, -14)
    )
    sobbing = ACHING.but(face=Face("crying"))
    hero.act(play, {0: brave, hit - 0.2: brave, hit: struck, 2.1: sobbing})
    hero.act(
        play,
        {
            **_alternate(2.4, 0.4, 6, sobbing.but(nod=4), sobbing),
            4.9: ACHING,
            7: ACHING.but(tilt=3),
        },
    )
    hero.blink(play, ACHING.face, 5.8)
    _add_robot(rig, play, shot)
    _pop_up(rig, play, "ache", (206, 490), pangs(0, 0, scale=0.9), hit + 0.3)
    play.turn("ache", _alternate(2, 0.3, 16, -8, 8))

    phone = k.box(-13, -40, 26, 50, 7, k.YELLOW, 3) + k.box(-8, -33, 16, 30, 3, k.SKY, 0)
    calling = Pose(Face("sad", (-1, 0)), (f.OUTSTRETCHED, f.ON_CHEEK.holding(phone)), tilt=5)
    friend = enter(rig, cast.MELODY, "melody", _standing_at(440), HERO)
    friend.act(
        play,
        {
            2.9: FLYING.but(face=calling.face),
            RING_TIME: calling,
            5.4: calling.but(face=HAPPY),
            7: calling.but(face=HAPPY, tilt=-2),
        },
    )
    play.move("melody", {2.8: (0, -1100), RING_TIME: (0, 0)}, "sineOut")
    call = k.union(
        k.circle(0, 0, 100, k.WHITE), k.polygon([(10, 90), (56, 160), (56, 70)], k.WHITE)
    )
    _pop_up(
        rig,
        play,
        "call",
        (450, 230),
        call + place(cast.DOCTOR.head(HAPPY), 0, 4, 1.05),
        RING_TIME + 0.5,
    )
    _flutter(rig, play.event(shot, "1").event(hit, "2"))
    yield rig


@recipe
def doctor_appears():
    yield _background(4, sets.alley())
    rig, play = _page(4, 6)
    first_step = 1
    arrived = first_step + FOOTSTEPS
    x, y, width, _ = sets.SECRET_DOOR
    doctor = enter(rig, cast.DOCTOR, "doctor", (440, 335), ADULT)
    steps = patients.walk(Face())
    pace = FOOTSTEPS / (len(steps) - 1)
    doctor.act(play, {first_step + pace * n: grown_up(pose) for n, pose in enumerate(steps)})
    offering = grown_up(Pose(Face("happy", (-1, 0.4)), (f.SHOWING, f.HANGING), tilt=-6))
    inviting = offering.but(arms=grown_up(Pose(arms=(f.SHOWING, f.WAVING))).arms, tilt=3)
    doctor.act(play, {arrived + 0.5: offering, 4.4: offering, 5: inviting})
    doctor.blink(play, offering.face, 4)
    play.move("doctor", {first_step: (60, -44), arrived: (0, 0)}, "linear")
    play.scale("doctor", {first_step: 0.76, arrived: 1}, "linear")
    rig.bone("door", (x + width, y), sets.secret_door())
    play.scale("door", {0.1: 1, 0.9: (0.08, 1)})

    hero = enter(rig, cast.DAISY, "daisy", (170, 462), HERO)
    seated = ACHING.but(legs=(f.STUCK_OUT,) * 2)
    hopeful = seated.but(face=Face("sad", (1, -0.5)), tilt=0)
    glad = Pose(Face(look=(1, -0.5)), (f.ON_HIP, f.SHOWING), (f.ASTRIDE,) * 2, shift=(26, 10))
    hero.act(
        play,
        {
            0: seated.but(face=Face("crying")),
            0.6: seated.but(face=Face("crying"), nod=4),
            1.2: hopeful,
            4: hopeful,
            4.4: glad.but(shift=(14, -20)),
            4.8: glad,
        },
    )
    hero.blink(play, hopeful.face, 2.4)
    for index, at in enumerate(((330, 300), (560, 250), (590, 520))):
        _pop_up(
            rig, play, f"glint_{index}", at, k.sparkle(0, 0, 22, k.YELLOW, 3), arrived + 0.2 * index
        )
    _flutter(rig, play.event(first_step, "1"))
    yield rig


@recipe
def all_better():
    yield _background(5, sets.hospital())
    rig, play = _page(5, 3.2)
    cured = 1.2
    hero = enter(rig, cast.DAISY, "daisy", (320, 470), HERO)
    patient = Pose(
        Face(look=(1, 0), mouth=k.mouth(0, 42, 30, "oh", 3)), (f.ON_LAP,) * 2, (f.STUCK_OUT,) * 2
    )
    beaming = HOORAY.but(legs=patient.legs)
    hero.act(
        play,
        {
            0: patient,
            cured - 0.2: patient,
            **_alternate(cured, 0.4, 6, beaming.but(shift=(0, -12)), beaming),
        },
    )

    doctor = enter(rig, cast.DOCTOR, "doctor", (520, 420), ADULT)
    probe = place(k.limb("M0 14V-46", 5, k.STEEL, 2) + k.circle(0, -54, 11, k.SKY, 2.5), turn=-50)
    working = [
        grown_up(
            Pose(Face(look=(-1, 0.5)), (Limb((52, 108), (80, y)).holding(probe), f.ON_HIP), tilt=-6)
        )
        for y in (108, 116)
    ]
    doctor.act(
        play,
        {
            **_alternate(0, 0.25, 5, *working),
            cured + 0.4: grown_up(Pose(HAPPY, (f.ON_TUMMY, f.ON_HIP), tilt=-4)),
        },
    )
    doctor.blink(play, HAPPY, 2.4)

    friend = enter(rig, cast.MELODY, "melody", _standing_at(130, 900), HERO)
    waiting = Pose(Face("sad", (1, -0.4)), (f.ON_TUMMY,) * 2)
    friend.act(
        play,
        {
            cured: waiting,
            **_alternate(
                cured + 0.3, 0.3, 6, HOORAY.but(shift=(0, -26), legs=(f.STEPPING,) * 2), HOORAY
            ),
        },
    )
    for index, (at, colour) in enumerate(
        (
            ((352, 516), k.WHITE),
            ((230, 370), k.YELLOW),
            ((330, 310), k.PINK),
            ((420, 340), k.YELLOW),
        )
    ):
        _pop_up(
            rig, play, f"glint_{index}", at, k.sparkle(0, 0, 22, colour, 3), cured + 0.15 * index
        )
    _flutter(rig, play)
    yield rig
