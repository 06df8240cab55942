"""The flying hero: the city sky, and one rig for the hero, the birds and the planes.

The game sizes the hero's body from the rig at rest and an obstacle's from the first frame of its
movement, so every figure is centred on the origin and fills its box.
"""

import random

from art import kit as k
from art.baker import Image, Picture, Rig, Sheet, eased, recipe
from art.minigames import bells, figures, scenery
from art.minigames.figures import Figure

SKIN, HAIR, SUIT, CAPE = "#c98a5b", "#43283a", k.PURPLE, k.YELLOW
# The chooser hangs the flying hero from the top of a card; this box brings her to its middle.
SLIPSTREAM = (300, 370)
# The game overlaps the two copies of the sky by a point, and wraps one only when it is out of sight.
SKY_PERIOD = 2 * scenery.WIDTH


def _cape(wave):
    d = f"M14 0C-14 {-22 - wave} -46 {-36 + wave} -88 {-38 - wave}Q-76 -24 -90 {-14 + wave}Q-74 -8 -80 {6 + wave / 2}Q-30 16 10 14Z"
    fold = k.stroke(f"M-6 0Q-36 {-14 - wave / 2} -64 {-14 + wave / 2}", k.GOLD, 3)
    return k.shaded(k.path(d, CAPE), fold)


def _leg(knee, ankle, colour):
    (x, y), boot = ankle, k.PINK
    shoe = k.limb(f"M{x + 8} {y}H{x - 4}L{x - 8} {y + 8}", 15, boot, 3.5)
    return k.limb(f"M-26 28L{knee[0]} {knee[1]}L{x + 8} {y}", 16, colour, 3.5) + shoe


def _arm(d, fist):
    return k.limb(d, 13, SUIT, 3.5) + k.shaded(k.circle(*fist, 10, k.WHITE, 3.5), depth=(2, 3))


def _head():
    face = k.ellipse(42, -14, 35, 32, SKIN)
    fringe = k.path("M0 0Q18 -6 20 -28Q50 -26 60 -38Q68 -28 84 -24V-60H0Z", HAIR, 0)
    return k.group(
        scenery.puff(6, -38, 18, HAIR, 2),
        k.shaded(face, fringe, depth=(2, 4)),
        k.circle(11, -6, 7, SKIN, 3),
        k.limb("M13 -28Q26 -46 54 -44", 5, k.PINK, 2.5),
        k.star(46, -45, 10, k.YELLOW, 2.5),
        k.cheek(27, 2, 7),
        k.stroke("M50 -5q3 2 5 0", k.shade(SKIN, 0.4), 2.5),
    )


def _add_hero(rig):
    hero = Figure(rig, "hero", at_rest=True)
    lines = k.stroke("M-140 -22h34M-146 14h40M-128 48h30", k.WHITE, 5, 0.9)
    hero.part("slipstream", (0, 0), Picture.centred(lines, *SLIPSTREAM), extra=True)
    hero.part("all", (0, 0))
    hero.part("cape", (10, 6), *(_cape(wave) for wave in (0, 6, -6)), parent="all")
    hero.part("far_leg", (-26, 28), _leg((-50, 24), (-72, 14), k.shade(SUIT)), parent="all")
    hero.part("near_leg", (-26, 28), _leg((-50, 40), (-76, 38), SUIT), parent="all")
    hero.part("far_arm", (30, 24), _arm("M30 26L76 20", (84, 18)), parent="all")
    belt = k.stroke("M-24 0Q-30 26 -24 52", CAPE, 8)
    torso = k.shaded(k.box(-36, 6, 78, 42, 21, SUIT), belt, depth=(0, 6))
    emblem = k.circle(0, 28, 15, k.MINT, 2.5) + k.tooth(0, 28, 19, line=2)
    hero.part("torso", (0, 26), torso + emblem, parent="all")
    hero.part("near_arm", (28, 32), _arm("M28 32Q42 46 58 42", (64, 41)), parent="all")
    hero.part("head", (34, 12), _head(), parent="all")
    eyes = figures.eyes(((38, -14), (63, -15)), 9.5, look=(0.7, 0), line=2.5)
    hero.part("eyes", (50, -14), eyes, parent="head")
    mouths = {kind: k.mouth(49, 5, 17, kind, 2.5) for kind in ("grin", "oh")}
    hero.part("mouth", (49, 5), mouths, parent="head")
    hero.part("bump", (84, -6), figures.burst(84, -6, 52), extra=True)
    figures.add_dizzy_stars(hero, 40, -54, 46, parent="head")
    return hero


