"""Walls, floors and large furniture, drawn in the design box with y down. Things stand on (0, 0)."""

from art import kit as k
from art.clinic.decor import LINE, WOOD

SCREEN = LEFT, TOP, WIDTH, HEIGHT = (-40, -270, 720, 1500)
RIGHT, BOTTOM = LEFT + WIDTH, TOP + HEIGHT
MIDDLE = 320


def band(top, bottom, fill, line=0, width=WIDTH):
    """A strip from side to side."""
    return k.box(LEFT - 10, top, width + 20, bottom - top, 0, fill, line)


def veil(colour, opacity=0.22, width=WIDTH):
    """Laid over scenery, to keep it paler than what matters."""
    return k.group(band(TOP, BOTTOM, colour, width=width), opacity=opacity)


def pattern(motif, top, bottom, width=WIDTH, step=90):
    return k.group(
        k.place(motif, x + row % 2 * step / 2, y)
        for row, y in enumerate(range(top, bottom, step))
        for x in range(LEFT, LEFT + width + 1, step)
    )


def boards(top, colour=WOOD, width=WIDTH):
    """A wooden floor whose boards widen towards us."""
    seams, y, depth, row = "", top, 36, 0
    while y < BOTTOM:
        seams += f"M{LEFT} {y}h{width}"
        joints = range(LEFT + 50 + row % 3 * 80, LEFT + width, 240)
        seams += "".join(f"M{x} {y}v{depth}" for x in joints)
        y, depth, row = y + depth, depth + 5, row + 1
    return band(top, BOTTOM, colour, width=width) + k.stroke(seams, k.shade(colour, 0.12), 3)


def tiles(top, colour, width=WIDTH):
    squares = (
        k.box(LEFT + 90 * column, y, 90, 60, 0, k.tint(colour, 0.6), 0)
        for row, y in enumerate(range(top, BOTTOM, 60))
        for column in range(row % 2, width // 90 + 1, 2)
    )
    return k.group(band(top, BOTTOM, colour, width=width), squares)


def room(wall, motif, floor_top, floor, panelling=None, width=WIDTH):
    """Papered walls down to a skirting board; `floor` is a drawing."""
    rail = floor_top - 130
    grooves = "".join(f"M{x} {rail}V{floor_top}" for x in range(LEFT, LEFT + width, 45))
    return k.group(
        band(TOP, floor_top, wall, width=width),
        k.group(pattern(motif, TOP + 30, floor_top, width), opacity=0.55),
        panelling
        and [
            band(rail, floor_top, panelling, width=width),
            k.stroke(grooves, k.shade(panelling, 0.1), 3),
            band(rail - 12, rail, k.WHITE, 3, width),
        ],
        floor,
        band(floor_top - 20, floor_top, k.WHITE, 3, width),
    )


def rug(x, y, radius, colour, depth=0.3):
    rings = ((1, colour), (0.86, k.tint(colour, 0.55)), (0.74, k.tint(colour, 0.2)))
    return k.group(
        k.ellipse(x, y, radius * size, radius * size * depth, fill, 3 if size == 1 else 0)
        for size, fill in rings
    )


def pendant(x, bottom, colour):
    """A lamp that hangs from the ceiling."""
    glow = k.radial((0, "#fffbe0", 0.9), (1, "#fffbe0", 0))
    shade = k.path(f"M{x - 52} {bottom}a52 54 0 0 1 104 0Z", colour, LINE)
    return k.group(
        k.circle(x, bottom + 10, 110, glow, 0),
        k.stroke(f"M{x} {bottom - 50}v{-HEIGHT}"),
        k.circle(x, bottom + 2, 17, "#fff6c2", 3),
        k.shaded(shade, shine=f"M{x - 36} {bottom - 18}q6 -18 22 -24"),
    )


def sofa(colour):
    """Around the origin: 256 wide, with its cushion's top at y = 40 and its feet at 118."""
    tufts = (k.circle(x, -28, 4, k.shade(colour, 0.25), 0) for x in (-62, 0, 62))
    back = k.path("M-108 50V-36Q-108 -76 -64 -78Q0 -88 64 -78Q108 -76 108 -36V50Z", colour)
    arm = k.shaded(k.box(88, -2, 40, 100, 20, colour), shine="M99 22Q99 10 108 9", shine_width=5)
    return k.group(
        k.ellipse(0, 114, 132, 12, k.INK, 0, opacity=0.14),
        k.mirrored(k.polygon([(80, 92), (104, 92), (100, 118), (86, 118)], WOOD, rounding=4)),
        k.shaded(back, tufts, shine="M-92 -34Q-92 -60 -64 -63", depth=(8, 26)),
        k.box(-106, 62, 212, 40, 14, k.shade(colour)),
        k.shaded(k.box(-96, 34, 192, 44, 18, k.tint(colour, 0.35)), depth=(0, 12)),
        k.mirrored(arm),
    )


def table(width, height, colour=WOOD):
    leg = k.box(width / 2 - 38, -height, 20, height, 6, k.shade(colour), LINE)
    top = k.box(-width / 2, -height - 10, width, 24, 10, colour, LINE)
    return k.ground_shadow(0, 0, width / 2, 0.1) + k.mirrored(leg) + k.shaded(top)


def drawers(colour, width=130, count=2):
    height = 52 * count + 22
    fronts = (
        k.box(12 - width / 2, y, width - 24, 44, 8, k.tint(colour, 0.5), 3)
        + k.circle(0, y + 22, 6, k.WHITE, 3)
        for y in range(14 - height, -40, 52)
    )
    return k.group(
        k.box(-width / 2, -height, width, height, 8, colour, LINE),
        fronts,
        k.box(-width / 2 - 8, -height - 12, width + 16, 16, 8, k.WHITE, LINE),
    )


def palm(pot=k.ORANGE):
    leaf = k.shaded(
        k.path("M0 -50C-34 -90 -26 -150 0 -180C26 -150 34 -90 0 -50Z", k.GREEN, LINE),
        k.stroke("M0 -56V-156", k.shade(k.GREEN, 0.3), 3),
    )
    fan = ((-52, 0.7), (52, 0.7), (-25, 0.9), (25, 0.9), (0, 1))
    body = k.polygon([(-36, -56), (36, -56), (26, 0), (-26, 0)], pot, LINE, rounding=8)
    return k.group(
        k.ground_shadow(0, 0, 44),
        (k.place(leaf, scale=size, turn=turn, about=(0, -50)) for turn, size in fan),
        k.shaded(body, depth=(9, 0)),
        k.box(-42, -66, 84, 18, 7, k.tint(pot, 0.25), LINE),
    )


def dentist_chair(colour):
    """Seen from the front, with its seat at y = -150."""
    arm = k.limb("M104 -140V-200", 12, k.STEEL) + k.shaded(k.box(84, -220, 56, 28, 14, colour))
    return k.group(
        k.ground_shadow(0, 0, 130),
        k.box(-24, -120, 48, 110, 6, k.STEEL),
        k.shaded(k.box(-96, -26, 192, 28, 14, k.WHITE)),
        k.shaded(k.box(-70, -490, 140, 90, 40, colour)),
        k.shaded(
            k.box(-96, -410, 192, 270, 60, colour),
            k.box(-66, -380, 132, 230, 44, k.tint(colour, 0.3), 0),
        ),
        k.mirrored(arm),
        k.shaded(k.box(-112, -166, 224, 66, 28, k.tint(colour, 0.2)), depth=(0, 16)),
    )
