"""The dentist's instruments, standing upright on x = 0 between y = 0 and y = `LENGTH`."""

from dataclasses import dataclass

from art import kit as k

LENGTH = 204
METAL = "#e6eef8"
CHROME = k.linear(k.WHITE, (0.45, METAL), "#a9bad3", across=True)
GLASS = "#e9fbff"
VIOLET = "#8f6bf0"
TEAL = "#4fd0c3"
PASTE, PASTE_LINE = "#a8f0e6", "#3aa9a4"
"""The tooth-coloured filler, and its outline."""
FINE = 3


@dataclass(frozen=True)
class Instrument:
    """`tip` is the point of the drawing that does the work, and `grip` the one under the finger."""

    drawing: str
    tip: tuple
    colour: str
    grip: tuple = (0, 130)


def _body(shape, *details, shine=None):
    return k.shaded(shape, *details, depth=(8, 3), shine=shine, shine_width=5)


def _handle(colour, *details, top=96, width=38):
    shape = k.box(-width / 2, top, width, LENGTH - top, width / 2 - 2, colour)
    return _body(shape, *details, shine=f"M{9 - width / 2} {top + 16}v26")


def _collar(top, width=24, height=22):
    return k.box(-width / 2, top, width, height, 6, CHROME)


def _wire(d, thickness=7):
    return k.shaded(k.limb(d, thickness, METAL, 3.5), depth=(2, 1))


def _ribs(colour, top, count=3):
    lines = "".join(f"M-8 {top + 10 * index}h16" for index in range(count))
    return k.stroke(lines, k.shade(colour, 0.4), 3.5)


def _smile(x, y, size=1):
    face = k.mirrored(k.circle(7, 0, 2.8, k.INK, 0)) + k.stroke("M-5 7q5 6 10 0", k.INK, 2.5)
    return k.place(face, x, y, size)


def _switch(y, colour=k.WHITE):
    return k.circle(0, y, 7, colour, FINE)


def _bolt(y, colour=k.YELLOW):
    return k.place(k.path("M4 -17L-10 3H-1L-4 17L10 -4H1Z", colour, 2.5), 0, y)


def _neck(top, bottom=100):
    return k.polygon([(-8, top), (8, top), (13, bottom), (-13, bottom)], CHROME)


def _pliers(colour, jaw, hinge=70, spread=31):
    """`jaw` is the right half of the beak."""
    arm = f"M13 {hinge + 34}C{spread} {hinge + 56} {spread + 4} 160 {spread - 11} 192"
    half = k.group(
        _wire(f"M-4 {hinge}L12 {hinge + 34}", 11),
        k.shaded(k.limb(arm, 15, colour)),
        k.shaded(k.path(jaw, METAL), depth=(4, 2)),
    )
    return k.group(
        k.mirrored(half), k.circle(0, hinge, 14, CHROME), k.circle(0, hinge, 5, colour, 2.5)
    )


def bottle(liquid, emblem):
    """The rinse. Its spout rises at the far left, which is where the game starts the spray."""
    flask = (
        "M-13 66C-14 82 -34 88 -34 112V186Q-34 204 -16 204H16Q34 204 34 186V112C34 88 14 82 13 66Z"
    )
    fill = k.shaded(k.path("M-40 108Q-18 96 0 106T40 104V210H-40Z", liquid, 0), depth=(14, 12))
    bubbles = [
        k.circle(x, y, radius, k.WHITE, 0, opacity=0.6)
        for x, y, radius in ((14, 118, 4), (2, 124, 2.5), (-20, 191, 3))
    ]
    drawing = k.group(
        _wire("M0 50V42C0 22 -30 40 -30 14", 7),
        k.polygon([(-35, 0), (-25, 0), (-22, 18), (-38, 18)], liquid, FINE, rounding=3),
        k.shaded(k.path(flask, GLASS), fill, bubbles, shine="M-25 128V112Q-24 102 -17 95"),
        _body(k.box(-18, 46, 36, 24, 7, liquid)),
        k.stroke("M-7 53v10M1 53v10", k.shade(liquid, 0.4), FINE),
        k.circle(0, 158, 27, k.WHITE, FINE),
        k.place(emblem, 0, 158),
    )
    return Instrument(drawing, (-30, 4), liquid, grip=(0, LENGTH / 2))


def _scraper():
    hook = "M-5 80V66C-5 50 14 48 14 30C14 12 -12 8 -24 34C-26 -6 26 -10 26 29C26 56 6 56 6 68V80Z"
    drawing = k.group(
        k.shaded(k.path(hook, METAL), depth=(3, 1)),
        _collar(76),
        _handle(k.YELLOW, _ribs(k.YELLOW, 156), top=94),
    )
    return Instrument(drawing, (-22, 28), k.YELLOW)