def _animate_hero(hero):
    fly = hero.movement("SuperMan_Flying", 1.8, loop=True).blink(hero["eyes"], 1.2)
    fly.show(hero["cape"], [0, 1, 0, 2] * 4 + [0]).sway(hero["cape"], 3, times=2)
    fly.bob(hero["all"], 4, times=2).sway(hero["head"], 3).sway(hero["far_arm"], 5, times=2)
    fly.sway(hero["near_leg"], 7, times=3).sway(hero["far_leg"], -7, times=3)
    fly.show(hero["slipstream"], 0).fade(hero["slipstream"], [1, 0.2] * 3 + [1])

    def knock(name, duration):
        movement = hero.movement(name, duration)
        movement.show(hero["eyes"], "dizzy").show(hero["mouth"], "oh")
        figures.circle_stars(movement, hero, 46)
        figures.flash(movement, hero["bump"], 0.02, 0.3)
        return movement.sway([hero["near_arm"], hero["far_arm"], hero["near_leg"]], 22, times=2)

    knock("SuperMan_bird", 0.6).turn(hero["all"], [0, -18, 10, -5, 0])
    crash = knock("SuperMan_plane", 1.3).turn(
        hero["all"], {0: 0, 0.7: eased(-380, "sineOut"), 1.3: -372}
    )
    crash.move(hero["all"], {0: (0, 0), 0.4: eased((-70, -30), "sineOut"), 1.3: (-80, 70)})


def _quills(x, y, colour, length, turns):
    return k.group(scenery.leaf(x, y, length, turn, colour) for turn in turns)


def _beak(colour):
    return k.path("M-28 -8L-48 1L-28 9Z", colour, 3) + k.stroke("M-46 1H-32", width=2)


def _birds():
    """Each bird's colour, what it wears behind its body, and its beak."""
    bill = k.shaded(
        k.path("M-22 -14C-40 -20 -54 -8 -52 8Q-38 4 -24 8Z", k.YELLOW, 3),
        k.circle(-54, 2, 10, k.RED, 0),
        depth=(0, 4),
    )
    return (
        (
            k.BLUE,
            _quills(22, 4, k.shade(k.BLUE), 30, (60, 90)) + _quills(-6, -22, k.BLUE, 16, (0, 40)),
            _beak(k.ORANGE),
        ),
        (
            "#ff9ccf",
            _quills(22, 4, k.ORANGE, 32, (55, 85, 115))
            + _quills(-8, -20, k.YELLOW, 21, (-25, 15, 55)),
            _beak(k.YELLOW),
        ),
        ("#4fc08a", _quills(22, 6, k.PURPLE, 32, (75, 105)), bill),
    )


def _add_bird(rig, name, colour, plumes, beak):
    bird = Figure(rig, name)
    feet = k.stroke("M2 24l6 9h6M12 22l7 8h6", k.GOLD, 3.5)
    body = k.shaded(
        k.ellipse(-2, 0, 32, 27, colour, 3.5), k.ellipse(-12, 22, 24, 15, k.CREAM, 0), depth=(3, 4)
    )
    bird.part("body", (0, 0), plumes + feet + body + beak + k.cheek(-14, 7, 6))
    bird.part(
        "eye", (-15, -8), figures.eyes([(-15, -8)], 9, look=(-0.8, 0), line=2.5), parent="body"
    )
    wing = k.path(
        "M0 4C-2 -16 14 -30 32 -30Q35 -22 28 -18Q34 -11 25 -7Q27 4 0 4Z", k.tint(colour, 0.35), 3
    )
    bird.part("wing", (4, 3), wing, parent="body")
    return bird


