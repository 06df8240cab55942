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
    low_foam = (
        k.circle(x, 680 - 24 * (x // 120 % 2), 90, k.tint(k.SKY, 0.55), 0)
        for x in range(-360, 361, 120)
    )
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
        k.box(-360, 480, 720, 270, 0, k.WHITE, 0),
        low_foam,
        k.box(-360, 690, 720, 60, 0, k.tint(k.SKY, 0.55), 0),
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
