"""The baby toys of the sorting and flipping games. Each fits `SIZE` around the origin."""

from art import kit as k
from art.minigames.scenery import smile

SIZE = 136
RUBBER = "#ffd9a0"
PINE = "#e9b678"


def feeder():
    teat = k.path("M-18 -34Q-17 -46 -8 -49C-12 -70 12 -70 8 -49Q17 -46 18 -34Z", RUBBER)
    milk = k.path("M-40 -2Q-20 -10 0 -3T40 -4V70H-40Z", k.WHITE, 0, opacity=0.95)
    marks = k.stroke("M-30 -10H-18M-30 2H-22M-30 14H-22", k.BLUE, 3)
    bottle = k.group(
        k.shaded(teat, depth=(4, 0)),
        k.shaded(k.box(-31, -26, 62, 88, 20, k.SKY), milk, marks, depth=(6, 0)),
        k.shaded(k.box(-28, -38, 56, 20, 7, k.BLUE), shine="M-19 -30H-6", shine_width=4),
        smile(0, 30, 16),
    )
    return k.place(bottle, turn=18)


def plane():
    hull = k.path(
        "M52 0C52 -26 14 -28 -8 -20L-38 -12L-48 -36H-62L-60 2C-40 22 -10 28 18 28C40 28 52 18 52 0Z",
        k.GREEN,
    )
    drawing = k.group(
        k.limb("M22 24V40", 4, k.STEEL, 3),
        k.circle(22, 44, 9, k.PURPLE),
        k.path("M4 -18L-14 -48Q-26 -52 -28 -44L-22 -12Z", k.YELLOW),
        k.shaded(k.path("M-2 -20C0 -46 32 -46 36 -18Z", k.SKY), depth=(4, 0)),
        k.shaded(hull),
        k.shaded(k.path("M4 6L-18 46Q-32 52 -38 42L-26 4Z", k.YELLOW), depth=(4, 3)),
        smile(27, 0, 12),
        k.ellipse(58, -18, 6, 18, k.WHITE, 3),
        k.ellipse(58, 20, 6, 18, k.WHITE, 3),
        k.circle(57, 1, 8, k.YELLOW, 3),
    )
    return k.place(drawing, turn=-8)


def dummy():
    teat = k.path(
        "M-11 -12C-8 -26 -22 -32 -21 -45C-19 -70 19 -70 21 -45C22 -32 8 -26 11 -12Z", RUBBER
    )
    shield = k.path(
        "M0 -16C22 -28 54 -22 54 0S22 24 0 18C-22 24 -54 22 -54 0S-22 -28 0 -16Z", k.PINK
    )
    drawing = k.group(
        k.shaded(teat, shine="M-12 -44Q-11 -53 -4 -55", shine_width=4),
        k.circle(0, 36, 23, line=17) + k.circle(0, 36, 23, line=9, ink=k.MINT),
        k.shaded(shield, shine="M-45 -4Q-42 -13 -30 -14", shine_width=4),
        k.mirrored(k.heart(36, 3, 7, k.WHITE, 0)),
        k.shaded(k.circle(0, 4, 21, k.WHITE), depth=(2, 3)),
        smile(0, 3, 11),
    )
    return k.place(drawing, turn=24)


def rattle():
    stripes = k.stroke("M-40 -56Q0 -42 40 -56M-40 -6Q0 8 40 -6", k.YELLOW, 9)
    drawing = k.group(
        k.limb("M0 0V36", 11, k.YELLOW),
        k.circle(0, 54, 13, line=16) + k.circle(0, 54, 13, line=8, ink=k.PURPLE),
        k.shaded(k.circle(0, -30, 39, k.PURPLE), stripes),
        k.mirrored(k.path("M0 18L22 8Q27 19 22 30Z", k.PINK, 3)),
        k.circle(0, 18, 6, k.PINK, 3),
        smile(0, -26, 17),
    )
    return k.place(drawing, turn=-34)


