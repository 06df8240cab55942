"""The card that pops up at the upper left while a tool is held."""

from art import kit as k
from art.baker import Rig, recipe
from art.treatment.sheets import icon
from art.treatment.trays import CLEANING, MAGNIFIED

CARD_AT = (-250, -296)
"""From the middle of the design box: under the top buttons and well above the mouth."""
CARD_SIZE = 124
MARK_AT = (CARD_AT[0] + 50, CARD_AT[1] + 52)
POP_TIME, SHRINK_TIME = 0.3, 0.18


def _step_badge(number, colour):
    """Four levels share one file and their tools differ, so it shows the step's number."""
    return k.group(
        k.tooth(0, 2, 88, k.tint(colour, 0.45)),
        k.text(str(number), 0, -5, 46, k.WHITE, line=3.5),
    )


def _tool_tip(path, pictures):
    half = CARD_SIZE / 2
    card = k.panel(-half, -half, CARD_SIZE, CARD_SIZE + 10, k.YELLOW, k.CREAM, radius=32, rim=9)
    waiting = k.circle(0, 0, 21, k.WHITE) + k.group(
        k.circle(x, 0, 3.2, k.PURPLE, 0) for x in (-9, 0, 9)
    )
    done = k.circle(0, 0, 23, k.GREEN) + k.icon("done", scale=0.66)
    rig = Rig(path)
    rig.bone("card", CARD_AT, k.place(card, *CARD_AT))
    rig.bone("tool_tip", CARD_AT, *(k.place(each, *CARD_AT) for each in pictures), parent="card")
    marks = (k.place(each, *MARK_AT) for each in (waiting, done))
    rig.bone("done_label", MARK_AT, *marks, parent="card")
    rig.movement("appear", POP_TIME).scale("card", [0, 1], "backOut")
    # Only the blend shrinks the card, so nothing flashes when it is already gone.
    rig.movement("disappear", SHRINK_TIME, blend=SHRINK_TIME).scale("card", 0)
    return rig


@recipe
def tool_tips():
    colours = k.RAINBOW[: len(CLEANING.tools)]
    steps = [_step_badge(number, colour) for number, colour in enumerate(colours, 1)]
    yield _tool_tip("Levels/tool_tip/tool_tip.ExportJson", steps)
    icons = [k.place(icon(tool.instrument), scale=0.9) for tool in MAGNIFIED.tools]
    yield _tool_tip("Levels/Level3/tool_tip_second/tool_tip_second.ExportJson", icons)
