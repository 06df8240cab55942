"""Where the introduction takes place.

Below the ground the pictures are furnished in paler tones, since the caption lies on them: on a tall
screen it stands far lower than on a short one.
"""

from art import kit as k
from art.clinic import decor, outdoors, signs, toys
from art.clinic import interior as room
from art.kit import place

GROUND = 740
SECRET_DOOR = (400, 270, 200, 420)
_LIT = "#fff3b8"


def _tower(x, width, top, colour, has_spire=False):
    windows = (
        k.box(u, v, 11, 17, 2, _LIT if (u * 7 + v * 3) % 5 < 2 else k.tint(colour, 0.5), 0)
        for u in range(x + 14, x + width - 18, 23)
        for v in range(top + 20, GROUND, 36)
    )
    middle = x + width / 2
    steps = has_spire and [
        outdoors.soft(k.box, middle - half, top - rise, 2 * half, rise + 9, 4, colour)
        for half, rise in ((3, 190), (12, 120), (26, 80), (40, 40))
    ]
    return k.group(
        steps,
        k.shaded(outdoors.soft(k.box, x, top, width, GROUND - top, 4, colour), depth=(10, 0)),
        windows,
    )


def _skyline(colours, drop=0):
    far = (
        k.box(x, 250 + drop + x * 37 % 130, 76, 500, 4, k.tint(colours[0], 0.45), 0)
        for x in range(room.LEFT, room.RIGHT, 68)
    )
    near = ((-40, 104, 330), (130, 84, 400), (420, 100, 300), (570, 110, 380), (250, 126, 230))
    towers = (
        _tower(x, width, top + drop, colours[n % len(colours)], has_spire=width > 120)
        for n, (x, width, top) in enumerate(near)
    )
    return k.group(far, towers)


def _statue():
    """The lady with the torch, on her plinth."""
    green = "#9fe0c8"
    return k.group(
        outdoors.soft(k.path, "M-52 220V20H-34L-24 -110H24L34 20H52V220Z", "#f0dcc4"),
        outdoors.soft(k.limb, "M-12 -200L-28 -262", 11, green),
        k.tear(-30, -276, 10, k.YELLOW, 2.5),
        outdoors.soft(k.path, "M-26 -110L-17 -204Q0 -216 18 -204L28 -110Z", green),
        k.stroke("M14 -200Q0 -160 -18 -150M16 -170Q8 -136 -8 -122", k.shade(green, 0.25), 3),
        k.star(1, -234, 27, green, 2, outdoors.SOFT_INK, points=9, inner=0.45),
        outdoors.soft(k.circle, 1, -222, 14, green),
        outdoors.soft(k.box, 16, -192, 18, 30, 3, green),
    )


def _bricks(top, bottom, colour):
    bricks = (
        k.box(x - row % 2 * 40, y + 3, 74, 30, 5, k.tint(colour, 0.12), 0)
        for row, y in enumerate(range(top, bottom, 36))
        for x in range(room.LEFT, room.RIGHT + 40, 80)
    )
    return k.group(room.band(top, bottom, colour), bricks)


def _planter(x, y, colours):
    """A wooden tub of flowers on the pavement, standing on (x, y)."""
    blooms = (
        outdoors.flower(x + u, y - 66 - v, colour)
        for (u, v), colour in zip(((-34, 0), (0, 14), (34, 2)), colours)
    )
    return k.group(
        k.ground_shadow(x, y, 66),
        outdoors.soft(k.union, *(k.circle(x + u, y - 50, 20, "#9fe39a") for u in (-36, 0, 36))),
        blooms,
        k.shaded(outdoors.soft(k.box, x - 58, y - 48, 116, 48, 8, "#d9b08c"), depth=(10, 0)),
        k.stroke(f"M{x - 58} {y - 26}h116", "#b98a66", 3),
    )


