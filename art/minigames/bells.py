"""The bells that give the hero and the frog more time."""

from art import kit as k
from art.baker import Picture

SIZE = (84, 88)
BELLS = (("+2", k.ORANGE, k.BLUE), ("+3", k.STEEL, k.PURPLE), ("+5", k.YELLOW, k.PINK))


def _bell(seconds, metal, ribbon):
    body = k.path(
        "M0 -30C22 -30 27 -12 28 4Q29 16 36 24H-36Q-29 16 -28 4C-27 -12 -22 -30 0 -30Z", metal
    )
    return k.group(
        k.circle(0, 32, 9, k.shade(metal, 0.3), 3),
        k.shaded(body, depth=(7, 0), shine="M-21 -6Q-20 -17 -13 -22", shine_width=4),
        k.box(-39, 21, 78, 11, 6, k.tint(metal), 3.5),
        k.mirrored(k.path("M0 -32Q14 -46 21 -39Q25 -30 20 -24Q12 -22 0 -32Z", ribbon, 3)),
        k.circle(0, -32, 5.5, ribbon, 3),
        k.text(seconds, 0, 1, 30, k.WHITE, 3),
    )


def frames(pattern):
    """The three bells under the names that the pattern makes of 1, 2 and 3."""
    return {
        pattern.format(number): Picture.centred(_bell(*bell), *SIZE)
        for number, bell in enumerate(BELLS, 1)
    }
