"""The treatments' sprite sheets, and the tables that describe their trays."""

from collections import Counter

from art import kit as k
from art.baker import Picture, Sheet, Table, recipe
from art.kit.svg import define
from art.treatment import supplies, trays
from art.treatment.flavours import FLAVOURS
from art.treatment.instruments import COMPOSITE, GLUE, LENGTH, NEEDLE, PUMP, RINSE, TWEEZERS
from art.treatment.jewels import JEWELS, SIZE
from art.treatment.magnifier import CROWN_PIECE, ROOT_PIECES
from art.treatment.trays import HEADROOM, TRAYS

UNIVERSAL = "Levels/universal_images.plist"
ICON_SIZE = 110
LISTED_SIZE, LISTED_SCALE = (96, 192), 0.88
"""A tool in the tool list: standing, and as tall as the list's slots let it be."""
ITEM_SIZE = (96, 110)
SET_JEWEL_SIZE, SET_JEWEL_FRAME, GLUE_FRAME = 35, 44, 56
PAGED_TRAY_DROP = 20
"""How much lower than the others the game puts the tray under the magnifier."""
TOOL_REWARD = 10

_uses = Counter(tool.name for tray in TRAYS for tool in tray.tools)
SHARED_TOOLS = {name for name, count in _uses.items() if count > 1}

HALO = define(
    "filter",
    'x="-100%" y="-20%" width="300%" height="140%" color-interpolation-filters="sRGB"',
    '<feGaussianBlur in="SourceAlpha" stdDeviation="3"/>'
    '<feColorMatrix values="0 0 0 0 1  0 0 0 0 0.9  0 0 0 0 0.35  0 0 0 7 0"/>',
)


def icon(instrument):
    """An instrument, or its working end where that tells it apart, on a disc of its colour."""
    disc = k.circle(0, 0, ICON_SIZE / 2 - 3, k.tint(instrument.colour, 0.72))
    is_shown_whole = instrument in (RINSE, PUMP, NEEDLE, COMPOSITE, GLUE, TWEEZERS)
    middle, scale = (LENGTH / 2, 0.45) if is_shown_whole else (66, 0.7)
    leaning = k.place(instrument.drawing, 0, -middle, scale, 25, about=(0, middle))
    return k.group(disc.silhouette(), k.clip(disc, leaning), disc.in_front)


def listed(instrument):
    """An instrument as it stands on the tray, for the list of the level's tools."""
    width, height = (side / LISTED_SCALE for side in LISTED_SIZE)
    standing = k.ground_shadow(3, LENGTH + 2, 32) + instrument.drawing
    return Picture(standing, (-width / 2, (LENGTH - height) / 2, width, height), LISTED_SCALE)


def _frame(tray, tool, state):
    return f"{tray.key}/{tool.name}_{state}.png"


def _use_frame(tool):
    return f"tools/{tool.name}_use.png"


def _is_repainted(tool):
    """The rinse takes on its flavour, which a selected picture could not follow."""
    return tool.held is trays.RINSE


def _resting_box(tray, tool):
    """Centred on the grip, which is where the in-use picture comes home to."""
    height = 2 * (HEADROOM + tool.instrument.grip[1])
    return (-tray.tool_width / 2, -HEADROOM, tray.tool_width, height)


def _tray_frames(tray):
    for tool in tray.tools:
        drawing, box = tool.instrument.drawing, _resting_box(tray, tool)
        yield _frame(tray, tool, "rest"), Picture(k.ground_shadow(3, LENGTH + 2, 32) + drawing, box)
        if not _is_repainted(tool):
            glowing = f'<g filter="{HALO}">{drawing}</g>{drawing}'
            yield _frame(tray, tool, "selected"), Picture(glowing, box)
        if tool.name not in SHARED_TOOLS:
            yield _use_frame(tool), tool.held.picture
    yield from ((name, held.picture) for name, held in tray.working.items())


def _numbered(pattern, pictures):
    return {pattern.format(number): picture for number, picture in enumerate(pictures, 1)}


def _flavour_frames():
    return _numbered("alcohol_U_{}.png", (trays.held_bottle(each).picture for each in FLAVOURS))


def _surgery_frames():
    return {
        **_flavour_frames(),
        "broken_tooth_1.png": ROOT_PIECES[1],
        "broken_tooth_3.png": CROWN_PIECE,
    }