def _street_lamp(x, y):
    """A lamp post on our pavement, standing on (x, y), with its light at y - 250."""
    post = k.limb(f"M{x} {y}V{y - 230}", 12, "#6b5a78", 3)
    head = k.polygon(
        [(x - 26, y - 272), (x + 26, y - 272), (x + 18, y - 226), (x - 18, y - 226)],
        _LIT,
        3,
        rounding=6,
    )
    return (
        post + head + k.path(f"M{x - 34} {y - 268}L{x} {y - 296}L{x + 34} {y - 268}Z", "#6b5a78", 3)
    )


def _street(colour, flowers=(k.WHITE, k.tint(k.PINK), k.YELLOW)):
    """The pavement to stand on, the road, and the pavement on our side of it with its planters."""
    joints = "".join(f"M{x} 660L{x * 1.2 - 64} 772" for x in range(0, 700, 128))
    near = "".join(f"M{x} 984L{x * 1.3 - 90} {room.BOTTOM}" for x in range(-40, 760, 150))
    return k.group(
        room.band(660, 790, k.tint(colour, 0.6), 3),
        k.stroke(joints, k.tint(colour, 0.3), 3),
        room.band(772, 790, k.tint(colour, 0.8), 3),
        room.band(790, 966, colour, 3),
        (k.box(x, 936, 84, 12, 6, k.tint(colour, 0.4), 0) for x in range(-10, room.RIGHT, 144)),
        room.band(966, 984, k.tint(colour, 0.8), 3),
        room.band(984, room.BOTTOM + 9, k.tint(colour, 0.6), 3),
        k.stroke(near, k.tint(colour, 0.3), 3),
        _planter(170, 1226, flowers),
        _planter(470, 1226, flowers[::-1]),
        _lower_veil(984, 0.3),
        _street_lamp(14, 1290),
        _street_lamp(626, 1290),
    )


def _lower_veil(top, opacity):
    return k.group(room.band(top, room.BOTTOM, k.WHITE), opacity=opacity)


def _flat_window(x, y, curtain):
    """An arched window of the floor below the roof, with a box of flowers on its sill."""
    glass = f"M{x - 44} {y + 130}V{y + 46}A44 44 0 0 1 {x + 44} {y + 46}V{y + 130}Z"
    drapes = k.mirrored(
        k.path(f"M{x - 44} {y + 20}Q{x - 14} {y + 60} {x - 36} {y + 130}H{x - 44}Z", curtain, 0), x
    )
    flowers = (
        k.circle(x + u, y + 128 - v, 9, colour, 2.5, outdoors.SOFT_INK)
        for u, v, colour in (
            (-40, 6, k.PINK),
            (-18, 12, k.YELLOW),
            (6, 8, k.WHITE),
            (30, 12, k.PINK),
            (46, 4, k.YELLOW),
        )
    )
    leaves = (k.ellipse(x + u, y + 132, 12, 7, "#9fe39a", 0) for u in (-30, 0, 30))
    return k.group(
        outdoors.soft(k.box, x - 56, y + 36, 112, 110, 10, k.tint("#c47a78", 0.35), line=0),
        k.shaded(outdoors.soft(k.path, glass, "#d5efff"), drapes, depth=(8, 0)),
        k.stroke(f"M{x} {y + 4}V{y + 130}M{x - 44} {y + 74}H{x + 44}", k.WHITE, 6),
        outdoors.soft(k.path, glass, line=4),
        leaves,
        flowers,
        k.shaded(outdoors.soft(k.box, x - 58, y + 128, 116, 28, 8, k.ORANGE), depth=(0, 8)),
    )


def _flats():
    """The floors under the roof on which the heroes stand."""
    rows = (
        (830, (k.PINK, k.YELLOW, k.PURPLE, k.MINT)),
        (1090, (k.MINT, k.PINK, k.YELLOW, k.PURPLE)),
    )
    return k.group(
        _bricks(780, room.BOTTOM, "#c47a78"),
        (
            _flat_window(x, y, k.tint(curtain, 0.3))
            for y, curtains in rows
            for x, curtain in zip((20, 220, 420, 620), curtains)
        ),
        room.band(1040, 1060, k.tint("#c47a78", 0.5), 3),
        _lower_veil(786, 0.2),
    )


