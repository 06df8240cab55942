"""A head about 130 wide, centred on the origin, in layers that a rig can move and swap.

From back to front: `back_hair`, `face`, `eyes` (or `lids`), `tears`, `mouth`, `brows`, `front_hair`.
"""

from art import kit as k
from art.children.hair import back_hair, front_hair

MOODS = ("calm", "happy", "sad", "crying", "angry", "ouch", "asleep")
TOP = -80
CHIN = 60
EYE = (24, 8)

_EYE_RADIUS = 13
_FINE = 3
_MOUTH_Y = 39
_FACE = "M0 -58C36 -58 58 -36 58 -4C58 4 60 12 60 20C60 46 32 60 0 60C-32 60 -60 46 -60 20C-60 12 -58 4 -58 -4C-58 -36 -36 -58 0 -58Z"

# How far each mood lifts the brows, and raises their inner ends.
_BROWS = {
    "calm": (0, 0),
    "happy": (2, 0),
    "sad": (0, 3),
    "crying": (-2, 4),
    "angry": (-6, -4.5),
    "ouch": (-2, 3.5),
    "asleep": (-3, 0.5),
}
_MOUTHS = {
    "calm": (24, "smile"),
    "happy": (30, "grin"),
    "sad": (19, "frown"),
    "crying": (28, "cry"),
    "angry": (23, "frown"),
    "asleep": (15, "oh"),
}


def head(child, mood="calm", look=(0, 0)):
    """All the layers together."""
    return k.group(
        back_hair(child),
        face(child),
        eyes(child, mood, look),
        mood == "crying" and tears(),
        mouth(mood),
        brows(child, mood),
        front_hair(child),
    )


def face(child, line=k.LINE):
    """Ears, skin, cheeks and nose."""
    ear = k.ellipse(59, 14, 10, 12, child.skin, line) + k.stroke(
        "M62 9Q66 14 62 19", child.crease, 2
    )
    freckles = child.has_freckles and [
        k.circle(x, y, 1.2, child.crease, 0) for x, y in ((33, 27), (39, 30), (43, 25))
    ]
    skin = k.shaded(
        k.path(_FACE, child.skin, line),
        k.mirrored(k.group(k.cheek(40, 29, 11), freckles)),
        depth=(3, 5),
        dark=child.skin_shade,
    )
    return k.mirrored(ear) + skin + k.stroke("M-4 25Q0 29 4 25", child.crease, 2.6)


def eyes(child, mood="calm", look=(0, 0)):
    """Both eyes; `look` runs from -1 to 1 each way. Some moods shut them."""
    x, y = EYE
    if mood == "asleep":
        return lids(child)
    if mood == "crying":
        return k.mirrored(k.stroke(f"M{x - 11} {y + 1}q11 -7 23 4", k.INK, k.LINE))
    if mood == "ouch":
        return k.mirrored(k.stroke(f"M{x + 10} {y - 7}l-20 8l21 5", k.INK, k.LINE))
    lashes = child.is_girl and k.stroke(f"M{x + 11} {y - 8}l5 -4M{x + 13} {y - 3}l5 -2", k.INK, 2.4)
    return k.group(
        (_eye(child, side, look) for side in (-1, 1)),
        k.mirrored(lashes),
        mood == "angry" and k.mirrored(_scowl(child)),
    )


def lids(child, happy=False):
    """Shut eyes, shown in place of `eyes`: a blink, or with `happy` a laugh."""
    x, y = EYE
    corner = y + (3 if happy else -1)
    lashes = child.is_girl and k.stroke(f"M{x + 11} {corner}l6 -1", k.INK, 2.4)
    return k.mirrored(k.group(k.closed_eye(x, y + 1, 11, happy, 3.2), lashes))


def brows(child, mood="calm"):
    lift, worry = _BROWS[mood]
    return k.mirrored(k.brow(EYE[0], EYE[1] - 21 - lift, 19, worry, child.brow_colour, 3.6))


def mouth(mood="calm"):
    if mood == "ouch":
        clenched = k.box(-15, _MOUTH_Y - 5, 30, 13, 6, k.WHITE, _FINE)
        return clenched + k.stroke(f"M-5 {_MOUTH_Y - 5}v13M5 {_MOUTH_Y - 5}v13", k.INK, 1.6)
    width, kind = _MOUTHS[mood]
    return k.mouth(0, _MOUTH_Y + (0 if kind in ("smile", "grin") else 3), width, kind, _FINE)


def tears():
    return k.mirrored(k.tear(39, 25, 5, line=2))


def iris(child, x, y, radius):
    """The coloured part of an eye, with its pupil and glints."""
    ring = k.linear(k.shade(child.iris, 0.4), child.iris, k.tint(child.iris, 0.25))
    return k.group(
        k.circle(x, y, radius, ring, 0),
        k.circle(x, y, radius * 0.62, k.PUPIL, 0),
        k.circle(x - radius * 0.32, y - radius * 0.36, radius * 0.3, k.WHITE, 0),
        k.circle(x + radius * 0.38, y + radius * 0.36, radius * 0.14, k.WHITE, 0),
    )


def _eye(child, side, look):
    x, y = side * EYE[0], EYE[1]
    white = k.ellipse(x, y, _EYE_RADIUS, _EYE_RADIUS + 1, k.WHITE, 2.4)
    ball = iris(child, x - side + look[0] * 3.5, y + look[1] * 3.5, 10)
    lash_line = k.stroke(
        f"M{x - 12.5} {y - 4}C{x - 9} {y - 17} {x + 9} {y - 17} {x + 12.5} {y - 4}", width=3.6
    )
    return white.silhouette() + k.clip(white, ball) + white.in_front + lash_line


def _scowl(child):
    x, y = EYE
    lid = k.path(f"M{x - 15} {y - 4}l30 -9v-5h-30Z", child.skin, 0)
    return lid + k.stroke(f"M{x - 12} {y - 5}l22 -6.5", k.INK, _FINE)
