"""The tray, the pointing arrow, and the loose teeth and glue of the treatments."""

from art import kit as k
from art.baker import Picture
from art.kit.props import TOOTH

PAN_SIZE = (720, 282)
TOOTH_COLOURS = (k.WHITE, "#ff9fb8", "#ffae85", "#ffdd80", "#a5eaa2", "#8ad9fb", "#ccb1fb")


def _liner_print(x, y, variant):
    """One repeat of the little pictures printed on the paper that lines the tray."""
    ink = "#c3dcf4"
    tooth = k.place(k.path(TOOTH, ink, 0), x, y, 0.22, (-12, 10)[variant])
    spots = ((x + 46, y + 30, 5), (x - 40, y + 44, 3.5))
    return k.group(
        tooth,
        (k.circle(u, v, radius, ink, 0) for u, v, radius in spots),
        k.sparkle(x + 52, y - 26, 9, ink),
    )


def _pan():
    """A white tray lined with printed paper, so that it is a cheerful thing even when empty."""
    width, height = PAN_SIZE
    rim = k.box(2, 2, width - 4, height + 60, 56, k.linear(k.WHITE, "#d5e0f0"))
    well = k.box(24, 24, width - 48, height + 60, 38, "#dbe6f6", 0)
    paper = k.box(40, 36, width - 80, height + 60, 26, "#eaf4fd", 2.5, "#b9cde6")
    step = 120
    prints = (
        _liner_print(x + (row % 2) * step / 2, y, (row + column) % 2)
        for row, y in enumerate(range(90, height + 60, 100))
        for column, x in enumerate(range(60, width, step))
    )
    floor = k.shaded(well, depth=(0, -10), dark="#b3c4df")
    return Picture(rim + floor + k.shaded(paper, prints, depth=(0, -6)), (0, 0, width, height))


def happy_tooth(colour, width):
    face = k.group(
        k.mirrored(k.eye(16, -14, 8, k.INK, line=2) + k.cheek(29, 1, 7)),
        k.mouth(0, 3, 20, line=3.5),
    )
    return k.tooth(0, 0, width, colour) + k.place(face, scale=width / 100)


PAN = _pan()
PLATE = k.group(
    k.ellipse(0, 8, 150, 46, k.shade(k.STEEL)),
    k.ellipse(0, 0, 150, 46, k.WHITE),
    k.shaded(k.ellipse(0, 0, 120, 31, k.ENAMEL, 3), depth=(0, -7)),
)
ARROW = k.shaded(
    k.polygon(
        [(-27, -11), (-2, -11), (-2, -27), (29, 0), (-2, 27), (-2, 11), (-27, 11)],
        k.GREEN,
        rounding=5,
    ),
    depth=(0, 6),
    shine="M-20 -4H4V-11",
    shine_width=4,
)
NEW_TOOTH = k.tooth(0, 0, 46, line=3) + k.sparkle(9, -9, 8, k.BLUE)
BLOB_REACHES = (24, 25, 23, 25, 24, 26, 25, 23, 25, 23)
GLUE_BLOB = k.shaded(
    k.path(
        k.smooth(k.polar(reach, step * 36) for step, reach in enumerate(BLOB_REACHES)),
        "#8fe3ff",
        2.5,
        k.shade(k.BLUE, 0.35),
    ),
    k.gloss(0, 0, 19, 3.5, 1),
    depth=(3, 3),
)
