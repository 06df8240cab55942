"""The sheet that all mini-games share: the count-down, and the chooser's cloud."""

from art import kit as k
from art.baker import Sheet, recipe

DIGITS = {"3": k.PINK, "2": k.ORANGE, "1": k.BLUE}


def _lettering(words, size, colour):
    return k.group(
        k.text(words, 0, 4, size, k.WHITE, 18, k.WHITE),
        k.text(words, 0, 8, size, k.INK, 6),
        k.text(words, 0, 0, size, colour, 6),
    )


def _digit(digit, colour):
    return k.group(
        k.circle(0, 6, 136, k.WHITE, 0),
        k.circle(0, 12, 120, k.shade(colour, 0.25), 6),
        k.circle(0, 0, 120, colour, 6),
        k.gloss(0, 0, 100, 12),
        k.text(digit, 0, 0, 200, k.WHITE, 6),
    )


def _ready():
    sparkles = k.sparkle(250, -76, 28, k.WHITE, 4) + k.sparkle(-250, 76, 28, k.WHITE, 4)
    return k.place(_lettering("Ready?", 160, k.YELLOW), turn=-4) + sparkles


def _go():
    return k.group(
        k.star(0, 0, 236, k.WHITE, 0, points=12, inner=0.78),
        k.shaded(k.star(0, 0, 216, k.YELLOW, 6, points=12, inner=0.78), depth=(8, 12)),
        k.place(_lettering("GO!", 190, k.GREEN), turn=-6),
    )


@recipe
def sheet():
    frames = {f"{digit}.png": _digit(digit, colour) for digit, colour in DIGITS.items()}
    frames.update({"ready.png": _ready(), "go.png": _go(), "cloud.png": k.cloud(0, 0, 190)})
    yield Sheet("MiniGames/mini_public.plist", frames)
