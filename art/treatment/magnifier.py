"""The big magnifying glass, in which a crooked, sore molar comes out in nine views.

The lens is centred on the origin of the drawing.
"""

import math

from art import kit as k
from art.baker import Picture, Rig, eased, recipe
from art.kit.props import TOOTH
from art.treatment import mouth_troubles as troubles
from art.treatment.mouth import DEPTHS, GUM, GUM_SHADE, SORE_GUM
from art.treatment.regions import empty_region
from art.treatment.trays import MAGNIFIED_TOP

_ORIGIN = (0, 70)
_LENS = k.circle(0, 0, 262)
_REGION = -2 * MAGNIFIED_TOP
# Opaque, so that no line of the room behind shows through as a faint streak.
_VEIL, _VEIL_OPACITY = "#4a5a9c", 1
_PATTERN = k.tint(_VEIL, 0.2)
_HALO = (284, 470)
"""The glow around the glass, from its rim to where it has faded."""
_TILE = 160
_FIELD = (-360, -660, 720, 1460)
"""What the veil covers on the tallest and widest screens, around the lens."""
_SOCKET = "#ea6f93"
_GUM_LINE = "M-280 30Q-200 62 -120 40Q0 14 120 40Q200 62 280 30"

_MOLAR_AT, _MOLAR_SCALE, _MOLAR_TILT = (4, 4), 1.8, 36
_LIFTED = (9, -9)

# The middle of each tool's region. The tips of the sweeping tools cross it on their way.
_KNIFE = (-105, -14)
_SEPARATOR = (-58, -22)
_SLICER = (2, 6)
_CROWN = (34, -26)
_ROOTS = (-14, 46)
_POLISHER = (-6, 58)
_SEAM = (-6, 92)

_KNIFE_TRAVEL = (210, 61)
_STITCH_STEP = (-11, -27)


def _dotted(d):
    dots = (
        f'<path d="{d}" fill="none" stroke-dasharray="0.1 18" stroke="{{}}" stroke-width="{{}}"/>'
    )
    return dots.format(k.INK, 13) + dots.format(k.WHITE, 8)


def _sweep(middle, dx, dy):
    """The hint for a tool that passes through `middle`, from (dx, dy) before it to as far behind."""
    return _dotted(f"M{middle[0] - dx} {middle[1] - dy}l{2 * dx} {2 * dy}")


def _cut_guide():
    """Where the knife is to be drawn: a dashed line along the cut. The game's own arrow shows the
    way, so the line carries no arrow of its own."""
    (x, y), (dx, dy) = _KNIFE, _KNIFE_TRAVEL
    dashes = (
        f'<path d="M{x} {y}l{dx} {dy}" fill="none" stroke="{{}}" stroke-width="{{}}" '
        'stroke-linecap="round" stroke-dasharray="12 14"/>'
    )
    return dashes.format(k.INK, 13) + dashes.format(k.WHITE, 7)


def _pattern_tile(variant):
    """A square of the pale pattern that papers the veil, which the glass then stands out on."""
    tooth = k.place(k.path(TOOTH, _PATTERN, 0), scale=0.3, turn=(-14, 12)[variant])
    spots = ((-52, 44, 7), (50, -48, 5), (44, 54, 4)) if variant else ((52, 46, 6), (-48, -50, 5))
    return k.group(
        k.place(tooth, *((-30, -24), (26, 20))[variant]),
        (k.circle(x, y, radius, _PATTERN, 0) for x, y, radius in spots),
        k.sparkle(*((38, -30), (-42, 30))[variant], 11, _PATTERN),
    )


def _papered(rig):
    """Covers the field around the lens with tiles of the pattern, and returns their bones."""
    x0, y0, width, height = _FIELD
    half = _TILE / 2
    bones = []
    for row in range(math.ceil(height / _TILE) + 1):
        for column in range(math.ceil(width / _TILE) + 1):
            x, y = x0 + (column + row % 2 / 2) * _TILE, y0 + row * _TILE
            if math.hypot(abs(x) + half, abs(y) + half) < 284 or x - half > x0 + width:
                continue
            tile = k.place(_pattern_tile((row + column) % 2), x, y)
            name = f"pattern_{len(bones) + 1}"
            bones.append(rig.bone(name, (x, y), Picture(tile, (x - half, y - half, _TILE, _TILE))))
    return bones


def _neighbour(side):
    face = k.group(
        (
            k.ellipse(x, -27, 7, 8, k.INK, 0) + k.circle(x - 2, -30, 2.6, k.WHITE, 0)
            for x in (-21, 21)
        ),
        k.mirrored(k.cheek(36, -10, 10)),
        k.mouth(0, -10, 22, line=3.5),
    )
    return k.place(k.tooth(0, 0, 132) + face, side * 190, 22, (1, 1.1), side * 3)