def _windows(xs, y):
    return k.group(k.circle(x, y, 6, k.SKY, 2.5) for x in xs)


def _hull(colour, trim, *details):
    """A fuselage that flies to the left, with a smile on its nose."""
    fin = k.shaded(k.path("M56 -10L80 -46H100L96 0Z", trim), depth=(5, 0))
    d = "M-94 6C-94 -22 -60 -28 -30 -28C20 -28 60 -16 100 -12Q104 2 90 8C50 28 0 34 -44 34C-76 34 -94 26 -94 6Z"
    hull = k.shaded(k.path(d, colour), details, depth=(0, 8), shine="M-40 -20H-8", shine_width=4)
    face = k.stroke("M-84 15Q-72 25 -58 16", width=3) + k.cheek(-50, 10, 7)
    return fin + hull + face + k.limb("M74 -2L100 4", 7, trim, 3)


def _swept_wing(colour):
    return k.shaded(k.path("M-30 12H14L46 44Q34 52 16 48Z", colour), depth=(0, 5))


def _wheel(x):
    return (
        k.limb(f"M{x + 6} 26L{x} 40", 4, k.STEEL, 3)
        + k.circle(x, 41, 9, "#6b5a7d", 3)
        + k.circle(x, 41, 3, k.WHITE, 0)
    )


def _airliner():
    stripe = k.stroke("M-30 30Q50 22 104 -6", k.BLUE, 9)
    engine = k.shaded(k.box(-18, 28, 38, 20, 9, k.STEEL, 3)) + k.ellipse(-15, 38, 4, 8, k.INK, 0)
    far_wing = k.path("M-22 -24L18 -46H36L16 -20Z", k.shade(k.BLUE))
    return (
        far_wing
        + _hull(k.WHITE, k.BLUE, stripe)
        + _windows(range(-30, 50, 19), -4)
        + _swept_wing(k.BLUE)
        + engine
    )


def _biplane():
    wings = (k.shaded(k.box(-50, y, 88, 14, 7, k.YELLOW), depth=(0, 4)) for y in (-48, 14))
    struts = k.limb("M-34 -36V16M22 -36V16", 3, k.CREAM, 2.5)
    return k.group(
        _wheel(-40), _hull(k.RED, k.YELLOW, k.star(54, 0, 11, k.WHITE, 0)), struts, wings
    )


def _racer():
    canopy = k.shaded(
        k.path("M-44 -24C-38 -56 10 -54 24 -20Z", k.SKY),
        shine="M-28 -34Q-22 -41 -12 -41",
        shine_width=4,
    )
    bands = k.stroke("M38 -30V30M56 -30V30", k.WHITE, 8)
    return canopy + _wheel(-44) + _hull(k.ORANGE, k.GREEN, bands) + _swept_wing(k.GREEN)


PLANES = ((_biplane, True), (_airliner, False), (_racer, True))


def _add_plane(rig, name, draw, has_propeller):
    plane = Figure(rig, name)
    plane.part("body", (0, 0), draw())
    plane.part(
        "eye", (-66, -4), figures.eyes([(-66, -4)], 11, k.BLUE, (-0.8, 0), 2.5), parent="body"
    )
    if has_propeller:
        blades = k.group(k.ellipse(-99, y, 5, 19, k.WHITE, 3) for y in (-14, 26))
        plane.part("propeller", (-99, 6), blades, parent="body")
        plane.part("hub", (-99, 6), k.ellipse(-98, 6, 8, 9, k.YELLOW, 3), parent="body")
    return plane


