"""The sheet of buttons and panels that all screens share, and the widgets made of them."""

from art import kit as k
from art.baker import Picture, Sheet, recipe
from art.baker import widgets as w
from art.ui import mascot

SHEET = "UI/Vexal_Ui0.plist"

BUTTONS = {
    "home": ("home", k.ORANGE),
    "back": ("back", k.ORANGE),
    "skip": ("skip", k.BLUE),
    "done": ("done", k.GREEN),
    "list": ("list", k.PURPLE),
    "pause": ("pause", k.PURPLE),
    "mini": ("gamepad", k.PURPLE),
    "privacy": ("shield", k.BLUE),
    "moregames": ("gift", k.PINK),
    "close": ("cross", k.PINK),
}
LARGE_BUTTONS = {
    "yes": ("done", k.GREEN),
    "no": ("cross", k.PINK),
    "restart": ("restart", k.GREEN),
    "exit": ("home", k.ORANGE),
    "games": ("gamepad", k.PURPLE),
}
PANELS = {"orange": k.ORANGE, "purple": k.PURPLE, "blue": k.BLUE}

EDGE = 56
"""From the screen's edge to the middle of a button that holds on to it."""


def frame(name):
    return f"studio_ui/level/{name}.png"


def button(name, look, **fields):
    return w.button(name, frame(f"btn_{look}"), **fields)


def corner_button(name, look, pin, inset=EDGE):
    x, y = (inset if side == 0 else -inset for side in pin)
    return button(name, look, pin=pin, at=(x, y))


def picture(look, *children, name=None, **fields):
    return w.image(name, frame(look), *children, **fields)


def board(colour, size, *children, **fields):
    fields = {"pin": w.CENTRE, **fields}
    return picture(f"panel_{colour}", *children, size=size, slice=56, **fields)


def heading(words):
    """A ribbon across the top of a board."""
    label = w.text(None, words, 42, k.WHITE, outline=4, pin=w.CENTRE, at=(0, 10))
    return picture("ribbon", label, pin=w.TOP, at=(0, -8))


def counter(symbol, label, *children, width=204, **fields):
    """A pale bar with a picture on its left end."""
    badge = picture(symbol, pin=w.LEFT, at=(12, 0))
    return picture("bar", badge, label, *children, size=(width, 58), slice=[28] * 4, **fields)


def coin_counter(can_add=True):
    label = w.text("text_coin", "0", 36, pin=w.CENTRE, at=(-1 if can_add else 16, 1))
    add = [button("coin_add", "add", pin=w.RIGHT, at=(-12, 0))] if can_add else []
    return counter("coin", label, *add, pin=w.TOP, at=(-36 if can_add else 0, 3 - EDGE))


def _ribbon():
    tail = k.polygon(
        [(130, -16), (208, -16), (188, 16), (208, 48), (130, 48)], k.shade(k.PINK), rounding=5
    )
    fold = k.path("M130 48L164 30H130Z", k.shade(k.PINK, 0.45))
    band = k.path("M-164 -38Q0 -56 164 -38V32Q0 18 -164 32Z", k.PINK)
    return k.mirrored(tail + fold) + k.shaded(band, depth=(0, 8), shine="M-150 -26L-118 -29")


def _stopwatch():
    return k.group(
        k.box(-8, -37, 16, 12, 4, k.PINK),
        k.circle(0, 0, 29, k.BLUE),
        k.circle(0, 0, 20, k.WHITE, 3),
        k.stroke("M0 -12V0L9 6"),
    )


def _item_tile():
    return k.shaded(
        k.box(-55, -66, 110, 132, 22, k.tint(k.SKY, 0.45), 3, k.shade(k.SKY)), depth=(0, 7)
    )


@recipe
def sheet():
    frames = {
        "btn_add": Picture.centred(k.round_button("plus", k.GREEN, 34), 84),
        "coin": k.coin(0, 0, 32),
        "stopwatch": Picture.centred(_stopwatch(), 68, 80),
        "star": k.shaded(k.star(0, 0, 40, k.YELLOW), depth=(4, 5), shine="M-9 -9L-2 -22"),
        "bar": Picture(k.box(2, 2, 76, 54, 27, k.CREAM), (0, 0, 80, 58)),
        "ribbon": Picture.centred(_ribbon(), 424, 108),
        "slot": k.shaded(k.box(0, 0, 136, 136, 26, k.tint(k.SKY, 0.35)), depth=(0, 9)),
        "item_tile": _item_tile(),
        "empty_item": Picture.centred(k.sparkle(0, 0, 22, k.shade(k.SKY)), 96, 110),
        "more": k.limb("M-5 -16L7 0L-5 16", 9, k.YELLOW, 3),
        "tick": k.circle(0, 0, 25, k.GREEN) + k.icon("done", scale=0.68),
        "caption": Picture(k.box(2, 2, 96, 96, 28, k.CREAM), (0, 0, 100, 100)),
        "mascot_asking": Picture(mascot.armless(mouth="oh"), scale=0.62),
    }
    for buttons, radius in ((BUTTONS, 42), (LARGE_BUTTONS, 54)):
        for name, (symbol, colour) in buttons.items():
            drawing = k.round_button(symbol, colour, radius)
            frames[f"btn_{name}"] = Picture.centred(drawing, 2 * radius + 12)
    for name, colour in PANELS.items():
        frames[f"panel_{name}"] = Picture(k.panel(2, 2, 136, 136, colour), (0, 0, 140, 140))
    track = k.box(2, 2, 376, 44, 22, k.shade(k.WHITE, 0.2))
    fill = k.shaded(k.box(0, 0, 364, 32, 16, k.GREEN, 0), depth=(0, 8), shine="M40 9H340")
    frames.update(track=track, track_fill=Picture(fill, (0, 0, 364, 32)))
    yield Sheet(SHEET, {frame(name): drawing for name, drawing in frames.items()})
