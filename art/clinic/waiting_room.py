"""The waiting room, its sofas and the patients' countdown bubble."""

from art import kit as k
from art.baker import Image, Layout, Picture, Sheet, recipe
from art.baker import widgets as w
from art.clinic import decor, signs, toys
from art.clinic import interior as room

SHEET = "WaitingRoomScene/waitingRoom_images.plist"
WALL = "#c9f1ec"
FLOOR_TOP = 430
BUBBLE = (88, 128)
"""The bubble's body, outline included."""
TAIL = 18
"""How far its tail reaches out on the left, towards the child."""
# Beside the head rather than over it, since the shoes of a child in the row behind come down to
# just above this child's head; clear of the face, and of the screen's right edge.
BUBBLE_AT = (112, -44)
"""The middle of the body, from the top of the head, y up."""
ICON_Y = -20
"""The middle of the treatment's sign, from the bubble's middle, y down."""
BAR = (44, 16)
BAR_LEFT, BAR_Y = -8, 38
"""The left end and the middle of the bar of time left: beside the clock, under the sign."""


def _name_board():
    return k.group(
        k.mirrored(k.stroke("M120 -40V-200", width=3)),
        k.panel(-190, -52, 380, 112, k.PINK, k.CREAM, 36, 10),
        k.place(decor.happy_tooth(), -130, 0, 0.62),
        k.text("Vexal Dental", 32, -2, 46, k.shade(k.BLUE, 0.35)),
    )


def _wall():
    return k.group(
        k.place(decor.bunting(), room.LEFT, -290),
        k.place(_name_board(), room.MIDDLE, -76),
        (room.pendant(x, -60, k.YELLOW) for x in (50, 590)),
        k.place(decor.sunny_window(k.YELLOW), 150, 220, (1.05, 0.8)),
        k.place(decor.rainbow_window(k.YELLOW), 490, 220, (1.05, 0.8)),
        k.place(decor.clock(k.ORANGE), room.MIDDLE, 160, 0.6),
        k.place(room.palm(k.PINK), room.MIDDLE, 456, 0.72),
        k.mirrored(k.place(room.palm(), -6, 470), room.MIDDLE),
    )


def _play_corner():
    return k.group(
        k.place(room.table(230, 52), room.MIDDLE, 944),
        k.place(decor.books(), 262, 882, 0.7),
        k.place(decor.apple(), 326, 882, 0.7),
        k.place(toys.stacking_rings(), 388, 882, 0.62),
        k.place(toys.blocks(), 84, 930),
        k.place(decor.teddy(), 540, 934, 1.15),
        k.place(toys.beach_ball(), 110, 1120, 0.9),
        room.rug(room.MIDDLE, 1100, 290, k.tint(k.GREEN, 0.2)),
        k.place(toys.train(), 300, 1120, 1.1),
        k.place(toys.rocket(), 540, 1110, 0.9),
    )


@recipe
def background():
    motif = k.sparkle(0, 0, 11)
    drawing = k.group(
        room.room(WALL, motif, FLOOR_TOP, room.boards(FLOOR_TOP, "#fbdcb4"), k.MINT),
        room.rug(room.MIDDLE, 730, 380, "#ffc9d6", 0.3),
        _wall(),
        room.veil(k.WHITE, 0.2),
        _play_corner(),
        room.veil(k.WHITE, 0.16),
    )
    yield Image("WaitingRoomScene/waitingRoom_bg.jpg", Picture(drawing, room.SCREEN))


def _clock(x, y):
    """A stopwatch like the mini-games' own, small enough to sit at the end of the bar."""
    return k.place(
        k.group(
            k.box(-4.5, -19, 9, 7, 2.5, k.PINK, 3),
            k.shaded(k.circle(0, 0, 13, k.BLUE, 3), depth=(2, 3)),
            k.circle(0, 0, 8.5, k.WHITE, 2.5),
            k.stroke("M0 -5.5V0L4 3", k.INK, 2.5),
        ),
        x,
        y,
    )


def _bubble():
    """Around the origin, with its tail towards the child's head on the left."""
    outline = (
        "M-26 -62H26Q42 -62 42 -46V46Q42 62 26 62H-26Q-42 62 -42 46V30"
        "Q-50 33 -60 31Q-51 24 -42 8V-46Q-42 -62 -26 -62Z"
    )
    # The track runs on under the clock, so that the bar seems to come out of it.
    width, height = BAR[0] + 14, BAR[1] + 8
    track = k.box(BAR_LEFT - 10, BAR_Y - height / 2, width, height, height / 2, "#ddd5ef", 3)
    return k.path(outline, k.CREAM) + track + _clock(BAR_LEFT - 15, BAR_Y)


def _bar():
    """A part for each mood: the child turns cross once the green has gone, and cries at the coral."""
    width, height = BAR
    part = width / 3
    pill = k.box(0, 0, width, height, height / 2, line=0)
    parts = (
        k.box(index * part, 0, part, height, 0, colour, 0)
        + k.box(index * part, height - 5, part, 5, 0, k.shade(colour, 0.18), 0)
        for index, colour in enumerate((k.ORANGE, k.YELLOW, "#5fd35b"))
    )
    seams = "".join(f"M{part * index:.1f} 0V{height}" for index in (1, 2))
    return k.clip(
        pill,
        parts,
        k.stroke(seams, k.WHITE, 2, 0.7),
        k.stroke(f"M8 5H{width - 8}", k.WHITE, 3, 0.6),
    )


@recipe
def sheet():
    width, height = BUBBLE
    frames = {
        "sofa.png": Picture.centred(room.sofa("#8fa2f7"), 272, 256),
        "waiting_bubble.png": Picture(
            _bubble(), (-width / 2 - TAIL, -height / 2, width + TAIL, height)
        ),
        "waiting_bar.png": Picture(_bar(), (0, 0, *BAR)),
    }
    for level in range(len(signs.COLOURS)):
        frames[f"operation{level + 1}.png"] = Picture.centred(signs.sign(level), 96, scale=0.875)
    yield Sheet(SHEET, frames)
    middle_x, middle_y = TAIL + width / 2, height / 2
    bar_at = (middle_x + BAR_LEFT + BAR[0] / 2, middle_y - BAR_Y)
    box = w.image(
        "box",
        "waiting_bubble.png",
        w.image("pic", "operation1.png", at=(middle_x, middle_y - ICON_Y)),
        w.loading_bar("ProgressBar", "waiting_bar.png", at=bar_at),
        at=(BUBBLE_AT[0] - TAIL / 2, BUBBLE_AT[1]),
    )
    path = "WaitingRoomScene/Reception_ui/Reception_ui.ExportJson"
    yield Layout(path, [SHEET], w.panel("box_abs", box), fill=False)
