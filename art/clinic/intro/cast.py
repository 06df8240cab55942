"""Who appears in the introduction."""

from art import kit as k
from art.children import Child
from art.children import figure as f
from art.children.figure import Face, Figure, Limb, Pose, Puppet
from art.children.wardrobe import CHEST, FINE, Outfit
from art.clinic import treats
from art.kit import place

TEAL = "#3fc1b5"
_NAPE = 72
_SHOULDERS = 83
_MASK = "M0 -2Q26 -18 58 -14Q54 4 46 18Q26 32 0 17Q-26 32 -46 18Q-54 4 -58 -14Q-26 -18 0 -2Z"

HAPPY = Face("happy")
PROUD = Pose(HAPPY, (f.ON_HIP, f.ON_HIP), (f.ASTRIDE,) * 2)

HOORAY = PROUD.but(arms=(f.CHEERING,) * 2)
PUNCHING_UP = Limb((60, 62), (76, 22), is_fist=True)
FLYING = Pose(HAPPY, (f.HANGING, PUNCHING_UP), (f.STEPPING, Limb((15, 180), (12, 212), turn=40)))


def _hero(style, skin, hair, iris, suit, trim, emblem, **extras):
    girl = Child(0, style, True, skin, hair, iris, suit, suit, trim, trim)
    motif = (
        k.circle(*CHEST, 18, k.WHITE, FINE)
        + place(emblem, *CHEST)
        + k.box(-40, 126, 80, 10, 0, trim, FINE)
    )
    outfit = Outfit(
        suit, trim, motif, True, k.shade(suit), skirt=suit, hem=164, boots=trim, gloves=k.WHITE
    )
    return Figure(girl, outfit, mask=k.path(_MASK, suit, FINE), **extras)


def _daisy():
    petals = (k.circle(*k.polar(8.5, angle), 5.5, k.PINK, 0) for angle in range(0, 360, 72))
    return k.group(petals, k.circle(0, 0, 5, k.YELLOW, 0))


def _braids(colour):
    plait = (
        k.shaded(k.ellipse(62 + 5 * n, 30 + 17 * n, 12 - n, 12, colour, 3)) for n in (3, 2, 1, 0)
    )
    return k.mirrored(k.group(plait))


_BOW = k.mirrored(k.path("M0 0L26 -16Q34 0 26 16Z", k.YELLOW, 3)) + k.circle(0, 0, 7, k.YELLOW, 3)
_NOTE = k.circle(-4, 7, 5.5, k.PURPLE, 0) + k.stroke("M0 7V-11q8 2 9 9", k.PURPLE, 3.5)
DAISY = _hero(
    "curls",
    "#9c6644",
    "#4a2f2a",
    "#7a4a36",
    k.ORANGE,
    k.YELLOW,
    _daisy(),
    over=place(_BOW, 34, -62, turn=24),
)
BREEZE = _hero("bob", "#ffdcc2", "#f5cb62", "#4f9be0", TEAL, k.PINK, k.cloud(0, 0, 28, k.BLUE))
MELODY = _hero(
    "buns", "#e9b88c", "#c9506e", "#6cae4a", k.PURPLE, k.MINT, _NOTE, behind=_braids("#c9506e")
)


def _doctor():
    woman = Child(0, "bob", True, "#f3c29e", "#9a6248", "#3fa6a0", k.WHITE, TEAL, k.PURPLE, k.PINK)
    lapel = k.path("M12 66L0 112L22 92L17 86L26 78Z", k.ENAMEL, FINE)
    motif = k.group(
        k.path("M-14 66L0 112L14 66Z", TEAL, FINE),
        k.mirrored(lapel),
        k.stroke("M0 112V150", width=FINE),
        k.circle(19, 116, 9, TEAL, 0) + k.tooth(19, 116, 12, line=1),
    )
    coat = Outfit(k.WHITE, k.PURPLE, motif, True, TEAL, skirt=k.WHITE, hem=206)
    glasses = k.mirrored(k.circle(24, 8, 19, "none", 3, k.shade(k.PURPLE, 0.4))) + k.stroke(
        "M-5 6h10", width=3
    )
    mirror = (
        k.limb("M-64 -30Q0 -58 64 -30", 6, TEAL, 2.4)
        + k.circle(-8, -48, 17, k.STEEL, 3)
        + k.circle(-8, -48, 9, k.WHITE, 2)
    )
    return Figure(woman, coat, 2.8, over=glasses + mirror, head_scale=0.74)


DOCTOR = _doctor()


def grown_up(pose):
    """The pose with longer limbs."""

    def longer(limb, top, stretch):
        joint, end = ((x, top + (y - top) * stretch) for x, y in (limb.joint, limb.end))
        return Limb(joint, end, limb.turn, limb.is_fist, holds=limb.holds)

    arms = tuple(longer(arm, _SHOULDERS, 1.2) for arm in pose.arms)
    return pose.but(arms=arms, legs=tuple(longer(leg, f.SEAT[1], 1.6) for leg in pose.legs))


def enter(rig, figure, name, at, scale):
    """Adds a puppet that the bone `name` carries about; a masked one gets a cape."""
    rig.bone(name, (at[0], at[1] + f.SEAT[1] * scale))
    if figure.mask:
        cloth = "M-24 70H24Q66 120 82 196Q54 186 40 202Q20 190 0 204Q-20 190 -40 202Q-54 186 -82 196Q-66 120 -24 70Z"
        cape = k.shaded(k.path(cloth, figure.child.accent, figure.line), depth=(12, 0))
        nape = (at[0], at[1] + _NAPE * scale)
        rig.bone(f"{name}_cape", nape, place(cape, *at, scale), parent=f"{name}_body")
    return Puppet(rig, figure, f"{name}_", at, scale, name)


def robot():
    """A sweet dispenser on wheels, standing on the origin."""
    drops = (
        k.circle(x + row % 2 * 14, -190 - 24 * row, 14, k.RAINBOW[(2 * row + x // 28) % 6], 2.5)
        for row in range(2)
        for x in range(-84, 90, 28)
    )
    eyes = k.eye(-32, -272, 25, k.GREEN, (-1, 0.2)) + k.eye(26, -268, 18, k.GREEN, (-1, -0.5))
    body = k.polygon([(-62, -176), (62, -176), (80, -34), (-80, -34)], k.RED, rounding=18)
    return k.group(
        place(treats.lollipop(k.PINK), 6, -340, 0.42, 12),
        k.limb("M62 -140Q112 -130 108 -180", 12, k.STEEL)
        + place(treats.sweet(k.YELLOW), 108, -192),
        k.shaded(k.circle(0, -250, 88, treats.GLASS), drops, k.gloss(0, -250, 74)),
        eyes,
        k.shaded(
            body,
            k.mouth(-4, -122, 70, "grin"),
            (k.circle(x, -62, 8, k.YELLOW, 3) for x in (-34, -4, 26)),
            depth=(12, 0),
        ),
        k.box(-70, -184, 140, 20, 10, k.YELLOW),
        k.mirrored(k.circle(48, -26, 26, "#6b5a78") + k.circle(48, -26, 12, k.MINT, 3)),
    )


def ray_arm():
    """The robot's arm, with an ice-cream cone for a nozzle. Its shoulder is the origin."""
    return k.limb("M0 0Q-26 14 -50 0", 12, k.STEEL) + place(
        treats.ice_cream(k.tint(k.PINK)), -66, 0, 0.6, -90
    )
