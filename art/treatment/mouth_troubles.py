"""What can be wrong in a mouth. Most take a `Tooth`, and a `variant` that counts from 0."""

from art import kit as k
from art.treatment.instruments import PASTE, PASTE_LINE
from art.treatment.mouth import GUM_SHADE, SORE_GUM, behind_lips

ACHING = "#f3e6c4"
DECAY = "#6e4034"
DECAY_RIM = "#b98049"
BREAK = "#c4d8f0"
"""The fresh face of a clean break in white enamel."""

_FINE = 2.5
_TARTAR = "#d9a756"
_PLAQUE = "#ffe14d"
_STAIN = "#b9773f"
_SALIVA = "#a5e6ff"


def _blob(radii, x=0, y=0, squash=1):
    """The path of a soft lump that has these radii, clockwise from the top."""
    corners = (k.polar(radius, step * 360 / len(radii)) for step, radius in enumerate(radii))
    return k.smooth((x + u, y + v * squash) for u, v in corners)


def _dots(spots, fill, line=0, ink=k.INK):
    return k.group(k.circle(x, y, radius, fill, line, ink) for x, y, radius in spots)


def germ(tooth, variant):
    """A cheeky little monster that sits on a tooth."""
    creature = (_knobbly_germ, _one_eyed_germ)[variant % 2]()
    return tooth.put_upright(k.place(creature, 0, -8 if tooth.is_lower else 10))


def _germ_grin(y):
    grin = k.path(f"M-9 {y}Q0 {y + 3} 9 {y}Q7 {y + 10} 0 {y + 10}Q-7 {y + 10} -9 {y}Z", k.THROAT, 2)
    return grin + k.box(-3, y + 2, 6, 4, 1.5, k.WHITE, 0)


def _knobbly_germ():
    green = "#8fdc4a"
    knobs = (k.circle(*k.polar(23, angle), 5.5, green) for angle in range(20, 380, 40))
    return k.group(
        k.shaded(k.union(k.circle(0, 0, 22, green), *knobs, line=_FINE), depth=(3, 4)),
        (k.eye(x, -5, 7.5, k.PUPIL, (0.5, 0), 2) for x in (-8.5, 8.5)),
        k.mirrored(k.stroke("M4 -13L14 -17", width=_FINE)),
        _germ_grin(6),
    )


def _one_eyed_germ():
    purple = "#b77cf7"
    body = "M-22 0C-22 -28 22 -28 22 0Q23 12 26 20Q20 28 13 21Q7 30 0 22Q-7 30 -13 21Q-20 28 -26 20Q-23 12 -22 0Z"
    return k.group(
        k.mirrored(k.stroke("M8 -18L15 -27", width=3) + k.circle(16, -28, 4.5, k.PINK, 2)),
        k.shaded(
            k.path(body, purple, _FINE),
            _dots([(-16, 8, 2.5), (16, 3, 2)], k.tint(purple)),
            depth=(4, 3),
        ),
        k.eye(0, -6, 10, "#3d8f35", (-0.5, 0), 2),
        _germ_grin(8),
    )


def tartar(tooth, variant):
    """A hard crust at the gum; on some a bit of food has stuck."""
    crust = [(-22, -8), (-19, -22), (-9, -24), (-3, -31), (8, -26), (17, -25), (23, -11)]
    crust += [(20, 3), (12, 3), (8, 13), (-1, 7), (-10, 12), (-13, 3), (-21, 3)]
    lump = k.shaded(
        k.polygon(crust, _TARTAR, _FINE, rounding=3),
        k.stroke("M-13 3L-8 -6L-12 -13M12 3L9 -7L14 -13", k.shade(_TARTAR, 0.45), 2),
        _dots([(-2, -18, 3.5), (-15, -17, 2), (1, -5, 2.2), (8, -19, 1.8)], k.tint(_TARTAR, 0.6)),
        depth=(4, 4),
    )
    return tooth.put(lump, (_leaf(), "", _carrot())[variant % 3])


