"""The five trays: which tools lie on each, how they are held, and the regions they work on."""

from dataclasses import dataclass, field, replace

from art.treatment import instruments as tools
from art.treatment.framing import Held, by_half_response, halfway, pinned

TOOTH_TOP, TOOTH_RIGHT, SALIVA_TOP, MOLAR_TOP = -35, 29, -28, -48
"""The usual edges of the regions in the mouth, from their middles."""
MAGNIFIED_TOP = -35
"""The top edge of a region under the magnifier."""
HEADROOM = 10
"""The clear margin above a resting instrument."""
NEVER = 999


@dataclass(frozen=True)
class Tool:
    """`held` is the in-use picture; `resting` is what lies on the tray, if that differs."""

    name: str
    held: Held
    bone: str = ""
    count: int = 1
    counted: bool = True
    resting: tools.Instrument = None

    @property
    def instrument(self):
        return self.resting or self.held.instrument


@dataclass(frozen=True)
class Tray:
    """`working` holds the frames that the level shows, by name, in place of a tool at work."""

    level: int
    scene: int
    tool_width: int
    tools: list
    working: dict = field(default_factory=dict)
    paged: bool = False

    @property
    def key(self):
        return f"level{self.level}_{self.scene}"


def held_bottle(bottle):
    """The game sprays from the frame's left edge, 217 up, and also rests this frame on the tray."""
    x, y = bottle.tip
    return Held(
        bottle, left=40 + x, right=40 - x, above=HEADROOM + y, below=tools.LENGTH + HEADROOM - y
    )


RINSE = held_bottle(tools.RINSE)
SCRAPER = Held(tools.SCRAPER)
PUMP = Held(tools.PUMP)
WORKING_PUMP = pinned(tools.PUMP, (-18, SALIVA_TOP + 110), (300, 700), anchor=(0.1, 0.8))

SLOW_HANDPIECE = Held(tools.SLOW_HANDPIECE, right=80)
FAST_HANDPIECE = Held(tools.FAST_HANDPIECE)
COMPOSITE = Held(tools.COMPOSITE)
ROOMY = (400, 400)

MAGNIFIER = pinned(tools.MAGNIFIER, (80, MOLAR_TOP + 80), ROOMY, turn=-15)

# The whole frame can be dragged while the knife cuts.
KNIFE = pinned(tools.KNIFE, (128, MAGNIFIED_TOP - 128), (260, 460), (0.9, 0.9), turn=15, tilt=-20)


def _sweeping(instrument, offset, start):
    """The tip sets out from `start` and crosses the region's middle on its way."""
    offset = (offset[0], MAGNIFIED_TOP + offset[1])
    return by_half_response(instrument, offset, start, least_right=33, tilt=24, left=120)


def _jaws(instrument):
    """Turned a quarter about a centre just left of the region, which is where the piece falls from."""
    side, lift = 60, 120
    below = 2 * (lift - MAGNIFIED_TOP)
    return Held(instrument, left=side, right=side, above=below - side, below=below)


# Without its reel the needle is short enough to swing about a centre just under the stitch.
NEEDLE = Held(
    replace(tools.NEEDLE, drawing=tools.needle("C26 82 22 102 2 106S-20 120 -4 128")),
    left=60,
    right=26,
    above=80,
    below=130,
)

RONGEUR = by_half_response(
    tools.RONGEUR, (TOOTH_RIGHT + 60, TOOTH_TOP), tilt=-38, left=110, below=180
)
TWEEZERS = Held(tools.TWEEZERS, tilt=-20, left=37, right=100, below=190)
CARRIED_TOOTH_AT = (37, 138)
"""Where the game centres the carried tooth, from the bottom left of the tweezers' frame."""
# The game anchors the glue a twentieth of the way up, so only a very tall frame holds it tip up.
GLUE = pinned(tools.GLUE, (-10, 0), (200, 3600), anchor=(0, 0.05), tilt=-42)
# The game's glow is at the frame's left edge, 162 up.
UV_LIGHT = Held(tools.UV_LIGHT, tilt=-48, left=12, right=190, below=162)

CLEANING = Tray(
    1,
    1,
    80,
    [
        Tool("alcohol", RINSE, "germs", 2),
        Tool("scraper", SCRAPER, "tartar", 3),
        Tool("pump", PUMP, "saliva", 2),
        Tool("polisher", Held(tools.POLISHER), "stain", 2),
        Tool("brush", Held(tools.BRUSH), "plaque", 3),
    ],
    {"tool5_pump.png": WORKING_PUMP},
)
DECAY = Tray(
    2,
    1,
    100,
    [
        Tool("scraper", SCRAPER, "tartar", 2),
        Tool("lhandpiece", SLOW_HANDPIECE, "stain", 2),
        Tool("hhandpiece", FAST_HANDPIECE, "cavity", 5),
        # No bone has this name: the composite is given each cavity once it has been drilled.
        Tool("composite", COMPOSITE, "filling", 5),
        Tool("pump", PUMP, "saliva", 2),
    ],
    {
        "tool2_lhandpiece_2.png": pinned(
            tools.SLOW_HANDPIECE, halfway(SLOW_HANDPIECE, (0, TOOTH_TOP)), ROOMY
        ),
        "tool3_hhandpiece_2.png": pinned(
            tools.FAST_HANDPIECE, halfway(FAST_HANDPIECE, (0, -20)), ROOMY, tilt=-15
        ),
        "tool4_composite_2.png": COMPOSITE,
        "tool5_pump.png": WORKING_PUMP,
    },
)
SURGERY = Tray(
    3,
    1,
    110,
    [
        Tool("alcohol", RINSE, "germs", 2),
        Tool("scraper", SCRAPER, "tartar", 2),
        Tool("magnifier", MAGNIFIER, "molar"),
        Tool("pump", PUMP, "saliva", 2),
    ],
    {"tool4_pump.png": WORKING_PUMP},
)
MAGNIFIED = Tray(
    3,
    2,
    140,
    [
        Tool("knife", KNIFE, "knife_rect"),
        Tool("separator", _sweeping(tools.SEPARATOR, (-30, 0), (-22, -22)), "separator_rect"),
        Tool("slicer1", _sweeping(tools.TOOTHED_SLICER, (-20, -40), (-30, -30)), "slicer1_rect"),
        Tool("jaw1", _jaws(tools.POINTED_JAWS), "jaw1_rect"),
        Tool("jaw2", _jaws(tools.ROUND_JAWS), "jaw2_rect"),
        Tool("slicer2", _sweeping(tools.SMOOTH_SLICER, (25, -44), (22, -22)), "slicer2_rect"),
        Tool("needle", NEEDLE, "needle_rect", resting=tools.NEEDLE),
    ],
    paged=True,
)
DECORATION = Tray(
    4,
    1,
    107,
    [
        Tool("rongeur", RONGEUR, count=2),
        Tool("dentalforcep", TWEEZERS, count=4),
        Tool("glue", GLUE, count=4),
        Tool("uvlight", UV_LIGHT, count=4),
        Tool("scraper", SCRAPER, count=NEVER, counted=False),
    ],
)

TRAYS = (CLEANING, DECAY, SURGERY, MAGNIFIED, DECORATION)
