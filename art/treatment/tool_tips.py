"""The card that pops up at the upper left while a tool is held."""

from art import kit as k
from art.baker import Rig, recipe
from art.treatment.sheets import icon
from art.treatment.supplies import ARROW, happy_tooth
from art.treatment.trays import CLEANING, MAGNIFIED

CARD_AT = (-250, -296)
"""From the middle of the design box: under the top buttons and well above the mouth."""
CARD_SIZE = 124
POP_TIME, SHRINK_TIME = 0.3, 0.18


def _corner_mark(mark):
    return k.place(mark, 50, 52)


WAITING = _corner_mark(
    k.circle(0, 0, 21, k.WHITE) + k.group(k.circle(x, 0, 3.2, k.PURPLE, 0) for x in (-9, 0, 9))
)
DONE = _corner_mark(k.circle(0, 0, 23, k.GREEN) + k.icon("done", scale=0.66))


def _step(number, colour):
    """A backdrop in the step's colour, over as many beads as its number."""
    beads = (
        k.circle(16 * bead - 8 * (number - 1), 56, 8, k.tint(colour, 0.4), 3)
        for bead in range(number)
    )
    return k.group(k.box(-47, -47, 94, 94, 19, k.tint(colour, 0.6), 0), beads)


def _tooth_in_need():
    face = k.group(
        k.mirrored(k.eye(16, -12, 9, k.INK, line=2) + k.brow(17, -28, 16, 3, line=3.5)),
        k.mouth(0, 9, 20, "frown", 3.5),
    )
    spots = [k.circle(*spot, "#d9a756", 0) for spot in ((35, 2, 8), (28, 22, 6), (-26, 28, 5))]
    tooth = k.place([k.tooth(0, 0, 100, line=5), spots, face], 12, -2, 0.68)
    return tooth + k.place(ARROW, -38, 2, 0.74)


def _mended_tooth():
    sparkles = (k.sparkle(x, y, r, k.YELLOW, 2) for x, y, r in ((-36, 22, 12), (36, -34, 14)))
    return k.group(happy_tooth(k.WHITE, 76), sparkles, DONE)


def _tool_tip(path, pictures, marks):
    """`marks` lie over the picture while the tool has work left, and once it has none."""
    half = CARD_SIZE / 2
    card = k.panel(-half, -half, CARD_SIZE, CARD_SIZE + 10, k.YELLOW, k.CREAM, radius=32, rim=9)
    rig = Rig(path)
    rig.bone("card", CARD_AT, k.place(card, *CARD_AT))
    for bone, displays in (("tool_tip", pictures), ("done_label", marks)):
        rig.bone(bone, CARD_AT, *(k.place(each, *CARD_AT) for each in displays), parent="card")
    rig.movement("appear", POP_TIME).scale("card", [0, 1], "backOut")
    # Only the blend shrinks the card, so nothing flashes when it is already gone.
    rig.movement("disappear", SHRINK_TIME, blend=SHRINK_TIME).scale("card", 0)
    return rig


@recipe
def tool_tips():
    # Four levels with different tools share this file, so it shows what holds for every tool:
    # an arrow points at the tooth that needs it.
    colours = k.RAINBOW[: len(CLEANING.tools)]
    steps = [_step(number, colour) for number, colour in enumerate(colours, 1)]
    teeth = (_tooth_in_need(), _mended_tooth())
    yield _tool_tip("Levels/tool_tip/tool_tip.ExportJson", steps, teeth)
    icons = [k.place(icon(tool.instrument), scale=0.9) for tool in MAGNIFIED.tools]
    yield _tool_tip(
        "Levels/Level3/tool_tip_second/tool_tip_second.ExportJson", icons, (WAITING, DONE)
    )
