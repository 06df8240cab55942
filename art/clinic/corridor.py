"""The corridor of treatment rooms: two pictures side by side, and the rig of the four doors."""

from art import kit as k
from art.baker import Image, Picture, Rig, recipe
from art.clinic import decor, signs, toys
from art.clinic import interior as room
from art.kit import place

# The first and last doors stand half the widest screen from the ends, so that the map can centre
# them, and a centred door's neighbours keep clear of the widest screen, name plates and all.
HALF = 1200
LENGTH = 2 * HALF
MIDDLE = room.LEFT + HALF
FLOOR_TOP = 720
DOOR_WIDTH, DOOR_HEIGHT = 240, 430
DOOR_PITCH = (LENGTH - room.WIDTH) / 3
SIDE_GAP = 240
DOORS = [MIDDLE + (level - 1.5) * DOOR_PITCH for level in range(4)]
NAMES = ("Cleaning", "Fillings", "Surgery", "Decorating")
OPENING_TIME = 0.7
# The leaves' outlines, standing on the origin: arched, square, gabled and scalloped.
_TOPS = (
    "V-310A120 120 0 0 1 120 -310",
    "V-410q0 -20 20 -20H100q20 0 20 20",
    "V-360L0 -430L120 -360",
    "V-350a48 48 0 0 1 60 -40a66 66 0 0 1 120 0a48 48 0 0 1 60 40",
)
_MOTIFS = (
    k.circle(0, 0, 10, "none", 3.5, k.WHITE),
    k.star(0, 0, 13, k.WHITE, 0),
    k.cloud(0, 0, 32),
    k.heart(0, 0, 11, k.WHITE, 0),
)


def _gaps():
    """Where things stand: between the doors, and as far outside the first and last as fits."""
    between = [(left + right) / 2 for left, right in zip(DOORS, DOORS[1:])]
    return [DOORS[0] - SIDE_GAP, *between, DOORS[-1] + SIDE_GAP]


def _outline(level):
    return f"M{-DOOR_WIDTH / 2} 0{_TOPS[level]}V0Z"


def _doorway(level):
    """The frame, its name plate, and the room that shows when the door is open."""
    colour = signs.COLOURS[level]
    inside = k.shaded(
        k.path(_outline(level), k.tint(colour, 0.75)),
        k.box(-130, -80, 260, 90, 0, k.WHITE, 3),
        room.pendant(10, -310, colour),
        place(room.dentist_chair(colour), 14, -24, 0.46),
        depth=(0, 0),
    )
    frame = k.clip(k.box(-200, -500, 400, 502, fill=k.WHITE), k.limb(_outline(level), 32, k.WHITE))
    plate = k.panel(-126, -548, 252, 88, colour, k.WHITE, 30, 8) + k.text(NAMES[level], 0, -510, 42)
    return k.group(room.rug(0, 60, 140, colour, 0.24), frame, inside, plate)


def _leaf(level):
    colour = signs.COLOURS[level]
    motifs = (place(_MOTIFS[level], x, y) for x, y in ((-52, -96), (0, -72), (52, -96)))
    return k.group(
        k.shaded(k.path(_outline(level), colour), depth=(12, 0)),
        k.box(-88, -132, 176, 100, 16, k.shade(colour, 0.12), 3),
        motifs,
        k.circle(0, -280, 90, k.CREAM),
        place(signs.sign(level), 0, -280, 1.65),
        k.shaded(k.circle(88, -172, 16, k.GOLD), k.gloss(88, -172, 9, 3)),
    )


def _furniture():
    """What stands before the first door, between the others and after the last."""
    bench = place(room.sofa(k.tint(k.PURPLE, 0.2)), 0, 670, 0.7)
    return [
        [place(decor.clock(k.ORANGE), 0, 330), place(room.palm(), 0, 760, 1.2)],
        [place(decor.porthole(), 0, 400, 0.85), bench],
        [
            place(decor.poster("#ffd6e0", decor.happy_tooth()), 0, 360),
            place(room.drawers(k.ORANGE), 0, 750),
            place(decor.beaker(), 0, 612),
        ],
        [place(decor.sunny_window(k.PINK), 0, 400, 0.8), bench, place(decor.teddy(), 0, 706)],
        [place(toys.balloon(k.RED, 230), 0, 700), place(room.palm(k.BLUE), 0, 760, 1.2)],
    ]


