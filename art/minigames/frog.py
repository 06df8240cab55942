"""Frog jump: the pond, its lily pads, and the frog sitting, leaping and splashing."""

from art import kit as k
from art.baker import Image, Picture, Sheet, recipe
from art.minigames import bells, scenery

# Three pads lie side by side in the design box, and rows are one pad's height apart.
PAD = (208, 184)
PAD_GREEN, SKIN, BELLY = "#4fb874", "#a8e04f", "#fff7c9"
WATER, RIPPLE = "#a8e6f5", "#d5f5fc"
SPLASH = (220, 220)


def _pad():
    blade = k.path("M8 -22L22 -82C128 -58 124 78 0 80C-128 78 -128 -72 -10 -84Z", PAD_GREEN)
    ends = (k.polar(76, angle) for angle in range(48, 330, 38))
    veins = k.stroke("".join(f"M0 0L{x} {y * 0.84}" for x, y in ends), k.tint(PAD_GREEN, 0.25), 4)
    ripple = k.ellipse(0, 3, 101, 86, RIPPLE, 0, opacity=0.8)
    petals = (
        scenery.leaf(70, -48, 30, turn, k.tint(k.PINK, 0.35), 2.5)
        for turn in (-64, 88, -26, 50, 12)
    )
    dew = k.ellipse(-62, 26, 8, 6, RIPPLE, 0, opacity=0.8)
    return Picture.centred(k.group(ripple, k.shaded(blade, veins, dew, depth=(3, 9)), petals), *PAD)


def _foot(x, y, turn):
    tips = [k.polar(16, turn + spread, x, y) for spread in (-42, 0, 42)]
    toes = k.limb("".join(f"M{x} {y}L{u} {v}" for u, v in tips), 6, SKIN)
    return [toes, *(k.circle(*tip, 4.5, SKIN) for tip in tips)]


def _leg(d, thickness, foot):
    """A right leg and its mirror image."""
    return k.mirrored(k.union(k.limb(d, thickness, SKIN), *_foot(*foot), line=3.5))


def _head(mouth, look=(0, 0)):
    skull = k.union(
        k.ellipse(0, -20, 52, 32, SKIN), *(k.circle(x, -48, 20, SKIN) for x in (-27, 27))
    )
    return k.group(
        k.shaded(skull, depth=(4, 5)),
        (k.eye(x, -48, 13, k.GOLD, look, 2.5) for x in (-27, 27)),
        k.mirrored(k.cheek(37, -16, 9, k.PINK) + k.circle(5, -30, 1.8, k.INK, 0)),
        mouth,
    )


def _belly(y, tall):
    return k.shaded(k.ellipse(0, y, 34, tall, SKIN), k.ellipse(0, y + 4, 21, tall - 8, BELLY, 0))


def _sitting():
    thigh = k.shaded(k.ellipse(0, 0, 17, 26, SKIN), k.circle(4, -8, 4, PAD_GREEN, 0), depth=(3, 3))
    return k.group(
        k.ellipse(0, 50, 66, 15, k.INK, 0, opacity=0.16),
        _leg("M36 46H48", 9, (48, 46, 105)),
        k.mirrored(k.place(thigh, 42, 24, turn=26)),
        _belly(20, 32),
        _leg("M27 10Q30 28 22 42", 9, (22, 43, 175)),
        _head(k.stroke("M-26 -17Q0 4 26 -17")),
    )


def _leaping():
    return k.group(
        _leg("M18 42L44 64L28 90", 14, (29, 94, 160)),
        _leg("M26 14Q58 14 66 -16", 9, (66, -18, 15)),
        _belly(22, 36),
        _head(k.mouth(0, -14, 34, "grin", 3), look=(0, -0.8)),
    )


def _sinking(sunk, spread, spray):
    """The frog `sunk` below the surface, in rings `spread` wide, with drops thrown `spray` high."""
    surface = 26
    startled = _leg("M26 14Q60 8 64 -26", 9, (64, -28, 10)) + _belly(22, 36)
    startled += _head(k.mouth(0, -11, 28, "oh", 3), look=(0, 0.8))
    above = k.path(f"M-110 -110H110V{surface}H46Q0 {surface + 22} -46 {surface}H-110Z", k.WHITE)
    drops = (
        k.place(k.tear(0, -spray, 7, k.WHITE), y=surface, turn=angle)
        for angle in (-66, -42, -16, 16, 42, 66)
    )
    bubbles = (k.circle(*bubble, k.SKY, 3) for bubble in ((-16, 18, 9), (14, 2, 13), (-4, -24, 7)))
    return k.group(
        k.ellipse(0, surface, spread, spread * 0.36, RIPPLE, 5, k.WHITE),
        k.ellipse(0, surface, spread * 0.66, spread * 0.22, k.BLUE, 4, k.WHITE),
        drops if spray else bubbles,
        k.clip(above, k.place(startled, y=sunk)),
    )