def _leaf():
    leaf = k.path("M-17 22C-20 0 -2 -8 18 -7C19 14 4 27 -17 22Z", "#6cc24a", _FINE)
    return leaf + k.stroke("M-20 25L9 1M-7 14V5M-2 10L7 12", "#3d8f35", 2.2)


def _carrot():
    rays = "".join("M2 8L{} {}".format(*k.polar(9, angle, 2, 8)) for angle in range(0, 360, 60))
    return k.group(
        k.circle(2, 8, 15, "#ff8636", _FINE),
        k.stroke(rays, "#ffc07a", 2),
        _dots([(2, 8, 4.5)], "#ffc07a"),
    )


def plaque(tooth, _variant):
    """A sticky yellow film that runs down the whole tooth."""
    film = "M-32 -42H32V10Q22 4 19 14Q16 25 10 18Q7 8 2 14Q0 31 -8 26Q-12 22 -12 13Q-16 6 -20 15Q-26 20 -32 10Z"
    return tooth.coat(
        k.path(film, _PLAQUE, 2, "#d6a619"),
        _dots(
            [(-9, -13, 4), (10, -4, 3.2), (5, -20, 2.5), (-5, 6, 2.5)], "#fff6b0", 1.2, "#e3b722"
        ),
    )


def stain(tooth, variant):
    """Blotches of cocoa that have soaked into the enamel."""
    blotches = ((-6, -6, 1.0, 0), (11, 14, 0.72, 120), (-12, 20, 0.42, 200), (14, -14, 0.36, 60))
    blotch = k.path(_blob([17, 14, 18, 16, 13, 18, 15]), k.tint(_STAIN, 0.2), 2.5, _STAIN)
    smear = k.group(
        k.ellipse(0, 4, 34, 40, k.radial((0.5, _STAIN, 0.35), (1, _STAIN, 0)), 0),
        (k.place(blotch, *where) for where in blotches),
    )
    return tooth.coat(k.mirror(smear) if variant % 2 else smear)


def saliva(x, y):
    """A puddle with bubbles on the tongue."""
    puddle = k.path(_blob([30, 33, 42, 43, 34, 38, 31, 40, 44, 34], 0, 6, 0.48), _SALIVA, _FINE)
    bubbles = (
        k.circle(u, v, r, "#e6fbff", 2, "#3b9fd1")
        + k.circle(u - r / 3, v - r / 3, r / 3.5, k.WHITE, 0)
        for u, v, r in ((12, -9, 12), (-7, -5, 8), (27, 1, 6), (-3, -21, 4))
    )
    shiny = k.shaded(puddle, depth=(3, 4), shine="M-32 6Q-27 12 -14 12", shine_width=4)
    return k.place([shiny, bubbles], x, y)


def drool(x, y):
    """A dribble with bubbles that hangs over the lower lip."""
    drip = (
        "M-30 -6C-28 -18 28 -18 30 -6C31 4 18 2 17 10C16 19 7 18 6 10C3 4 0 8 1 18"
        "C4 36 -19 36 -16 18C-13 2 -31 6 -30 -6Z"
    )
    shiny = k.shaded(k.path(drip, _SALIVA, _FINE), depth=(3, 3), shine="M-10 16V23", shine_width=4)
    bubbles = _dots([(12, -11, 8), (-2, -11, 5.5), (-17, -8, 4)], "#e6fbff", 2, "#3b9fd1")
    return k.place(shiny + bubbles, x, y, turn=-x / 5)


def decay(tooth, variant):
    return tooth.coat(k.place(rot(), 0, 4, turn=variant * 70))


def rot():
    """A round hole with a caramel rim, as a cartoon draws one: about 34 across."""
    rim = k.path(_blob([17, 16.5, 17.5, 16.5, 16, 17.5, 16.5, 17]), DECAY_RIM, 0)
    hole = k.path(_blob([12, 11, 12.5, 11.5, 10.5, 12.5, 11.5, 11], 0.5, 1.5), DECAY, 0)
    # Lit from the upper left like everything else, so the shade falls inside the near edge.
    return rim + k.shaded(hole, depth=(-3, -4))