def _pump():
    """A funnel on a concertina hose, over a glass bulb that holds what it has sucked up."""
    pleats = (k.box(-13, y, 26, 13, 6.5, k.SKY, FINE) for y in range(94, 44, -11))
    water = k.path("M-40 152Q-18 140 0 150T40 148V210H-40Z", k.BLUE, 0)
    bulb = k.path(
        "M-13 118C-14 134 -33 138 -33 170C-33 215 33 215 33 170C33 138 14 134 13 118Z", GLASS
    )
    drawing = k.group(
        pleats,
        k.shaded(k.path("M-29 16H29C26 36 12 38 10 52H-10C-12 38 -26 36 -29 16Z", k.BLUE)),
        k.ellipse(0, 16, 30, 11, k.WHITE),
        k.ellipse(0, 16, 20, 5, k.shade(k.BLUE, 0.5), 0),
        _body(bulb, water, k.tear(0, 181, 10, k.WHITE, 2.5), shine="M-23 170Q-23 156 -17 148"),
        _body(k.box(-20, 104, 40, 20, 7, k.BLUE)),
    )
    return Instrument(drawing, (0, 16), k.BLUE, grip=(0, 146))


def _polisher():
    puffs = (k.circle(*k.polar(18, angle, 0, 30), 9, "#ffb3c7") for angle in range(0, 360, 40))
    drawing = k.group(
        _neck(44),
        k.shaded(k.union(k.circle(0, 30, 20, "#ffb3c7"), *puffs, line=3.5), depth=(4, 4)),
        k.circle(0, 30, 12, k.PINK, FINE),
        k.sparkle(0, 30, 9),
        _handle(k.PURPLE, _switch(160), k.sparkle(0, 184, 9)),
    )
    return Instrument(drawing, (0, 30), k.PURPLE)


def _brush():
    tufts = [k.box(-30, 13 + 16 * row, 28, 7, 0, k.BLUE, 0) for row in range(3)]
    stem = "M-4 12Q-4 2 6 2T16 12V58C16 76 10 84 17 108C24 140 20 204 0 204C-22 204 -20 146 -14 112C-10 90 -4 82 -4 60Z"
    grip = k.ellipse(1, 122, 7, 15, k.WHITE, 2.5) + k.star(0, 172, 12, k.YELLOW, 2.5)
    drawing = k.group(
        k.shaded(k.box(-30, 6, 32, 54, 7, k.WHITE), tufts, depth=(0, 0)),
        _body(k.path(stem, k.GREEN), grip, shine="M3 14V44"),
    )
    return Instrument(drawing, (-16, 32), k.GREEN)


def _slow_handpiece():
    bristles = k.stroke("M-30 24l12 3M-31 32h13M-30 40l12 -3", k.GOLD, 2.5)
    drawing = k.group(
        k.shaded(k.limb("M0 98V74L13 38", 16, METAL), depth=(4, 0)),
        k.box(-16, 26, 18, 12, 2, CHROME, FINE),
        k.shaded(k.path("M-12 24L-34 12Q-43 32 -34 52L-12 40Z", k.YELLOW), bristles),
        k.shaded(k.circle(14, 32, 19, k.tint(TEAL)), _smile(13, 29), depth=(4, 4)),
        _handle(TEAL, _ribs(TEAL, 150, 4), top=92),
    )
    return Instrument(drawing, (-32, 32), TEAL)


def _fast_handpiece():
    thread = k.stroke("M-7 15L7 21M-9 25L9 32M-9 36L9 43", k.INK, 2.5)
    drawing = k.group(
        k.shaded(k.path("M-4 6Q0 0 4 6L8 16V52H-8V16Z", METAL, 3.5), thread, depth=(3, 0)),
        k.polygon([(-10, 48), (10, 48), (19, 76), (-19, 76)], CHROME, rounding=4),
        _handle(k.RED, _bolt(160), top=84, width=44),
        _body(
            k.box(-26, 72, 52, 30, 12, k.WHITE),
            k.stroke("M-12 82v10M-2 82v10M8 82v10", k.INK, FINE),
        ),
    )
    return Instrument(drawing, (0, 8), k.RED)


