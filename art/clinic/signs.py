"""The sign of each treatment, about 76 across: in the patients' bubbles and on the doors."""

from art import kit as k
from art.clinic import decor
from art.ui import mascot

COLOURS = (k.BLUE, k.YELLOW, k.GREEN, k.PINK)
_LINE = 3


def _tooth(mood, *marks):
    eyes = k.mirrored(k.circle(10, -5, 3, k.INK, 0) + k.cheek(17, 2, 4.5))
    return k.group(k.tooth(0, 2, 62, line=_LINE), marks, eyes, k.mouth(0, 5, 12, mood, 2.5))


def _cleaning():
    foam = (k.circle(x, y, r, k.SKY, 2) for x, y, r in ((-24, -18, 8), (-31, -4, 5), (24, -14, 6)))
    brush = k.place(mascot.toothbrush(), 18, -34, (-0.42, 0.26), turn=-90)
    return k.place(_tooth("smile"), 0, 8, 0.92) + k.group(brush, foam)


def _decay():
    hole = k.path("M8 -24Q14 -31 22 -27Q31 -22 27 -12Q20 -7 15 -13Q7 -15 8 -24Z", k.BROWN, 2)
    spots = k.circle(-17, -17, 4, k.BROWN, 0) + k.circle(-15, 17, 3, k.BROWN, 0)
    return k.place(_tooth("frown", hole, spots), scale=1.08)


def _surgery():
    gum = k.path("M-36 36V22Q-34 12 -24 16Q0 26 24 16Q34 12 36 22V36Z", k.TONGUE, _LINE)
    plaster = k.box(-17, -7, 34, 14, 6, "#ffd9a8", 2) + k.box(-5, -7, 10, 14, 0, k.CREAM, 1.5)
    ache = k.stroke("M-28 -27l-6 -6M-18 -32l-3 -7M-33 -17l-6 -2", k.RED, 3.5)
    return _tooth("frown") + gum + k.place(plaster, 18, -22, turn=35) + ache


def _decoration():
    tooth = _tooth("smile").replace(k.WHITE, k.tint(k.PURPLE, 0.65))
    glints = k.sparkle(-27, -25, 12, k.YELLOW, 2) + k.sparkle(31, 22, 8, k.YELLOW, 2)
    return tooth + k.place(decor.gem(k.PINK), 17, -10, 0.62, 15) + glints


def sign(level):
    """`level` counts from 0."""
    return (_cleaning, _decay, _surgery, _decoration)[level]()
