"""The game's name, the loading cover, and the shape of a promoted game's icon."""

import math

from art import kit as k
from art.baker import Image, Picture, recipe
from art.ui import mascot

NAME_COLOURS = (k.PINK, k.ORANGE, k.YELLOW, k.GREEN, k.PURPLE)


def arched(words, size, colours, line, spacing, radius):
    """The (middle, drawing) of each letter of a word that bends over the origin."""
    left = -k.text_width(words, size) / 2
    for index, letter in enumerate(words):
        x = left + k.text_width(words[: index + 1], size) - k.text_width(letter, size) / 2
        angle = math.degrees(x * spacing / radius)
        colour = colours[index % len(colours)]
        fill = k.linear((0.25, k.tint(colour, 0.45)), (0.6, colour))
        drawing = k.text(letter, 0, line, size, k.INK, line) + k.text(
            letter, 0, 0, size, fill, line
        )
        middle = k.polar(radius, angle, 0, radius)
        yield middle, k.place(drawing, *middle, turn=angle)


def name_letters():
    return list(arched("Vexal", 178, NAME_COLOURS, 7, 1.1, 900))


def plaque():
    """The second word, on a squeeze of toothpaste under the first."""
    paste = k.path(
        "M-178 104Q0 72 172 102C200 106 222 96 232 76C254 120 232 196 170 190Q0 164 -164 194"
        "C-228 202 -240 116 -178 104Z",
        k.BLUE,
        6,
    )
    letters = [drawing for _, drawing in arched("Dental", 84, [k.WHITE], 5, 1.16, 1000)]
    return k.shaded(paste, depth=(0, 12), shine="M-202 140Q-196 122 -176 117") + k.place(
        letters, 0, 131
    )


def _bubble(x, y, radius):
    return k.circle(x, y, radius, k.WHITE, 0, opacity=0.4) + k.gloss(
        x, y, radius * 0.68, radius * 0.16, 0.9
    )


def _brush(colour, bristle=k.BLUE):
    """A child's toothbrush, upright, with its handle's end at the origin."""
    head = k.shaded(
        k.box(0, -196, 30, 46, 8, k.WHITE),
        k.stroke("M2 -184H30M2 -171H30M2 -158H30", bristle, 5),
    )
    handle = k.limb("M-6 -196V-150Q-10 -110 0 -60V0", 22, colour, 4)
    return head + k.shaded(handle, depth=(6, 0), shine="M-8 -140V-100", shine_width=5)


def _cup():
    """A beaker of two toothbrushes, standing on the origin."""
    cup = k.polygon([(-62, -120), (62, -120), (50, 0), (-50, 0)], k.SKY, 5, rounding=12)
    return k.group(
        k.place(_brush(k.PINK), -16, -24, turn=-12),
        k.place(_brush(k.GREEN, k.PINK), 20, -24, turn=10),
        k.shaded(cup, k.tooth(0, -62, 52, line=3), depth=(10, 0), shine="M-44 -104L-36 -24"),
        k.box(-68, -128, 136, 16, 8, k.WHITE, 5),
    )


def _tube():
    """A tube of toothpaste standing on its cap, which is on the origin."""
    body = k.path("M-36 -150Q0 -160 36 -150L30 -18H-30Z", k.WHITE, 5)
    return k.group(
        k.shaded(
            body,
            k.box(-40, -110, 80, 50, 0, k.BLUE, 0),
            k.heart(0, -86, 15, k.WHITE, 0),
            depth=(8, 0),
            shine="M-24 -140L-20 -40",
        ),
        k.stroke("M-30 -150H30", width=5) + k.stroke("M-28 -138H28", k.STEEL, 3),
        k.shaded(k.box(-24, -22, 48, 22, 8, k.PINK, 5), depth=(5, 0)),
    )


def _duck():
    """A bath duck, sitting on the origin and looking left."""
    body = k.path(
        "M40 -36Q56 -34 58 -14C60 6 30 2 -18 2C-52 2 -54 -28 -38 -34Q-10 -22 40 -36Z", k.YELLOW
    )
    return k.group(
        k.shaded(k.union(body, k.circle(-22, -62, 26, k.YELLOW)), shine="M-36 -72Q-32 -82 -22 -84"),
        k.shaded(k.path("M-44 -62Q-60 -62 -68 -54Q-58 -44 -44 -50Z", k.ORANGE), depth=(0, 4)),
        k.stroke("M4 -24Q20 -14 38 -24", k.shade(k.YELLOW, 0.25), 4),
        k.eye(-26, -66, 7, look=(-0.5, 0), line=2.5),
        k.cheek(-16, -50, 6),
    )


def _shelf():
    """The bathroom below the foam: tiles, and a shelf of things for brushing teeth."""
    tiles = (
        k.box(x, y, 74, 74, 10, k.tint(k.MINT, 0.7), 0)
        for x in range(-400, 400, 80)
        for y in range(520, 760, 80)
    )
    drips = (k.circle(x, 528 + 14 * (x // 60 % 3), 36, k.WHITE, 0) for x in range(-390, 391, 60))
    return k.group(
        k.box(-370, 500, 740, 260, 0, k.tint(k.MINT, 0.45), 0),
        tiles,
        k.box(-370, 470, 740, 60, 0, k.WHITE, 0),
        drips,
        (k.ground_shadow(x, 650, 60, 0.12) for x in (-190, 10, 190)),
        k.place(_cup(), -190, 650, 0.72),
        k.place(_duck(), 10, 646, 0.9),
        k.place(_tube(), 190, 650, 0.8, turn=4),
        k.sparkle(-70, 560, 16, k.WHITE),
        k.sparkle(100, 590, 12, k.WHITE),
        k.shaded(k.box(-360, 648, 720, 30, 14, k.WHITE, 5), depth=(0, 8)),
    )


@recipe
def loading_cover():
    bubbles = (
        (-290, -620, 44),
        (-120, -560, 24),
        (250, -660, 34),
        (160, -500, 46),
        (-270, -410, 26),
        (290, -90, 30),
        (-286, 190, 36),
        (270, 270, 44),
        (-230, 330, 18),
    )
    foam = (k.circle(x, 470 + 26 * (x // 90 % 2), 84, k.WHITE, 0) for x in range(-360, 361, 90))
    rays = (
        k.polygon([(0, 130), k.polar(1100, a, 0, 130), k.polar(1100, a + 10, 0, 130)], k.WHITE, 0)
        for a in range(5, 360, 20)
    )
    drawing = k.group(
        k.box(-360, -750, 720, 1500, 0, k.linear(k.MINT, "#c9f3ee", k.MINT), 0),
        k.group(rays, opacity=0.2),
        k.circle(0, 130, 330, k.radial((0, k.WHITE, 0.8), (1, k.WHITE, 0)), 0),
        (_bubble(*bubble) for bubble in bubbles),
        foam,
        _shelf(),
        k.ground_shadow(0, 344, 170),
        k.place(mascot.whole(), 0, 160, 1.1),
        k.place([plaque(), (letter for _, letter in name_letters())], 0, -300),
        (
            k.sparkle(*spark, k.YELLOW, 3)
            for spark in ((168, -10, 30), (214, 26, 16), (-196, 270, 20))
        ),
    )
    yield Image("loading/ui_loading.jpg", Picture.centred(drawing, 720, 1500))


@recipe
def icon_mask():
    shape = k.box(0, 0, 160, 160, 34, k.WHITE, 0)
    yield Image("moregames/moregame_mask.png", Picture(shape, (0, 0, 160, 160)))