def rooftop():
    return k.group(
        outdoors.sky(GROUND, ("#7fcdfb", "#d9f3ff", "#fff0d9")),
        outdoors.sun(520, 170),
        _skyline(("#b9b4f0", "#f7c1cf", "#a9d6f2")),
        place(_statue(), 96, 450, 1.15),
        room.veil(k.WHITE, 0.15),
        room.band(670, 780, "#e6dcef", k.LINE),
        _flats(),
        room.band(760, 786, k.CREAM, k.LINE),
    )


def park():
    wood = (
        k.limb("M620 720V200", 64, "#d9b08c"),
        k.limb("M610 420Q560 354 420 354", 22, "#d9b08c"),
    )
    return k.group(
        outdoors.sky(600),
        _skyline(("#c9d6f7", "#f7d9e1"), 90),
        outdoors.meadow(640, "#9fdc8e"),
        k.shaded(outdoors.soft(k.union, *wood)),
        outdoors.tree(620, 380, 2.9),
        outdoors.bush(600, 756, 2),
        outdoors.bush(30, 670, 1.6),
        (outdoors.flower(x, y, k.WHITE) for x, y in ((24, 720), (226, 690), (510, 730))),
        _lawn(),
    )


def _duck(x, y):
    """A rubber-yellow duck that swims on (x, y), facing right."""
    body = "M-30 0Q-36 -26 -8 -22Q-8 -50 12 -50Q32 -50 28 -26Q46 -26 36 2Q0 16 -30 0Z"
    return k.place(
        k.group(
            k.shaded(k.path(body, k.YELLOW, 3), shine="M-22 -8Q-20 -16 -10 -16"),
            k.path("M27 -42L44 -37L27 -31Z", k.ORANGE, 2.5),
            k.circle(17, -38, 3.5, k.INK, 0),
            k.stroke("M-18 -8Q-2 0 14 -10", k.shade(k.YELLOW, 0.25), 3),
        ),
        x,
        y,
    )


def _lawn():
    """The near part of the park: a path that winds up to the grass, a pond and beds of flowers."""
    path = "M150 1240C170 1100 300 1040 300 960S380 820 340 760H420C470 830 390 900 400 970S300 1110 330 1240Z"
    pond = k.ellipse(0, 0, 128, 50, "#bfe9fb", 3, outdoors.SOFT_INK)
    ripples = k.stroke("M-90 -8q16 -7 32 0M36 16q16 -7 32 0M-40 28q12 -5 24 0", k.WHITE, 3)
    beds = (
        outdoors.flower(x, y, colour)
        for x, y, colour in (
            (500, 840, k.tint(k.PINK)),
            (560, 880, k.YELLOW),
            (610, 830, k.WHITE),
            (20, 860, k.YELLOW),
            (70, 820, k.tint(k.PURPLE)),
            (500, 1150, k.WHITE),
            (560, 1120, k.tint(k.PINK)),
            (610, 1170, k.YELLOW),
        )
    )
    return k.group(
        outdoors.soft(k.path, path, "#f6e7c8"),
        k.stroke("M320 1200C330 1110 360 1060 360 990", "#ead5ad", 5),
        k.place([pond, ripples], 140, 1010),
        k.place(_duck(0, 0), 146, 1008, 1.2),
        outdoors.bush(600, 1010, 1.4),
        outdoors.bush(10, 1180, 1.6),
        beds,
        _lower_veil(760, 0.12),
    )


def avenue():
    return k.group(
        outdoors.sky(GROUND, ("#b5b0f5", "#ffe0ea")),
        _skyline(("#f7c9a8", "#c3b8f2", "#a9e0dc"), -60),
        room.veil(k.WHITE, 0.35),
        _street("#8d86b3"),
    )