def _footsteps(level):
    """A trail of shoe prints in the door's colour, from our side of the floor to its mat."""
    colour = k.tint(signs.COLOURS[level], 0.2)
    shoe_print = k.ellipse(0, -8, 12, 16, colour, 0) + k.ellipse(0, 16, 9, 8, colour, 0)
    steps = (
        place(shoe_print, DOORS[level] + 24 * side, 1200 - 74 * n, 1.5 - 0.08 * n, 8 * side)
        for n, side in ((n, 1 if n % 2 else -1) for n in range(6))
    )
    return k.group(steps)


def _runner():
    """A long striped carpet along the near side of the corridor, under the trails."""
    stripes = "".join(f"M{x} 1024V1080" for x in range(room.LEFT + 30, LENGTH, 60))
    return k.group(
        room.band(1006, 1098, k.tint(k.PURPLE, 0.55), 3, LENGTH),
        k.stroke(stripes, k.tint(k.PURPLE, 0.75), 18),
        room.band(1016, 1020, k.WHITE, 0, LENGTH),
        room.band(1084, 1088, k.WHITE, 0, LENGTH),
    )


def _foreground():
    """Plants and toys on our side of the corridor, seen only on a tall screen."""
    things = (
        place(room.palm(k.PINK), 0, 1230),
        place(room.drawers(k.ORANGE, 150, 1), 0, 1214) + place(toys.football(), 0, 1128),
        place(room.palm(k.BLUE), 0, 1230),
        place(decor.teddy(), 0, 1200, 1.2),
        place(room.palm(k.YELLOW), 0, 1230),
    )
    gaps = _gaps()
    return k.group(place(thing, x) for thing, x in zip(things, gaps))


@recipe
def background():
    floor = room.tiles(FLOOR_TOP, "#d6e6f7", LENGTH)
    gaps = _gaps()
    playthings = (
        toys.blocks(),
        toys.beach_ball(),
        toys.train(),
        toys.stacking_rings(),
        toys.rocket(),
    )
    drawing = k.group(
        room.room("#fff0d2", k.sparkle(0, 0, 12), FLOOR_TOP, floor, k.MINT, LENGTH),
        (place(decor.bunting(), x, -220) for x in range(room.LEFT, LENGTH, room.WIDTH)),
        (room.pendant(x, 180, k.ORANGE) for x in gaps),
        (place(things, x) for things, x in zip(_furniture(), gaps)),
        _runner(),
        (_footsteps(level) for level in range(len(DOORS))),
        (place(toy, x, 920) for toy, x in zip(playthings, gaps)),
        _foreground(),
        room.veil(k.WHITE, 0.24, LENGTH),
    )
    for half in range(2):
        box = (room.LEFT + half * HALF, room.TOP, HALF, room.HEIGHT)
        yield Image(f"LevelScene/levelScene_bg{half + 1}.jpg", Picture(drawing, box))


@recipe
def doors():
    rig = Rig("LevelScene/reception/reception.ExportJson", origin=(MIDDLE, 480))
    for level, x in enumerate(DOORS):
        hinge = (x - DOOR_WIDTH / 2, FLOOR_TOP - DOOR_HEIGHT / 2)
        rig.bone(f"doorway_{level + 1}", hinge, place(_doorway(level), x, FLOOR_TOP))
        door = rig.bone(f"door_{level + 1}", hinge, place(_leaf(level), x, FLOOR_TOP))
        swing = {0: 1, 0.12: (0.96, 1), OPENING_TIME: (0.16, 1.04)}
        rig.movement(f"door{level + 1}", OPENING_TIME).scale(door, swing)
    yield rig