def _jaw():
    """The healthy jaw, which every view but the last partly covers."""
    tongue = k.shaded(
        k.path("M-230 90C-230 -120 -60 -140 0 -104C60 -140 230 -120 230 90Z", "#b23a61", 0),
        k.stroke("M0 -102V-40", "#9a2c52", 6),
        depth=(0, 0),
    )
    upper_teeth = (
        k.place(k.tooth(0, 0, 128, "#f1e6f0"), x, -250 + abs(x) / 9, (1, -1), x / 22)
        for x in (-189, -63, 63, 189)
    )
    gum = k.shaded(
        k.path(f"{_GUM_LINE}V280H-280Z", GUM),
        k.place(k.stroke(_GUM_LINE, k.tint(GUM, 0.35), 14), 0, 12),
        k.mirrored(k.stroke("M150 96Q186 122 222 92", GUM_SHADE, 6)),
        depth=(0, 0),
    )
    lip = k.shaded(
        k.path("M-280 130Q0 290 280 130V290H-280Z", "#f47c8b"), shine="M-70 226Q-10 234 50 229"
    )
    return k.clip(
        _LENS, _LENS.silhouette(DEPTHS), tongue, upper_teeth, map(_neighbour, (-1, 1)), gum, lip
    )


def _glass():
    handle = k.group(
        k.shaded(k.box(-22, 276, 44, 50, 6, k.STEEL), depth=(10, 0)),
        k.shaded(
            k.box(-34, 312, 68, 150, 30, k.ORANGE),
            k.stroke("M-14 396H14M-14 416H14", k.shade(k.ORANGE, 0.35), 5),
            shine="M-18 340V380",
            depth=(12, 0),
        ),
    )
    return k.group(
        k.place(handle, turn=-36),
        k.circle(0, 0, 284, k.GOLD),
        k.circle(-2, -3, 277, k.YELLOW, 0),
        k.gloss(0, 0, 273, 7, 0.8),
        _jaw(),
        k.gloss(0, 0, 238, 14, 0.3),
        _LENS,
    )


def _in_place(drawing):
    return k.place(drawing, *_MOLAR_AT, _MOLAR_SCALE, _MOLAR_TILT)


def _molar_part(region=None):
    """The sore molar, or what of it lies in a region that is given around the unturned tooth."""
    line = k.LINE / _MOLAR_SCALE
    outline = k.path(TOOTH, troubles.ACHING, line)
    whole = k.shaded(
        outline,
        k.place(troubles.rot(), -12, -27, 0.62),
        k.stroke("M14 -44L18 -33L12 -27L19 -18", troubles.DECAY, 1.8),
        shine="M-41 -16Q-43 -30 -35 -37",
        shine_width=4,
    )
    if not region:
        return _in_place(whole)
    part = k.path(region, line=line)
    return _in_place(k.clip(part, whole) + k.clip(outline, part))


CROWN_PIECE = _molar_part("M-60 -9.5L60 9.5V-60H-60Z")
ROOT_PIECES = (_molar_part("M-60 -9.5L0 0V60H-60Z"), _molar_part("M60 9.5L0 0V60H60Z"))


def _swelling(ridge):
    """The puffy gum around the molar. `ridge` draws its top edge, and below it melts into the jaw."""
    edge = f"M-138 44{ridge} 136 43"
    gum = k.path(f"{edge}C150 130 80 190 0 190C-80 190 -152 130 -138 44Z", GUM, 0)
    soreness = k.ellipse(0, 10, 158, 176, k.radial((0.62, SORE_GUM), (1, SORE_GUM, 0)), 0)
    rim = k.stroke(edge, k.tint(SORE_GUM, 0.4), 22)
    return gum + k.clip(gum, soreness, rim) + k.stroke(edge)


def _aching(ridge):
    return _molar_part() + _swelling(ridge) + troubles.ache(14, -16, (-30, 8, 46), 122, 1.9)


def _covered():
    return _aching("C-138 -30 -84 -52 -24 -42C50 -30 134 -26")


def _uncovered():
    (x, y), (dx, dy) = _KNIFE, _KNIFE_TRAVEL
    return _aching(f"C-136 10 -128 {y - 6} {x} {y}l{dx} {dy}Q122 50")


def _opened(*contents):
    """The gum eased apart, so that the whole molar shows in its bed."""
    bed = k.path(
        "M-120 14Q0 -8 120 30C120 180 -130 180 -120 14Z",
        k.linear(_SOCKET, k.shade(_SOCKET, 0.2)),
        3,
    )
    ridge = "C-140 4 -112 -6 -108 26C-104 90 -74 124 -12 124C50 124 88 92 98 44C104 12 130 16"
    return k.group(bed, _swelling(ridge), contents)


def _crumbs():
    spots = ((48, 36, 20), (-56, 36, 70), (22, 78, 130), (-62, 78, 200), (-22, 22, 290))
    chip = k.polygon(
        [(-11, -6), (3, -12), (12, 1), (5, 10), (-8, 8)], troubles.ACHING, 3, rounding=4
    )
    return k.group(k.place(chip, x, y, turn=turn) for x, y, turn in spots)


