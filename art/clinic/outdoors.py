"""Landscapes in the design box with y down, and the things that stand in them on (0, 0)."""

from art import kit as k
from art.clinic.interior import BOTTOM, LEFT, RIGHT, TOP, band, pattern

SOFT_INK = "#a38bab"
LAWN = "#b5ec9c"
DAY = ("#8fd8fb", "#e6fbff")
DUSK = ("#9c8fe6", "#ffd3b8")


def soft(shape, *arguments, line=3):
    """Scenery has a paler, thinner outline than what the player touches."""
    return shape(*arguments, line=line, ink=SOFT_INK)


def tree(x, y, scale, leaves="#9fe39a"):
    puffs = ((0, -128, 44), (-34, -92, 36), (34, -92, 36), (0, -80, 36))
    line = 3 / max(scale, 1)
    crown = soft(k.union, *(k.circle(*puff, leaves) for puff in puffs), line=line)
    apples = (
        k.circle(u, v, 2 * line + 1.5, k.tint(k.PINK, 0.2), 0)
        for u, v in ((-30, -96), (8, -134), (28, -86))
    )
    scallops = (
        "M-52 -84q5 7 11 1M-22 -124q5 7 11 1M-8 -84q5 7 11 1M16 -110q5 7 11 1M-14 -152q5 7 11 1"
    )
    trunk = soft(k.path, "M-8 -60H8L12 0H-12Z", "#d9b08c", line=line)
    return k.place(
        [trunk, k.shaded(crown, k.stroke(scallops, k.shade(leaves), line * 1.3), apples)],
        x,
        y,
        scale,
    )


def bush(x, y, scale=1):
    puffs = (
        k.circle(u, v, r, "#9fe39a") for u, v, r in ((-24, -8, 17), (0, -16, 24), (24, -8, 17))
    )
    return k.place(k.shaded(soft(k.union, *puffs, line=3 / scale)), x, y, scale)


def _window(x, y):
    pane = soft(k.box, x - 22, y - 26, 44, 52, 12, k.SKY)
    bars = k.stroke(f"M{x} {y - 26}v52M{x - 22} {y}h44", k.WHITE, 4)
    return k.shaded(pane, bars) + soft(k.box, x - 28, y + 24, 56, 10, 5, k.WHITE)


def clinic():
    """Standing on the origin."""
    awning = soft(k.path, "M-44 -112H44L56 -84Q56 -74 44 -74H-44Q-56 -74 -56 -84Z", k.WHITE)
    stripes = (k.stroke(f"M{x} -112L{x * 1.3} -70", k.tint(k.PINK, 0.25), 14) for x in (-30, 0, 30))
    roof = soft(
        k.path,
        "M-112 -244H112L144 -190Q146 -180 134 -180H-134Q-146 -180 -144 -190Z",
        k.tint(k.ORANGE, 0.25),
    )
    return k.group(
        k.shaded(soft(k.box, -128, -190, 256, 190, 8, k.CREAM), depth=(14, 0), dark="#f7e6cf"),
        k.shaded(roof, depth=(0, 10)),
        k.mirrored(_window(86, -66) + _window(86, -140)),
        k.shaded(soft(k.box, -34, -90, 68, 90, 6, k.MINT)),
        k.stroke("M0 -74V0M-9 -42v10M9 -42v10", SOFT_INK, 3),
        k.shaded(awning, stripes),
        soft(k.circle, 0, -204, 60, k.WHITE),
        k.circle(0, -204, 50, k.tint(k.BLUE, 0.25), 0),
        k.tooth(0, -202, 64, line=3),
        k.mirrored(k.circle(11, -210, 3.5, k.INK, 0)),
        k.mouth(0, -199, 16, line=3),
        soft(k.box, -50, -4, 100, 14, 6, k.ENAMEL),
        k.mirrored(bush(104, 4)),
    )


def flower(x, y, colour):
    petals = k.union(
        *(k.circle(*k.polar(10, a, x, y), 7.5, colour) for a in range(0, 360, 72)), line=0
    )
    stem = k.stroke(f"M{x} {y}v30m0 -4q4 -10 13 -10", "#7fcf7c")
    return stem + petals + k.circle(x, y, 6, k.YELLOW, 0)


def sky(horizon, colours=DAY):
    clouds = ((110, -150, 200), (500, -50, 160), (70, 90, 150), (380, 190, 110), (650, 330, 150))
    return k.group(
        band(TOP, horizon + 60, k.linear(*colours)),
        (k.cloud(*cloud, opacity=0.85) for cloud in clouds),
    )


def sun(x, y):
    return k.star(x, y, 84, "#ffefb8", 0, points=12, inner=0.72) + k.circle(x, y, 48, "#ffe08a", 0)


def meadow(horizon, grass=LAWN):
    y = horizon
    hills = (
        f"M{LEFT} {y - 60}Q110 {y - 150} 300 {y - 40}Q520 {y - 130} {RIGHT} {y - 70}v200H{LEFT}Z"
    )
    tuft = k.stroke("M0 0l-7 -12m7 12v-17m0 17l7 -12", k.shade(grass, 0.2), 3)
    return k.group(
        k.path(hills, k.tint(grass, 0.45), 0),
        k.path(f"M{LEFT} {y}Q320 {y - 40} {RIGHT} {y}V{BOTTOM}H{LEFT}Z", grass, 0),
        pattern(tuft, horizon + 60, BOTTOM, step=150),
    )


def flower_bed(y):
    colours = (k.WHITE, k.tint(k.PINK), k.tint(k.PURPLE))
    return k.group(
        k.place(flower(0, 0, colours[n % 3]), 20 + 100 * n, y + n * 53 % 130, 1.5) for n in range(7)
    )


def fence(y):
    pale = soft(k.path, "M-15 0V-78L0 -96L15 -78V0Z", k.WHITE)
    rails = (soft(k.box, LEFT - 9, y - rise, 740, 12, 0, k.CREAM) for rise in (66, 32))
    return k.group(rails, (k.place(pale, x, y) for x in range(LEFT, RIGHT + 1, 48)))


def house(wall, roof):
    return k.group(
        k.shaded(soft(k.box, -90, -190, 180, 190, 4, wall), depth=(12, 0)),
        k.shaded(soft(k.path, "M-108 -184L0 -276L108 -184Z", roof)),
        k.mirrored(_window(42, -136)),
        _window(42, -58),
        soft(k.box, -66, -84, 50, 84, 8, roof),
    )


def fir(colour="#7fcfa0"):
    tiers = (
        k.shaded(soft(k.path, f"M0 {y - 110}L{half} {y}Q0 {y + 18} {-half} {y}Z", colour))
        for y, half in ((-30, 74), (-86, 58), (-138, 42))
    )
    return k.group(soft(k.box, -10, -34, 20, 34, 3, "#d9b08c"), tiers)


def tent(colour):
    """A tepee, 360 wide and 420 tall, with its flaps tied back."""
    zigzag = "M-200 -60" + "l20 -24l20 24" * 10
    return k.group(
        k.mirrored(k.limb("M-8 -350L26 -430", 9, "#d9b08c", 3)),
        k.shaded(
            k.polygon([(0, -390), (190, 0), (-190, 0)], colour, rounding=12),
            k.stroke(zigzag, k.WHITE, 8),
            k.place(k.stroke(zigzag, k.WHITE, 8), 0, -230),
            depth=(18, 0),
        ),
        k.path("M0 -270Q40 -90 130 0H-130Q-40 -90 0 -270Z", k.mix(colour, k.INK, 0.6)),
    )