def ball():
    panels = (
        k.path("M-14 -26Q-60 -20 -66 20L-40 60Q-44 10 -14 -26Z", k.RED, 3),
        k.path("M-14 -26Q-10 30 10 66L60 40Q34 -6 -14 -26Z", k.BLUE, 3),
        k.path("M-14 -26Q30 -36 66 -10L30 -66Q0 -54 -14 -26Z", k.RED, 3),
        k.path("M-14 -26Q-20 -46 -14 -66L-60 -44Q-36 -40 -14 -26Z", k.BLUE, 3),
    )
    return k.shaded(k.circle(0, 0, 58, k.WHITE), panels, k.circle(-14, -26, 10, k.YELLOW, 3))


def car():
    body = k.path(
        "M-50 34Q-64 34 -63 16Q-63 -4 -46 -6C-42 -56 26 -56 34 -8Q64 -6 64 20Q64 34 52 34Z", k.RED
    )
    wheels = (k.circle(x, 34, 17, "#6b5a7d") + k.circle(x, 34, 7, k.WHITE, 0) for x in (-32, 34))
    return k.group(
        k.shaded(body, k.circle(60, 8, 9, k.YELLOW, 3), shine="M-54 14Q-54 4 -44 3"),
        k.path("M-34 -8Q-30 -31 -10 -33V-8ZM-1 -8V-33Q18 -30 22 -8Z", k.SKY, 3),
        k.stroke("M-2 4H8"),
        wheels,
    )


def duck():
    body = k.path("M-58 -8Q-36 8 -10 0H36C68 20 54 56 8 56C-40 58 -62 34 -58 -8Z", k.YELLOW)
    return k.group(
        k.shaded(k.path("M38 -30Q52 -28 64 -32C66 -14 50 -10 36 -12Z", k.ORANGE), depth=(0, 5)),
        k.shaded(k.union(body, k.circle(14, -26, 31, k.YELLOW)), shine="M-8 -32Q-5 -46 8 -49"),
        k.path("M-32 16Q-12 20 6 16C22 26 10 44 -8 42Q-28 38 -32 16Z", k.tint(k.YELLOW), 3),
        k.eye(24, -31, 9, look=(0.5, 0), line=2.5),
        k.cheek(16, -14, 7),
    )


def rings():
    tiers = ((-28, 26, k.PINK), (-6, 37, k.ORANGE), (16, 48, k.GREEN), (38, 59, k.BLUE))
    hoops = (
        k.shaded(
            k.box(-half, y, 2 * half, 24, 12, colour),
            shine=f"M{12 - half} {y + 8}h14",
            shine_width=4,
        )
        for y, half, colour in tiers
    )
    return k.group(k.shaded(k.circle(0, -44, 19, k.YELLOW), depth=(3, 3)), smile(0, -45, 9), hoops)


def rocking_horse():
    horse = k.union(
        k.limb("M-22 10L-34 46M18 10L30 46", 13, PINE),
        k.box(-38, -10, 70, 36, 18, PINE),
        k.limb("M16 0L24 -32", 24, PINE),
        k.limb("M26 -38L47 -24", 24, PINE),
        k.path("M16 -46L20 -62L32 -48Z", PINE),
    )
    return k.group(
        k.limb("M-36 -2Q-56 -8 -55 20", 10, k.BROWN),
        k.limb("M16 -46Q2 -34 2 -12", 14, k.BROWN),
        k.shaded(horse, depth=(3, 4)),
        k.path("M-20 -11H4V4Q-8 16 -20 4Z", k.BLUE, 3),
        k.limb("M-56 40Q0 74 56 40", 8, k.PURPLE),
        k.eye(31, -36, 6.5, line=2),
        k.circle(52, -25, 2, k.INK, 0),
        k.stroke("M40 -20Q43 -15 48 -15", width=2.5),
    )