def _composite():
    """A chubby pen that squeezes filler out of its bent nozzle when its button is pressed."""
    window = k.box(-13, 80, 26, 58, 11, GLASS)
    paste = k.path("M-20 98Q-8 92 0 97T20 95V150H-20Z", PASTE, 0)
    dollop = k.path(
        "M-17 3C-8 3 -4 10 -5 16C-6 25 -28 25 -29 16C-30 9 -25 3 -17 3Z", PASTE, FINE, PASTE_LINE
    )
    drawing = k.group(
        k.shaded(k.limb("M0 56V40Q0 24 -14 18", 9, k.ORANGE, 3.5), depth=(2, 0)),
        k.shaded(dollop, shine="M-22 12Q-21 9 -18 8", shine_width=3, depth=(3, 3)),
        k.polygon([(-9, 46), (9, 46), (17, 72), (-17, 72)], k.YELLOW, rounding=4),
        _body(
            k.box(-22, 64, 44, 140, 22, k.ORANGE),
            k.shaded(window, paste, k.tooth(0, 114, 18, line=2.5), depth=(0, 0)),
            _smile(0, 154, 0.85),
            shine="M-13 148V176",
        ),
        k.circle(0, 182, 10, k.YELLOW, FINE),
        k.sparkle(0, 182, 6),
    )
    return Instrument(drawing, (-17, 15), k.ORANGE)


def _magnifier():
    drawing = k.group(
        _collar(86),
        _handle(k.ORANGE, _ribs(k.ORANGE, 162), top=104, width=32),
        k.circle(0, 48, 38, k.SKY, 0, opacity=0.65),
        k.shaded(k.limb("M0 10a38 38 0 1 0 0.01 0Z", 8, k.YELLOW), depth=(2, 2)),
        k.gloss(0, 48, 24, 6, 1),
        k.sparkle(12, 60, 8),
    )
    return Instrument(drawing, (0, 48), k.ORANGE, grip=(0, 150))


def _knife():
    blade = k.path("M2 3C-16 10 -20 46 -16 76H13V12Q13 0 2 3Z", METAL)
    edge = k.stroke("M1 13C-8 22 -11 48 -9 70", k.WHITE, 5)
    drawing = k.group(
        k.shaded(blade, edge, depth=(7, 0)),
        _handle(TEAL, k.heart(0, 170, 10, k.WHITE, 2.5), top=80, width=34),
        _collar(72, 42, 18),
    )
    return Instrument(drawing, (2, 10), TEAL)


def _separator():
    paddle = k.path("M-5 80V54C-24 40 -20 2 0 2S24 40 5 54V80Z", METAL)
    pear = "M-11 94H11C12 124 27 142 27 174C27 214 -27 214 -27 174C-27 142 -12 124 -11 94Z"
    drawing = k.group(
        k.shaded(paddle, k.ellipse(0, 25, 7, 13, k.STEEL, 2.5), depth=(3, 1)),
        _body(k.path(pear, k.ORANGE), _smile(0, 168, 1.2), shine="M-9 132L-15 150"),
        _collar(76, 28),
    )
    return Instrument(drawing, (0, 14), k.ORANGE)


def _slicer(colour, wheel, emblem):
    drawing = k.group(
        k.shaded(wheel, k.circle(0, 30, 15, line=2.5, ink=k.WHITE), depth=(4, 4)),
        k.polygon([(-6, 28), (6, 28), (12, 92), (-12, 92)], CHROME, 3.5),
        k.circle(0, 30, 8, colour, FINE),
        _handle(colour, emblem, top=86, width=40),
    )
    return Instrument(drawing, (0, 26), colour)


def needle(thread_end):
    """The curved needle, with `thread_end` as the path of its thread from the eye on."""
    steel = "M16 4C-34 -2 -46 62 -6 84Q6 88 6 76C-26 56 -28 16 16 4Z"
    return k.group(
        k.limb(f"M-4 75{thread_end}", 4, VIOLET, 2.5),
        k.shaded(k.path(steel, METAL, 3.5), depth=(3, 2)),
        k.place(k.ellipse(-6, 75, 5.5, 2.5, k.INK, 0), turn=40, about=(-6, 75)),
    )


def _needle_and_reel():
    turns = k.stroke("".join(f"M-22 {y}l44 -6" for y in range(158, 196, 9)), VIOLET, 2.5)
    drawing = k.group(
        needle("C30 80 30 104 6 110S-14 130 4 142"),
        _body(k.box(-21, 142, 42, 52, 4, k.PURPLE), turns),
        (_body(k.box(-29, y, 58, 14, 6, k.YELLOW)) for y in (136, 190)),
    )
    return Instrument(drawing, (12, 6), k.PURPLE, grip=(0, 116))


