"""The game's mascot, a cheerful tooth about 280 across, in parts that a rig can move."""

from art import kit as k

LINE = 5
BRUSH_SHOULDER = (-112, 14)
WAVE_SHOULDER = (112, 14)
EYES = (0, -34)
FEET = (0, 160)


def body():
    paste = k.path(
        "M-52 -112C-72 -134 -48 -160 -16 -160C6 -160 20 -166 24 -186"
        "C52 -174 58 -150 48 -138C70 -128 62 -102 36 -102C10 -96 -36 -96 -52 -112Z",
        k.MINT,
        LINE,
    )
    stripes = k.stroke("M-56 -120C-30 -146 26 -126 36 -180", k.WHITE, 11) + k.stroke(
        "M-30 -104C0 -116 30 -112 54 -140", k.PINK, 10
    )
    shoe = k.shaded(
        k.path("M38 158C34 132 48 120 66 124C84 118 122 132 122 158Z", k.PINK, LINE),
        k.stroke("M78 132l-6 9M92 135l-6 9", k.WHITE),
    )
    return k.group(
        k.tooth(0, 0, 280, line=LINE),
        k.mirrored(shoe + k.box(34, 152, 92, 14, 7, k.WHITE, LINE)),
        k.shaded(paste, stripes),
        k.mirrored(k.cheek(84, 8, 22)),
    )


def eyes(mood="open"):
    if mood == "open":
        return k.group(k.eye(x, EYES[1], 27, "#3fa6a0", line=LINE) for x in (-48, 48))
    return k.mirrored(k.closed_eye(48, EYES[1], 23, mood == "laughing", LINE))


def smile(kind="grin"):
    return k.mouth(0, 18, 72 if kind == "grin" else 40, kind, LINE)


def _white(*parts):
    return k.shaded(k.union(*parts, line=LINE), depth=(3, 4))


def toothbrush():
    """Upright, gripped at the origin."""
    bristles = k.shaded(
        k.box(4, -176, 40, 66, 9, k.WHITE, LINE),
        k.stroke("M8 -160H46M8 -143H46M8 -126H46", k.BLUE, 6),
    )
    handle = k.path(
        "M-10 -172Q-10 -184 0 -184T10 -172V-104Q6 -80 13 -50Q17 0 14 52Q13 68 0 68T-14 52"
        "Q-17 0 -13 -50Q-6 -80 -10 -104Z",
        k.ORANGE,
        LINE,
    )
    return bristles + k.shaded(handle, depth=(6, 0), shine="M-5 -56V-32", shine_width=5)


def brush_arm():
    """Three fingers curl round the handle, and the thumb lies over them."""
    fingers = (k.box(-22, y, 32, 15, 7.5, k.WHITE, 4) for y in (9, -4, -17))
    thumb = k.limb("M14 -14Q8 -25 -4 -25", 10, k.WHITE, 4)
    arm = _white(k.limb("M-112 14Q-146 30 -168 2", 22, k.WHITE), k.circle(-174, -4, 21, k.WHITE))
    return arm + k.place([toothbrush(), thumb, fingers], -184, -2, turn=-10)


def waving_arm():
    palm = (180, -46)
    fingers = (
        k.limb("M{} {}L{} {}".format(*palm, *k.polar(reach, angle, *palm)), 13, k.WHITE)
        for angle, reach in ((-66, 29), (-12, 37), (20, 39), (52, 35))
    )
    arm = k.limb("M112 14Q166 12 178 -36", 22, k.WHITE)
    return _white(arm, k.circle(*palm, 21, k.WHITE), *fingers)


def whole(mood="open", mouth="grin"):
    return k.group(brush_arm(), waving_arm(), body(), eyes(mood), smile(mouth))


def armless(mood="open", mouth="grin"):
    return k.group(body(), eyes(mood), smile(mouth))
