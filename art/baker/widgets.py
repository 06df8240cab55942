"""The widgets of a layout. Unlike drawings, layouts count y upwards, as the game does.

Every function takes the widget's name (or None) first and its children last. Keywords are the
format's fields in snake case, with `at` for the position and opacity from 0 to 1.
"""

from art.baker.recipes import BakeError
from art.kit.palette import INK, rgb

FONT = "fonts/Vexal-ExtraBold.otf"

TOP_LEFT, TOP, TOP_RIGHT = (0, 1), (0.5, 1), (1, 1)
LEFT, CENTRE, RIGHT = (0, 0.5), (0.5, 0.5), (1, 0.5)
BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT = (0, 0), (0.5, 0), (1, 0)

_COMMON = {
    "size",
    "fill",
    "pin",
    "at",
    "anchor",
    "rotation",
    "scale",
    "opacity",
    "visible",
    "touch",
}
_FIELDS = {
    "panel": set(),
    "image": {"frame", "slice", "stretch"},
    "button": {"frame", "slice", "stretch"},
    "checkBox": {"frame", "checked_frame", "checked"},
    "text": {"text", "font", "font_size", "color", "align", "outline", "outline_color"},
    "bitmapText": {"text", "font"},
    "scrollView": {"inner_size"},
    "loadingBar": {"frame", "percent"},
}


def panel(name, *children, **fields):
    return _widget("panel", name, children, **fields)


def screen(name, *children, **fields):
    """A panel as large as its parent."""
    return panel(name, *children, **{"fill": True, "anchor": BOTTOM_LEFT, **fields})


def image(name, frame, *children, **fields):
    return _widget("image", name, children, frame=frame, **fields)


def button(name, frame, *children, **fields):
    return _widget("button", name, children, frame=frame, **fields)


def check_box(name, frame, checked_frame, *children, **fields):
    return _widget("checkBox", name, children, frame=frame, checked_frame=checked_frame, **fields)


def text(name, words, font_size=36, color=INK, **fields):
    fields = {"font": FONT, **({"outline_color": INK} if "outline" in fields else {}), **fields}
    return _widget("text", name, (), text=words, font_size=font_size, color=color, **fields)


def bitmap_text(name, words, font, **fields):
    return _widget("bitmapText", name, (), text=words, font=font, **fields)


def scroll_view(name, size, inner_size, *children, **fields):
    return _widget("scrollView", name, children, size=size, inner_size=inner_size, **fields)


def loading_bar(name, frame, *children, **fields):
    return _widget("loadingBar", name, children, frame=frame, **fields)


def walk(widget):
    yield widget
    for child in widget.get("children", []):
        yield from walk(child)


def camel(key):
    first, *others = key.split("_")
    return first + "".join(word.title() for word in others)


def pair(value):
    return list(value) if isinstance(value, (tuple, list)) else [value, value]


def _widget(kind, name, children, **fields):
    if unknown := fields.keys() - _COMMON - _FIELDS[kind]:
        raise BakeError(f"{kind} {name}: unknown fields {sorted(unknown)}")
    converters = {
        "color": rgb,
        "outline_color": rgb,
        "scale": pair,
        "slice": lambda borders: [borders] * 4 if isinstance(borders, int) else borders,
        "opacity": lambda opacity: round(opacity * 255),
    }
    widget = {"type": kind, **({"name": name} if name else {})}
    for key, value in fields.items():
        value = converters[key](value) if key in converters else value
        widget["position" if key == "at" else camel(key)] = value
    if children:
        widget["children"] = list(children)
    return widget