def _tweezers():
    leg = (
        "M0 204C16 204 20 186 24 140C28 100 30 70 27 44L19 14Q14 12 14 20L17 48C16 90 10 130 0 164Z"
    )
    pad = k.box(-40, 104, 80, 110, 0, k.BLUE, 0) + k.stroke(
        "M10 116h20M8 126h20M6 136h20", k.WHITE, FINE
    )
    half = k.shaded(k.path(leg, METAL), pad, depth=(3, 0))
    drawing = k.mirrored(half) + _body(
        k.box(-19, 164, 38, 40, 16, k.BLUE), k.tooth(0, 184, 22, line=2)
    )
    return Instrument(drawing, (0, 20), k.BLUE)


def _glue():
    tube = k.path("M-13 62C-26 70 -28 80 -28 96L-33 190H33L28 96C28 80 26 70 13 62Z", k.YELLOW)
    label = (
        k.box(-40, 104, 80, 62, 0, k.WHITE, FINE) + k.tear(0, 141, 14, k.SKY) + _smile(0, 138, 0.75)
    )
    drawing = k.group(
        k.shaded(k.polygon([(-3, 10), (3, 10), (11, 50), (-11, 50)], k.WHITE, 3.5), depth=(4, 0)),
        k.circle(0, 9, 7, k.SKY, FINE),
        _body(tube, label, shine="M-18 94Q-18 80 -10 75"),
        _body(k.box(-17, 46, 34, 19, 6, k.ORANGE)),
        k.box(-35, 186, 70, 18, 5, k.ORANGE),
        k.stroke("".join(f"M{x} 192v6" for x in range(-24, 25, 12)), k.INK, 2.5),
    )
    return Instrument(drawing, (0, 6), k.YELLOW)


def _uv_light():
    rays = (k.polar(reach, angle, 0, 44) for angle in (-40, 0, 40) for reach in (29, 40))
    beams = "".join("M{} {}L{} {}".format(*start, *end) for start, end in zip(rays, rays))
    sun = k.star(0, 168, 14, k.YELLOW, 2.5, points=8, inner=0.66)
    drawing = k.group(
        k.limb(beams, 4, k.tint(VIOLET, 0.6), 2.5),
        k.shaded(k.ellipse(0, 44, 23, 21, k.tint(VIOLET, 0.65), FINE), k.sparkle(-4, 33, 8)),
        _handle(VIOLET, _switch(128, k.GREEN), sun, top=78, width=42),
        _body(
            k.path("M-31 52H31C31 76 22 82 19 96H-19C-22 82 -31 76 -31 52Z", k.PURPLE),
            _smile(-1, 70),
        ),
        _body(k.box(-34, 44, 68, 14, 7, k.YELLOW)),
    )
    return Instrument(drawing, (0, 0), VIOLET, grip=(0, 140))


RINSE = bottle(k.MINT, k.tooth(0, 1, 36, k.SKY, 2.5) + _smile(0, -5, 0.9))
SCRAPER = _scraper()
PUMP = _pump()
POLISHER = _polisher()
BRUSH = _brush()
SLOW_HANDPIECE = _slow_handpiece()
FAST_HANDPIECE = _fast_handpiece()
COMPOSITE = _composite()
MAGNIFIER = _magnifier()
KNIFE = _knife()
SEPARATOR = _separator()
TOOTHED_SLICER = _slicer(k.BLUE, k.star(0, 30, 30, METAL, 3.5, points=12, inner=0.76), _bolt(164))
SMOOTH_SLICER = _slicer(
    k.GREEN, k.circle(0, 30, 26, k.YELLOW), _switch(150) + _ribs(k.GREEN, 172, 2)
)
POINTED_JAWS = Instrument(
    _pliers(k.PINK, "M-2 72L4 46L7 4Q11 0 14 6L21 50Q21 68 8 80Z"), (0, 14), k.PINK
)
ROUND_JAWS = Instrument(
    _pliers(k.YELLOW, "M-2 62C22 52 24 26 8 10Q8 2 16 4C42 20 40 62 8 80Z"), (0, 22), k.YELLOW
)
NEEDLE = _needle_and_reel()
RONGEUR = Instrument(
    _pliers(k.RED, "M-2 62C14 54 18 40 14 28H9Q6 28 6 24V9Q6 4 12 4C38 8 40 58 8 80Z"),
    (0, 18),
    k.RED,
)
TWEEZERS = _tweezers()
GLUE = _glue()
UV_LIGHT = _uv_light()
