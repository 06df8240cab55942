"""Toys, each standing on the origin."""

from art import kit as k
from art.clinic.decor import LINE


def blocks():
    cubes = ((-23, 0, k.PINK, "A"), (23, 0, k.BLUE, "B"), (-2, -44, k.YELLOW, "C"))
    return k.group(
        k.shaded(k.box(x - 22, y - 44, 44, 44, 7, colour, LINE))
        + k.text(letter, x - 1, y - 23, 30, k.WHITE)
        for x, y, colour, letter in cubes
    )


def beach_ball():
    gores = k.path("M0 -76Q-44 -40 0 0Q-70 -4 -40 -70Z", k.RED, 0)
    gores += k.path("M0 -76Q44 -40 0 0Q12 -40 0 -76Z", k.BLUE, 0)
    return k.shaded(k.circle(0, -36, 36, k.YELLOW, LINE), gores, k.gloss(0, -36, 26))


def football():
    def patch(x, y, turn):
        corners = [k.polar(13, turn + 72 * n, x, y) for n in range(5)]
        return k.polygon(corners, k.INK, 0)

    angles = range(0, 360, 72)
    seams = "".join("M0 -38L{} {}".format(*k.polar(30, angle, 0, -38)) for angle in angles)
    patches = (patch(*k.polar(37, angle, 0, -38), angle + 180) for angle in angles)
    ball = k.circle(0, -38, 38, k.WHITE, LINE)
    return k.shaded(ball, k.stroke(seams, width=2), patch(0, -38, 0), patches)


def wheel(x, y, radius, colour=k.YELLOW):
    return k.circle(x, y, radius, "#6b5a78", LINE) + k.circle(x, y, radius * 0.52, colour, 2.5)


def train():
    def wagon(x, colour):
        return k.shaded(k.box(x - 34, -50, 68, 38, 7, colour, LINE), k.star(x, -34, 10, k.WHITE, 0))

    return k.group(
        k.stroke("M-110 -20H90"),
        wagon(20, k.GREEN) + wagon(102, k.PURPLE),
        k.polygon([(-116, -82), (-92, -82), (-98, -50), (-110, -50)], k.YELLOW, LINE),
        k.shaded(k.box(-128, -56, 76, 44, 16, k.RED, LINE)),
        k.shaded(k.box(-74, -84, 46, 72, 6, k.BLUE, LINE), k.box(-64, -72, 26, 22, 5, k.SKY, 3)),
        k.box(-80, -92, 58, 12, 6, k.YELLOW, 3),
        (wheel(x, -12, 13) for x in (-106, -52, 2, 38, 84, 120)),
    )


def stacking_rings():
    rings = (
        k.shaded(k.box(6 * n - 38, -17 * (n + 1), 76 - 12 * n, 18, 9, colour, 3), depth=(0, 4))
        for n, colour in enumerate(k.RAINBOW[4::-1])
    )
    return k.group(rings, k.circle(0, -94, 11, k.PURPLE, 3))


def rocket():
    hull = k.path("M0 -130Q42 -84 22 -18H-22Q-42 -84 0 -130Z", k.WHITE, LINE)
    return k.group(
        k.mirrored(k.path("M20 -60Q48 -40 44 0L16 -22Z", k.RED, LINE)),
        k.shaded(hull, k.box(-30, -134, 60, 34, 0, k.RED, 3)),
        k.circle(0, -70, 13, k.BLUE, LINE),
    )


def balloon(colour, string=150):
    """Tied to the origin."""
    y = -string - 44
    return k.group(
        k.stroke(f"M0 0q-14 {-string / 4} 0 {-string / 2}t0 {-string / 2}", width=2.5),
        k.polygon([(0, -string - 6), (8, -string + 8), (-8, -string + 8)], colour, 3),
        k.shaded(k.ellipse(0, y, 37, 44, colour, LINE), k.gloss(0, y - 4, 27)),
    )