def drilled_hole(tooth):
    hole = k.circle(0, 2, 15, "#7f8fb3", _FINE)
    floor = k.clip(hole, k.circle(2, 7, 13, "#c3d0e8", 0))
    return tooth.put_upright(k.circle(0, 2, 19, k.ENAMEL, 0), hole, floor, hole.in_front)


def filling(tooth):
    paste = k.path(_blob([18, 17, 19, 17, 18, 17, 19, 17], 0, 2), PASTE, _FINE, PASTE_LINE)
    swirl = k.stroke("M-9 5C-10 -9 10 -9 9 3C8 11 -2 10 -1 3", k.WHITE, 3)
    return tooth.put_upright(k.shaded(paste, swirl, depth=(3, 3)), k.sparkle(14, -13, 8, k.YELLOW))


def ache(x, y, angles, distance, scale=1):
    """Little lightning bolts around a point."""
    corners = [(3, -12), (-7, 2), (-1, 2), (-3, 12), (7, -3), (1, -3)]
    bolt = k.polygon(corners, k.YELLOW, 2 / scale**0.5)
    return k.group(k.place(bolt, *k.polar(distance, turn, x, y), scale, turn) for turn in angles)


def sore_molar(tooth, _variant):
    """A cracked, aching tooth in a swollen gum, which covers the healthy one."""
    crack = k.stroke("M-4 26L-13 14L-4 6L-11 -5", DECAY, 3)
    ridge = "M-31 -12C-28 -4 -16 -8 0 -17C16 -8 28 -4 31 -12"
    swelling = k.group(
        k.ellipse(0, -22, 44, 20, k.radial((0.6, SORE_GUM), (1, SORE_GUM, 0)), 0),
        k.path(f"{ridge}C30 -40 -30 -40 -31 -12Z", SORE_GUM, 0),
        k.stroke(ridge, width=3),
        k.stroke("M-24 -16Q-20 -14 -14 -17", k.WHITE, 4, 0.6),
    )
    return k.group(
        tooth.drawing(ACHING, crack, k.place(rot(), 12, 9, 0.6), is_shiny=False),
        behind_lips(tooth.put(swelling)),
        ache(*tooth.centre, [tooth.turn + side * 36 for side in (-1, 0, 1)], 44, 1.15),
    )


def broken_tooth(tooth):
    """The loose part of a tooth that has broken clean across one corner."""
    width, height = tooth.width, tooth.height
    corner = 1 if tooth.x > 0 else -1
    points = [(width / 2 + 4, height * -0.16), (width * 0.1, height * 0.12)]
    points += [(width * -0.22, height / 2 + 4)]
    points = [(corner * x, y) for x, y in points]
    fracture = "M{} {}L{} {}L{} {}".format(*(value for point in points for value in point))
    chip = k.path(f"{fracture}H{corner * (width / 2 + 4)}Z")
    enamel = tooth.enamel(k.WHITE, k.stroke(fracture, BREAK, 15))
    return tooth.put(k.cut(chip, enamel), k.clip(tooth.crown(), k.stroke(fracture)))


def gap(tooth):
    """Where a tooth has come out: a soft bump of gum over the space that a new one goes into."""
    half, edge = tooth.width * 0.4, -tooth.height / 2 + 18
    arc = f"M{-half} {edge}Q0 {edge + 16} {half} {edge}"
    bump = k.path(f"{arc}V{edge - 12}H{-half}Z", GUM_SHADE, 0)
    shine = f"M{-half * 0.45} {edge + 3}Q0 {edge + 8} {half * 0.45} {edge + 3}"
    return tooth.put(bump, k.stroke(arc, width=3), k.stroke(shine, k.WHITE, 3, 0.5))