@recipe
def sheet():
    frames = {
        "heye.png": _pad(),
        "u_frog_1.png": Picture.centred(_sitting(), 150),
        "u_frog_2.png": _leaping(),
        **bells.frames("FJ_Bell{}.png"),
    }
    stages = ((-8, 70, 62), (26, 84, 88), (60, 96, 104), (120, 106, 0))
    for number, stage in enumerate(stages, 1):
        frames[f"frogfall_{number}.png"] = Picture.centred(_sinking(*stage), *SPLASH)
    yield Sheet("MiniGames/FrogJump/frog_images.plist", frames)


def _fish(x, y, turn, colour):
    drawing = k.group(
        k.path("M-20 0L-48 -16Q-40 0 -48 16Z", colour, 0),
        k.path("M8 -10L-8 -26L-10 26L8 10Z", colour, 0),
        k.ellipse(0, 0, 30, 15, colour, 0),
        k.circle(18, -4, 3, k.WHITE, 0),
    )
    return k.place(drawing, x, y, turn=turn, opacity=0.85)


def _reeds(x, y):
    def bulrush(turn, tall):
        stem = k.stroke(f"M0 0V{-tall}", "#8fd3a0", 4)
        return k.place(stem + k.stroke(f"M0 {14 - tall}v30", "#cfa585", 14), x, y, turn=turn)

    blades = (
        k.path(
            f"M{x - 7} {y}Q{x} {y - 70} {x + lean} {y - 104}Q{x + 10} {y - 50} {x + 9} {y}Z",
            "#8fd3a0",
            0,
        )
        for lean in (-46, 4, 50)
    )
    return k.group(k.ellipse(x, y, 36, 9, RIPPLE, 0), blades, bulrush(-11, 126), bulrush(14, 108))


def _pebbles(x, y):
    stones = ((0, 0, 30), (38, 10, 19), (-34, 12, 15))
    return k.group(
        k.shaded(k.ellipse(x + u, y + v, r, r * 0.66, "#e2e3f2", 0), depth=(3, 5))
        for u, v, r in stones
    )


@recipe
def pond():
    """Nothing on the open water looks like a pad: a tap there ends the game."""
    far_shore, near_shore = (-488, -512, -496, -516, -490), (560, 610, 590, 620, 550)
    waves = (
        k.stroke(f"M{x} {y}q12 9 24 0q12 9 24 0", RIPPLE, 4)
        for x, y in scenery.scatter(-470, 500, 140, seed=4)
    )
    fish = (
        (-180, 330, -20, "#ffc98a"),
        (230, -150, 200, "#7fcbe8"),
        (210, 300, 150, "#ffc98a"),
        (-120, -290, 20, "#7fcbe8"),
    )
    yield Image(
        "MiniGames/FrogJump/frog_bg.jpg",
        scenery.backdrop(
            scenery.band(scenery.TOP, -400, scenery.FAR_GRASS, scenery.GRASS),
            (scenery.bush(x, -700 + x % 40, 84, "#b4e7ac") for x in range(-330, 400, 130)),
            (scenery.flower(*point, 11) for point in scenery.scatter(-620, -570, 80, seed=5)),
            scenery.hills([y - 24 for y in far_shore], "#fbedcb"),
            scenery.hills([y - 7 for y in far_shore], k.WHITE),
            scenery.hills(far_shore, k.linear("#c9f3f7", WATER, "#96dcf3")),
            waves,
            (_fish(*one) for one in fish),
            scenery.hills([y - 7 for y in near_shore], k.WHITE),
            scenery.hills(near_shore, "#fbedcb"),
            scenery.hills([y + 30 for y in near_shore], scenery.GRASS),
            (_pebbles(x, y) for x, y in ((-190, -536), (180, -544), (90, 630))),
            (
                _reeds(x, y)
                for x, y in ((-300, 490), (296, 480), (-200, 600), (230, 590), (-300, -490))
            ),
            (scenery.flower(*point, 12) for point in scenery.scatter(660, 700, 110, seed=6)),
        ),
    )