def _smoothed():
    """All that is left is a small, clean dip in the gum line."""
    dip = "M-84 34C-54 28 -50 60 -36 94C-20 134 34 142 24 96C16 60 -8 22 44 29"
    bed = k.path(f"{dip}Q-14 22 -84 34Z", _SOCKET, 3)
    return k.group(bed, k.stroke(dip), k.sparkle(-8, 62, 15), k.sparkle(6, 86, 8))


def _along_seam(drawing):
    return k.place(drawing, *_SEAM, turn=-22)


def _healed():
    return k.group(
        _along_seam(k.stroke("M0 -46V46", GUM_SHADE, 5)),
        k.heart(0, -42, 34, k.tint(k.PINK, 0.2)),
        k.gloss(-8, -44, 18, 5),
        (
            k.sparkle(x, y, r)
            for x, y, r in ((-72, -66, 20), (70, -84, 15), (84, 92, 18), (-80, 120, 13))
        ),
    )


def _stitches(mark, count=3):
    """The mark at the first `count` places where the needle goes in."""
    return k.group(
        k.place(_along_seam(mark), step * _STITCH_STEP[0], step * _STITCH_STEP[1])
        for step in range(-1, count - 1)
    )


def _views():
    crown, (first, second) = k.place(CROWN_PIECE, *_LIFTED), ROOT_PIECES
    wobble = k.stroke("M-34 -112Q-14 -122 6 -118M116 -50Q128 -34 126 -14", k.WHITE, 6)
    return [
        _covered(),
        _uncovered() + _sweep(_SEPARATOR, 26, 26),
        _opened(_molar_part(), wobble, _sweep(_SLICER, 52, 52)),
        _opened(first, second, _next_out(crown, 78, -104)),
        _opened(second, _next_out(first, -10, -52)),
        _opened(_next_out(second, 44, -16)),
        _opened(_crumbs(), _sweep(_POLISHER, -26, 26)),
        _smoothed(),
        _healed(),
    ]


def _next_out(piece, x, y):
    """A piece that glows, with an arrow at (x, y) to show that it is to be pulled."""
    glow = k.recolour(piece, "#fff06a")
    halo = (k.place(glow, *k.polar(7, angle)) for angle in range(0, 360, 30))
    return k.group(halo, piece, k.place(k.icon("up"), x, y, turn=_MOLAR_TILT))


@recipe
def magnifier():
    rig = Rig("Levels/Level3/magnifier/magnifier.ExportJson", _ORIGIN)
    # Without the veil, the hair and ears around the lens would make it look like the child's face.
    rig.bone(
        "veil",
        (0, 0),
        Picture.centred(_LENS.silhouette(_VEIL), 16),
        scale=110,
        opacity=_VEIL_OPACITY,
    )
    pattern = _papered(rig)
    inner, outer = _HALO
    # Drawn large enough that its texels, enlarged, do not show as a grid in the soft light.
    glow_radius = 96
    light = k.radial((inner / outer, k.tint(_VEIL, 0.45)), (1, _VEIL, 0))
    glow = k.circle(0, 0, glow_radius, light, 0)
    rig.bone("halo", (0, 0), Picture.centred(glow, 2 * glow_radius), scale=outer / glow_radius)
    pattern.append("halo")
    glass = rig.bone("glass", (0, 0), _glass())
    nothing = empty_region(0, 0, 2)

    def add(name, *displays, show=0):
        rig.bone(name, (0, 0), *displays, parent=glass, show=show)

    # The game turns these dots on a step early; the swelling in front hides them until it has gone.
    add("needle_tips", nothing, _stitches(k.mirrored(k.circle(46, 0, 5.5, k.WHITE, 2.5))))
    add("magnifier_view", *_views())
    add("knife_tips", nothing, _cut_guide(), show=1)
    # The game leaves these on over several steps, so the views carry those hints themselves.
    for number in (1, 2, 3):
        add(f"cut_tips_{number}", nothing, nothing)
    thread = k.limb("M-44 0Q0 -12 44 0", 6, k.PURPLE, 2.5)
    add("needle", nothing, *(_stitches(thread, count) for count in (1, 2, 3)))
    regions = {
        "knife": _KNIFE,
        "separator": _SEPARATOR,
        "slicer1": _SLICER,
        "jaw1": _CROWN,
        "jaw2": _ROOTS,
        "slicer2": _POLISHER,
        "needle": _SEAM,
    }
    for tool, middle in regions.items():
        rig.bone(f"{tool}_rect", middle, empty_region(*middle, _REGION))

    rig.movement("Animation1", 1).scale(glass, 1)
    appear = rig.movement("appear", 0.5).fade("veil", {0: 0, 0.3: _VEIL_OPACITY})
    appear.fade(pattern, {0: 0, 0.3: 1})
    appear.scale(glass, {0: 0.2, 0.5: eased(1, "backOut")})
    yield rig