def _decoration_frames():
    colours = (supplies.happy_tooth(colour, 88) for colour in supplies.TOOTH_COLOURS)
    set_jewels = (k.place(jewel, scale=SET_JEWEL_SIZE / SIZE) for jewel in JEWELS)
    x, y = trays.CARRIED_TOOTH_AT
    carried = k.place(supplies.NEW_TOOTH, trays.TWEEZERS.left - x, y - trays.TWEEZERS.below)
    return {
        **_numbered("toothchoose_{}.png", (Picture.centred(each, *ITEM_SIZE) for each in colours)),
        **_numbered("jewelry{}.png", (Picture.centred(each, *ITEM_SIZE) for each in JEWELS)),
        **_numbered(
            "jewelry{}_u.png", (Picture.centred(each, SET_JEWEL_FRAME) for each in set_jewels)
        ),
        "glue.png": Picture.centred(supplies.GLUE_BLOB, GLUE_FRAME),
        "tooth_2_1.png": Picture.centred(carried, 60, 170),
    }


FURTHER_FRAMES = {1: _flavour_frames, 2: dict, 3: _surgery_frames, 4: _decoration_frames}


def _point(point):
    return "{%.4f,%.4f}" % point


def _row(tray, number, tool):
    lift = PAGED_TRAY_DROP / _resting_box(tray, tool)[3] if tray.paged else 0
    return {
        "toolName": tool.name,
        "page": number if tray.paged else 1,
        "isTool": str(tool.counted).lower(),
        "defaultImg": _frame(tray, tool, "rest"),
        "selectImg": "" if _is_repainted(tool) else _frame(tray, tool, "selected"),
        "useImg": _use_frame(tool),
        "defaultEffect": "Default_1",
        "beforeEffect": "BeforeEffect_None",
        "usingEffect": "Using_1",
        "afterEffect": "After_6",
        "clickEffect": "ClickShadow_1" if _is_repainted(tool) else "Click_2",
        "logic": "BonesLogic",
        "clickLogicDown": "false",
        "boneName": tool.bone,
        "boneCount": tool.count,
        "anchorPoint": _point((0.5, 1 - lift)),
        "dragPoint": _point(tool.held.drag_point),
        "responsePoint": _point(tool.held.response_point),
        "actionPoint": _point(tool.held.response_point),
        "offset": _point((0, 0)),
        **dict.fromkeys(
            ("particle", "shadowImg", "soundClick", "soundClickEnd", "targetPath", "brushPath"), ""
        ),
    }


@recipe(each=list(FURTHER_FRAMES))
def level(number):
    folder = f"Levels/Level{number}"
    sheet = f"{folder}/level{number}_images1.plist"
    frames = FURTHER_FRAMES[number]()
    sources = dict.fromkeys(("defaultImg", "selectImg", "useImg"), [sheet, UNIVERSAL])
    for tray in (tray for tray in TRAYS if tray.level == number):
        frames.update(_tray_frames(tray))
        rows = [_row(tray, place, tool) for place, tool in enumerate(tray.tools, 1)]
        yield Table(f"{folder}/{tray.key}_tools.csv", rows[0], map(dict.values, rows), sources)
    yield Sheet(sheet, frames)


@recipe
def shared_sheets():
    shared = (tool for tray in TRAYS for tool in tray.tools if tool.name in SHARED_TOOLS)
    yield Sheet(UNIVERSAL, {_use_frame(tool): tool.held.picture for tool in shared})
    icons = {
        f"{tray.key}/tools_{number}.png": listed(tool.instrument)
        for tray in TRAYS
        for number, tool in enumerate(tray.tools, 1)
        if tool.counted
    }
    yield Sheet("Levels/levels_images.plist", icons)
    furniture = {"pan.png": supplies.PAN, "plate.png": supplies.PLATE, "arrow.png": supplies.ARROW}
    yield Sheet("Levels/ui_tools.plist", furniture)


@recipe
def level_info():
    slots = range(max(len(tray.tools) for tray in TRAYS))
    counted = {tray.key: sum(tool.counted for tool in tray.tools) for tray in TRAYS}
    rows = [
        [key, *(TOOL_REWARD * (slot < count) for slot in slots)] for key, count in counted.items()
    ]
    yield Table("Levels/Level_info.csv", ["scene", *(f"tool_{slot + 1}" for slot in slots)], rows)
