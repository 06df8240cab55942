"""The waiting room, its sofas and the patients' countdown bubble."""

from art import kit as k
from art.baker import Image, Layout, Picture, Sheet, recipe
from art.baker import widgets as w
from art.clinic import decor, signs, toys
from art.clinic import interior as room

SHEET = "WaitingRoomScene/waitingRoom_images.plist"
WALL = "#c9f1ec"
FLOOR_TOP = 430
BUBBLE = (100, 124)
# From the top of the head: clear of the face below, the top bar above and the screen's right edge.
BUBBLE_AT = (96, 40)
BAR = (70, 12)
BAR_Y = 35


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
        k.place(decor.clock(k.ORANGE), room.MIDDLE, 258, 0.6),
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


def _bubble():
    """Around the origin, with its tail towards the child at the lower left."""
    outline = (
        "M-22 -59H22Q47 -59 47 -34V20Q47 45 22 45H-8Q-18 56 -34 59Q-27 52 -27 44"
        "Q-47 41 -47 20V-34Q-47 -59 -22 -59Z"
    )
    track = k.box(
        -BAR[0] / 2 - 1,
        BUBBLE[1] / 2 - BAR_Y - BAR[1] / 2 - 1,
        BAR[0] + 2,
        BAR[1] + 2,
        7,
        k.ENAMEL,
        3,
    )
    return k.path(outline, k.CREAM) + track


@recipe
def sheet():
    bar = k.shaded(
        k.box(0, 0, *BAR, 6, "#5fd35b", 0), shine="M7 4H62", shine_width=2.5, depth=(0, 3)
    )
    frames = {
        "sofa.png": Picture.centred(room.sofa("#8fa2f7"), 272, 256),
        "waiting_bubble.png": Picture.centred(_bubble(), *BUBBLE),
        "waiting_bar.png": Picture(bar, (0, 0, *BAR)),
    }
    for level in range(len(signs.COLOURS)):
        frames[f"operation{level + 1}.png"] = Picture.centred(signs.sign(level), 96, scale=0.875)
    yield Sheet(SHEET, frames)
    middle = BUBBLE[0] / 2
    box = w.image(
        "box",
        "waiting_bubble.png",
        w.image("pic", "operation1.png", at=(middle, 80)),
        w.loading_bar("ProgressBar", "waiting_bar.png", at=(middle, BAR_Y)),
        at=BUBBLE_AT,
    )
    path = "WaitingRoomScene/Reception_ui/Reception_ui.ExportJson"
    yield Layout(path, [SHEET], w.panel("box_abs", box), fill=False)
