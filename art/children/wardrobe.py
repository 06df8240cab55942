"""Clothes. A motif is drawn on the torso, which runs from y = 68 to 152 below the head's centre."""

from dataclasses import dataclass

from art import kit as k

FINE = 2.2
CHEST = (0, 104)


@dataclass(frozen=True)
class Outfit:
    """`trousers`, `shorts`, `skirt` and the rest are colours; without one the thing is not worn."""

    top: str
    shoes: str
    motif: str = ""
    has_long_sleeves: bool = False
    trousers: str = None
    shorts: str = None
    skirt: str = None
    hem: int = 172
    boots: str = None
    gloves: str = None


def collar(colour=k.WHITE):
    return k.mirrored(k.path("M0 76Q4 90 16 87Q25 82 19 66Z", colour, FINE))


def buttons(colour=k.WHITE):
    return k.group(k.circle(0, y, 3.2, colour, 1.5) for y in (96, 112, 128))


def stripes(colour):
    return k.stroke("".join(f"M-40 {y}q40 8 80 0" for y in range(88, 140, 17)), colour, 7)


def _pinafore(child):
    return Outfit(
        child.shirt,
        child.shoes,
        k.group(
            k.mirrored(k.limb("M17 66L14 100", 6, child.trousers, FINE)),
            k.path("M-20 98H20L23 126H40V160H-40V126H-23Z", child.trousers, FINE),
            k.mirrored(k.circle(13, 104, 2.6, k.WHITE, 0)),
            k.heart(0, 118, 8, child.accent, 0),
        ),
        skirt=child.trousers,
    )


def _football_shirt(child):
    motif = stripes(k.tint(child.shirt, 0.7)) + k.star(*CHEST, 15, child.accent, FINE)
    return Outfit(child.shirt, child.shoes, motif, shorts=child.trousers)


def _rocket_shirt(child):
    rocket = k.group(
        k.path("M-4 12L0 24L4 12Z", child.accent, 0),
        k.path("M0 -4L13 15H-13Z", k.RED, FINE),
        k.path("M0 -20Q13 -6 6 13H-6Q-13 -6 0 -20Z", k.WHITE, FINE),
        k.circle(0, -3, 3.4, child.shirt, 1.5),
    )
    motif = k.place(rocket, 0, 110, turn=25)
    return Outfit(child.shirt, child.shoes, motif, trousers=child.trousers)


def _party_dress(child):
    sash = k.box(-40, 124, 80, 10, 0, child.accent, FINE)
    dots = (k.circle(x, y, 3, k.WHITE, 0) for x, y in ((-16, 100), (0, 110), (16, 100)))
    motif = k.group(dots, collar(), sash)
    return Outfit(child.shirt, child.shoes, motif, trousers=child.trousers, skirt=child.shirt)


def _hoodie(child):
    motif = k.group(
        k.path("M-14 114H14L22 136H-22Z", k.tint(child.shirt, 0.35), FINE),
        k.mirrored(k.stroke("M7 84V102", k.WHITE, 3)),
        k.path("M-30 66Q-22 90 0 86Q22 90 30 66Z", k.shade(child.shirt), FINE),
    )
    return Outfit(child.shirt, child.shoes, motif, has_long_sleeves=True, shorts=child.trousers)


_EVERYDAY = {1: _pinafore, 2: _football_shirt, 3: _rocket_shirt, 4: _party_dress, 5: _hoodie}


def everyday(child):
    return _EVERYDAY[child.model](child)


def pyjamas(child):
    cloth = k.tint(child.shirt, 0.25)
    motif = stripes(k.tint(cloth, 0.6)) + collar() + buttons()
    return Outfit(cloth, k.tint(child.shoes), motif, has_long_sleeves=True, trousers=cloth)
