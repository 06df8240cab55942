"""The questions, the tool list and the reward that open over a screen."""

from art.baker import recipe
from art.baker import widgets as w
from art.ui.controls import board, button, frame, heading, picture
from art.ui.fonts import GAINS
from art.ui.screens import layout

SLOTS = range(1, 7)
TOOL_ROW, TOOL_GAP, TOOL_ROW_TOP = (520, 218), 8, -70
"""The row of the tool list's slots, which the game shares out among the tools that a level has."""


def message(name, *widgets):
    """A board with the mascot looking over it."""
    text = w.text("text", "", 36, size=(470, 200), pin=w.CENTRE, at=(0, 24))
    return layout(
        name,
        picture("mascot_asking", pin=w.CENTRE, at=(0, 192)),
        board("orange", (560, 330), text, *widgets, at=(0, -20)),
    )


def answer(name, look, x=0):
    return button(name, look, pin=w.BOTTOM, at=(x, 12))


def slot(number, image_name, row_pitch, *extras):
    """One of six tool pictures in two rows, with its done mark. A tool stands over the extras."""
    row, column = divmod(number - 1, 3)
    return picture(
        "slot",
        picture("empty_item", name=f"{image_name}_{number}", pin=w.CENTRE, at=(0, 14), scale=0.56),
        picture("tick", name=f"icon_done_{number}", pin=w.TOP_RIGHT, at=(-16, -16)),
        *extras,
        name=f"slot_{number}",
        pin=w.TOP,
        at=((column - 1) * 160, -146 - row * row_pitch),
    )


def tool_slot(number):
    """A tall slot, for a tool that stands as it does on the tray, with its done mark at its foot."""
    width, height = TOOL_ROW
    slot_width = (width - TOOL_GAP * (len(SLOTS) - 1)) / len(SLOTS)
    x = (slot_width - width) / 2 + (number - 1) * (slot_width + TOOL_GAP)
    return picture(
        "slot",
        picture("empty_item", name=f"tool_{number}", pin=w.CENTRE, at=(0, 4)),
        picture("tick", name=f"icon_done_{number}", pin=w.BOTTOM, at=(0, 4), scale=1.16),
        name=f"slot_{number}",
        size=(slot_width, height),
        slice=36,
        pin=w.TOP,
        at=(x, TOOL_ROW_TOP - height / 2),
    )


def close_button(inset=-16):
    return button("btn_close", "close", pin=w.TOP_RIGHT, at=(inset, -14))


def reward_slot(number):
    coin = picture("coin", pin=w.BOTTOM, at=(-34, -4), scale=0.62)
    amount = w.bitmap_text(
        f"text_rewards_{number}", "0", GAINS, pin=w.BOTTOM, at=(-12, -4), anchor=w.LEFT, scale=0.66
    )
    return slot(number, "rewards", 180, coin, amount)


def progress():
    """Coins fly to 100 left of this panel's origin and 90 above it, where the bar's coin is."""
    track = picture(
        "track",
        w.loading_bar("progress_middle", frame("track_fill"), pin=w.CENTRE),
        picture("coin", pin=w.LEFT),
        w.bitmap_text("number", "0/0", GAINS, pin=w.CENTRE, scale=0.62),
        anchor=w.LEFT,
        at=(-128, 90),
    )
    return w.panel("progress_bottom", track, pin=w.BOTTOM, at=(-50, 36))


@recipe
def messages():
    notes = [
        w.text(name, words, 26, pin=w.BOTTOM, at=(x, 40), visible=False)
        for name, words, x in (("text_1", "Yes", -190), ("text_2", "No", 190))
    ]
    yes, no = answer("btn_yes", "yes", -90), answer("btn_no", "no", 90)
    yield message("levelpopup_textyesorno", *notes, yes, no)
    yield message("levelpopup_textok", answer("btn_ok", "yes"))


@recipe
def tool_list():
    slots = map(tool_slot, SLOTS)
    size = (TOOL_ROW[0] + 56, TOOL_ROW[1] - TOOL_ROW_TOP + 44)
    content = board("purple", size, *slots, heading("My Tools"), close_button(-24))
    yield layout("levelpopup_achievement", content)


@recipe
def reward():
    parts = [heading("Well Done!"), progress(), answer("btn_ok", "yes"), close_button()]
    content = board("orange", (560, 610), *map(reward_slot, SLOTS), *parts)
    # The confetti starts from this panel's corners; having no size keeps them all on the screen.
    yield layout("levelpopup_finishtools", w.panel("box_l", content, pin=w.CENTRE))