@recipe
def flyers():
    rig = Rig("MiniGames/SuperMan/SuperMan.ExportJson")
    hero = _add_hero(rig)
    _animate_hero(hero)

    def cruise(figure):
        movement = figure.movement(figure.name, 1.2, loop=True).show(hero.bones, None)
        return movement.blink(figure["eye"], 0.7)

    for number, looks in enumerate(_birds(), 1):
        bird = _add_bird(rig, f"Bird{number}", *looks)
        flap = cruise(bird).bob(bird["body"], 4, times=4)
        flap.scale(bird["wing"], [1, (1, -0.8)] * 4 + [1])
    for number, (draw, has_propeller) in enumerate(PLANES, 1):
        plane = _add_plane(rig, f"Plane{number}", draw, has_propeller)
        flight = cruise(plane).sway(plane["body"], 2)
        if has_propeller:
            flight.pulse(plane["propeller"], (1, 0.2), times=9)
    yield rig
    yield Sheet("MiniGames/SuperMan/superman_images.plist", bells.frames("bell_{}.png"))


def _tower(x, top, width, colour, has_roof):
    panes = (
        k.box(x + width * across - 8, y, 16, 20, 4, k.WHITE, 0, opacity=0.7)
        for across in (0.25, 0.5, 0.75)
        for y in range(top + 24, scenery.BOTTOM, 42)
    )
    gable = [(x - 8, top + 6), (x + width / 2, top - 44), (x + width + 8, top + 6)]
    roof = (
        k.polygon(gable, k.shade(colour), 0, rounding=8)
        if has_roof
        else k.box(x - 4, top - 6, width + 8, 14, 6, k.shade(colour), 0)
    )
    return k.group(
        k.shaded(
            k.box(x, top, width, scenery.HEIGHT, 0, colour, 0),
            depth=(10, 0),
            dark=k.shade(colour, 0.07),
        ),
        panes,
        roof,
    )


def _balloon(x, y):
    envelope = k.path("M0 -50C58 -50 50 14 14 44H-14C-50 14 -58 -50 0 -50Z", "#ffd9e4", 0)
    drawing = k.group(
        k.stroke("M-12 44L-8 62M12 44L8 62", scenery.WOOD, 2),
        k.shaded(envelope, k.ellipse(0, -3, 16, 50, k.WHITE, 0), dark="#fbc6d6"),
        k.box(-11, 60, 22, 16, 4, scenery.WOOD, 0),
    )
    return k.place(drawing, x, y, opacity=0.7)


def _city():
    """One period of the panorama, from x = 0."""
    chance = random.Random(3)
    far = (
        _tower(x + 8, chance.randrange(190, 310), 76, "#c9dffa", x % 270 == 0)
        for x in range(0, SKY_PERIOD, 90)
    )
    colours = ("#ffd9df", "#d9d0fa", "#ffeab8", "#c4ecdf")
    near = (
        _tower(x, chance.randrange(320, 420), 104, colours[index % 4], index % 3 == 0)
        for index, x in enumerate(range(0, SKY_PERIOD, 120))
    )
    return k.group(
        scenery.clouds(
            (160, -560, 190),
            (820, -610, 150),
            (1200, -520, 200),
            (420, -270, 170),
            (1000, -230, 210),
            (130, -40, 140),
            (700, 40, 190),
            (1270, 80, 150),
        ),
        _balloon(1130, -40),
        k.group(far, opacity=0.5),
        near,
        (scenery.bush(x, 690 + x % 50, 84, "#b9e9b2") for x in range(0, SKY_PERIOD, 120)),
    )


@recipe
def sky():
    box = (0, scenery.TOP, SKY_PERIOD + 1, scenery.HEIGHT)
    air = k.box(*box, 0, k.linear("#8fd8ff", "#d5f3ff", "#fff4e0"), 0)
    city = _city()
    copies = (k.place(city, x) for x in (-SKY_PERIOD, 0, SKY_PERIOD))
    yield Image("MiniGames/SuperMan/superman_BJ.jpg", Picture(k.group(air, copies), box))