def alley():
    x, y, width, height = SECRET_DOOR
    stars = (
        k.sparkle(u, v, 11, _LIT)
        for u, v in ((60, 40), (300, -80), (420, 60), (560, -160), (120, -190))
    )
    lamp = k.circle(60, 230, 130, k.radial((0, _LIT, 0.8), (1, _LIT, 0)), 0) + k.limb(
        "M60 690V250", 12, "#6b5a78"
    )
    lamp += k.polygon([(30, 196), (90, 196), (78, 260), (42, 260)], _LIT, rounding=6) + k.path(
        "M22 198L60 166L98 198Z", "#6b5a78"
    )
    return k.group(
        room.band(room.TOP, 300, k.linear("#3f3f8f", "#8a76cc")),
        stars,
        k.circle(170, 60, 46, _LIT, 0),
        _skyline(("#6f68b8", "#7d6fc2"), -210),
        _bricks(200, 670, "#a587c4"),
        room.band(186, 208, "#cdbbe6", 3),
        _street("#5f5a94"),
        k.box(x, y, width, height - 28, 8, k.linear(k.WHITE, _LIT)),
        lamp,
        place(room.table(250, 70, k.MINT), 170, 730),
    )


def secret_door():
    """A piece of the wall, given away by a small tooth."""
    x, y, width, height = SECRET_DOOR
    leaf = k.box(x, y, width, height - 28, 8, "#a587c4", 3)
    return k.shaded(
        leaf,
        _bricks(200, 670, "#a587c4"),
        k.tooth(x + width / 2, y + 110, 64, _LIT, 3),
        depth=(0, 0),
    )


def hospital():
    screens = (
        place(
            decor.poster(k.tint(colour, 0.6), place(signs.sign(level), scale=1.3)),
            110 + 140 * level,
            190,
            0.8,
        )
        for level, colour in enumerate(signs.COLOURS)
    )
    return k.group(
        room.room(
            "#c9f1ec",
            k.star(0, 0, 11, k.WHITE, 0),
            660,
            room.tiles(660, "#d9d0f7"),
            k.tint(k.PURPLE, 0.3),
        ),
        place(decor.bunting(), room.LEFT, -240),
        (room.pendant(x, 30, k.PINK) for x in (140, 500)),
        screens,
        place(room.palm(), 10, 700),
        room.rug(room.MIDDLE, 850, 350, k.YELLOW),
        place(room.drawers(k.MINT), 590, 1116),
        place(decor.teddy(), 470, 1190, 0.9),
        place(toys.blocks(), 60, 1050),
        place(toys.beach_ball(), 110, 1180, 0.9),
        place(toys.train(), 340, 1120),
        place(toys.stacking_rings(), 560, 1190, 0.8),
        room.veil(k.WHITE, 0.28),
        place(room.dentist_chair(k.BLUE), 320, 800, 0.96),
    )


def kitten():
    """Sitting on the origin."""
    fur = "#ffb866"
    face = k.eye(13, -62, 7.5, k.GREEN, line=2) + k.stroke("M24 -50h16M24 -45l14 5", width=1.6)
    return k.group(
        k.limb("M18 -8Q52 -8 46 -44", 10, fur, 3),
        k.shaded(k.ellipse(0, -22, 24, 24, fur, 3), k.ellipse(0, -18, 12, 16, k.CREAM, 0)),
        k.mirrored(k.path("M8 -80L30 -96L31 -64Z", fur, 3) + k.ellipse(11, -3, 10, 6, k.CREAM, 3)),
        k.shaded(
            k.ellipse(0, -60, 32, 26, fur, 3), k.stroke("M-7 -86v9M0 -86v12M7 -86v9", k.ORANGE, 3)
        ),
        k.mirrored(face + k.stroke("M0 -50q3 7 8 2", width=2)),
        k.ellipse(0, -52, 3.5, 2.5, k.PINK, 0),
    )
