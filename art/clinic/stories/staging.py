"""What the story pictures share: the child, its aching face, and the close-up of its tooth."""

import math

from art import kit as k
from art.baker import Image, Picture
from art.children.figure import Figure
from art.clinic.interior import SCREEN

LARGE = 1.9
_OUTLINE = 4.8
_CLOSE_UP = 104


def picture(level, model, drawing):
    path = f"WaitingRoomScene/story/Level{level}/model{model}.jpg"
    return Image(path, Picture(k.group(drawing), SCREEN))


def actor(child, pose, x, y, scale=LARGE, outfit=None, between=""):
    """The child with its head at (x, y) before it leans. `between` is in the picture's units."""
    figure = Figure(child, outfit, _OUTLINE / scale)
    between = between and k.place(k.place(between, -x, -y), scale=1 / scale)
    return k.place(figure.draw(pose, between), x, y, scale)


def in_hand(thing, turn=0, scale=1):
    """A thing of the picture's size, made ready for a child's hand."""
    return k.place(thing, scale=scale / LARGE, turn=turn)


def scatter(things, spots):
    """The things in turn, at spots of (x, y, turn)."""
    return k.group(
        k.place(things[n % len(things)], x, y, turn=turn) for n, (x, y, turn) in enumerate(spots)
    )


def open_mouth(outline, *teeth):
    opening = k.path(outline, k.THROAT, 2.4)
    tongue = k.ellipse(0, 57, 14, 8, k.TONGUE, 0)
    return opening.silhouette() + k.clip(opening, tongue, teeth) + opening.in_front


def upper_teeth(fill=k.WHITE, xs=(-18, -9, 0, 9)):
    return k.group(k.box(x, 26, 9, 15, 3, fill, 1.2) for x in xs)


WAIL = "M-20 50C-24 26 24 26 20 50Q19 56 12 55Q0 53 -12 55Q-19 56 -20 50Z"


def pangs(x, y, turn=0, scale=1):
    """Little lightning bolts that fan out to the right of a sore spot."""
    bolt = k.polygon([(30, 2), (52, -11), (52, -3), (76, -6), (48, 12), (48, 3)], k.YELLOW, 3)
    return k.place([k.place(bolt, turn=angle) for angle in (-42, 0, 42)], x, y, scale, turn)


def germ(colour):
    """A cheeky one, around the origin."""
    knobs = (k.limb("M0 0L{} {}".format(*k.polar(24, a)), 7, colour) for a in range(20, 380, 45))
    eye = k.circle(7, -4, 6, k.WHITE, 1.8) + k.circle(6, -3, 2.8, k.INK, 0)
    body = k.union(k.circle(0, 0, 20, colour), *knobs, line=3)
    return k.shaded(body, depth=(3, 4)) + k.mirrored(eye) + k.mouth(0, 8, 15, "grin", 1.8)


def sad_face(mouth="frown"):
    """For a tooth or a toothbrush, around the origin."""
    eye = k.eye(16, -6, 9, k.BLUE, line=2.5) + k.brow(17, -22, 15, 3, line=3) + k.cheek(27, 9, 7)
    return k.mirrored(eye) + k.mouth(0, 15, 18, mouth, 3)


def close_up(x, y, towards, colour, *subject):
    """A round inset whose tail points `towards` the child's mouth."""
    angle = math.degrees(math.atan2(towards[0] - x, y - towards[1]))
    corners = [
        k.polar(_CLOSE_UP, angle - 13),
        k.polar(_CLOSE_UP + 48, angle),
        k.polar(_CLOSE_UP, angle + 13),
    ]
    frame = k.union(k.circle(0, 0, _CLOSE_UP + 8, k.WHITE), k.polygon(corners, k.WHITE, rounding=4))
    inside = k.circle(0, 0, _CLOSE_UP, k.tint(colour, 0.6), 0)
    return k.place([frame, inside, k.clip(inside, subject)], x, y)
