"""The buttons over the title screen, the clinic's rooms, the story and the treatments."""

from art import kit as k
from art.baker import Layout, recipe
from art.baker import widgets as w
from art.ui.controls import (
    EDGE,
    SHEET,
    board,
    button,
    coin_counter,
    corner_button,
    frame,
    picture,
)

LIST_WIDTH = 536
ITEM_PITCH = 118
"""Leaves the fifth item cut in half, which shows that the list goes on."""
WHOLE_PITCH = LIST_WIDTH // 4
"""Shows four whole items, and leaves the chevron to show that the list goes on."""


def layout(name, *widgets):
    return Layout(f"UI/{name}.ExportJson", [SHEET], *widgets)


def level_bar():
    return [
        corner_button("btn_map", "home", w.TOP_LEFT),
        coin_counter(),
        button("icon_achievement", "list", pin=w.TOP_RIGHT, at=(-EDGE - 96, -EDGE)),
        corner_button("btn_skip", "skip", w.TOP_RIGHT),
        # Keeps the done button's frame in use until the skip button takes it.
        picture("btn_done", visible=False),
    ]


def chooser(
    name,
    list_name,
    count,
    shown=None,
    height=150,
    item_scale=1,
    pitch=ITEM_PITCH,
    place=(w.BOTTOM, 10),
):
    """A list of `count` buttons by an edge of the screen, of which the game leaves `shown`
    visible; `place` is that edge and the gap to it."""
    shown = shown or count
    edge, gap = place
    places = [((index + 0.5) * pitch, height / 2) for index in range(count)]
    tiles = [
        picture("item_tile", size=(pitch - 4, height - 14), slice=32, at=spot)
        for spot in places[:shown]
    ]
    # Each button reaches across its whole place in the row, so that no tap in the list misses.
    reach = (pitch / item_scale, height / item_scale)
    items = [
        w.button(
            f"items_{number}",
            frame("empty_item"),
            at=spot,
            scale=item_scale,
            size=reach,
            stretch=False,
        )
        for number, spot in enumerate(places, 1)
    ]
    # The game halves the inner width.
    inner = (2 * shown * pitch, height)
    return board(
        "purple",
        (632, height + 66),
        w.scroll_view(
            list_name, (LIST_WIDTH, height), inner, *tiles, *items, anchor=(0, 0), at=(36, 38)
        ),
        picture("more", pin=w.RIGHT, at=(-40, 5)),
        name=name,
        pin=edge,
        anchor=edge,
        at=(0, gap if edge == w.BOTTOM else -gap),
        touch=True,
        visible=False,
    )


@recipe
def clinic():
    yield layout(
        "home",
        corner_button("btn_privacy", "privacy", w.TOP_LEFT),
        corner_button("btn_moregames", "moregames", w.TOP_RIGHT),
        corner_button("btn_mini", "games", w.BOTTOM_LEFT, inset=80),
    )
    yield layout(
        "Map",
        corner_button("btn_home", "home", w.TOP_LEFT),
        w.screen(None, coin_counter(), at=(36, 0)),
        corner_button("btn_mini", "mini", w.TOP_RIGHT),
    )
    yield layout("back", corner_button("btn_back", "back", w.TOP_LEFT))
    caption = {"pin": w.BOTTOM, "at": (0, 104)}
    yield layout(
        "story",
        picture("caption", name="box_abs", size=(620, 168), slice=36, visible=False, **caption),
        # The panel that the story shows under a caption, and hides on a page without one.
        picture(
            "caption", name="caption_panel", size=(616, 172), slice=36, visible=False, **caption
        ),
        w.text("text", "", 34, k.INK, size=(570, 160), **caption),
        corner_button("btn_skip", "skip", w.TOP_RIGHT),
    )


@recipe
def treatments():
    yield layout("level_common", *level_bar())
    # A flavour's picture is the whole bottle, as tall as it stands on the tray. The list hangs
    # under the top bar, clear of the cup that waits at the tooth, wherever the tooth is.
    flavours = chooser(
        "box_items_abs",
        "ScrollView",
        10,
        height=150,
        item_scale=0.58,
        pitch=WHOLE_PITCH,
        place=(w.TOP, 2 * EDGE),
    )
    yield layout("level_1", *level_bar(), flavours)
    yield layout(
        "level_4",
        *level_bar(),
        chooser("box_items_abs", "ScrollView", 10, shown=7),
        chooser("box_items_abs_deco", "DecoScrollView", 20),
    )
