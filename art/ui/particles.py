"""Every particle system. Those with a duration end by themselves; the game stops the others."""

from art import kit as k
from art.baker import Image, Particles, Picture, recipe

TEXTURES = {
    "sparkle": k.circle(0, 0, 22, k.radial((0, k.WHITE, 0.7), (1, k.WHITE, 0)), 0)
    + k.sparkle(0, 0, 30),
    "star": k.star(0, 2, 29, k.WHITE, 3.5),
    "bubble": k.circle(0, 0, 28, k.radial((0.5, k.WHITE, 0.75), (1, k.SKY, 0.95)), 5, k.BLUE)
    + k.gloss(0, 0, 18, 6, 1),
    "drop": k.tear(0, 10, 19, k.BLUE, 0)
    + k.tear(0, 10, 15, k.tint(k.BLUE), 0)
    + k.circle(-6, 8, 5, k.WHITE, 0),
    "crumb": k.polygon(
        [(-24, -12), (4, -26), (26, -4), (14, 24), (-18, 20)], k.WHITE, 5, rounding=9
    ),
    "glow": k.circle(
        0, 0, 31, k.radial((0, k.WHITE, 0.9), (0.4, k.WHITE, 0.4), (1, k.WHITE, 0)), 0
    ),
    "confetti": k.path("M-26 -8Q-13 -20 0 -10T26 -12V8Q13 20 0 10T-26 12Z", k.WHITE, 0),
}

GOLDS = (k.YELLOW, k.tint(k.YELLOW), k.GOLD)
TUMBLING = {"rotation": (0, 360), "spin": (-240, 240)}
ONCE = {"duration": 0.1}

SYSTEMS = {
    "HomeScene/particles/play_sparkle": dict(
        ONCE,
        texture="star",
        burst=28,
        life=(0.6, 1),
        speed=(180, 420),
        gravity=(0, -300),
        start_size=(26, 48),
        end_size=10,
        colors=k.RAINBOW,
        **TUMBLING,
    ),
    "Levels/particles/tool": dict(
        texture="sparkle",
        burst=3,
        rate=9,
        life=(0.7, 1.1),
        area=(80, 170),
        direction=(-20, 20),
        speed=(15, 40),
        start_size=(28, 46),
        end_size=8,
        colors=GOLDS,
        trail=False,
    ),
    "Levels/particles/list": dict(
        ONCE,
        texture="star",
        burst=12,
        life=(0.5, 0.8),
        speed=(90, 160),
        start_size=(20, 30),
        end_size=8,
        colors=GOLDS,
        trail=False,
        **TUMBLING,
    ),
    "Levels/particles/tooldone": dict(
        texture="star",
        burst=22,
        rate=30,
        duration=0.3,
        life=(0.7, 1.2),
        area=(120, 40),
        speed=(140, 340),
        gravity=(0, -260),
        start_size=(26, 46),
        end_size=12,
        colors=k.RAINBOW,
        **TUMBLING,
    ),
    "Levels/particles/changedone": dict(
        texture="sparkle",
        burst=8,
        rate=20,
        duration=0.3,
        life=(0.5, 0.8),
        area=(44, 44),
        speed=(30, 100),
        start_size=(32, 56),
        end_size=6,
        spin=(-90, 90),
        colors=(k.WHITE, k.BLUE, k.YELLOW),
    ),
    "Levels/particles/calculus": dict(
        texture="crumb",
        burst=4,
        rate=24,
        duration=0.8,
        life=(0.4, 0.7),
        area=(24, 16),
        direction=(-80, 80),
        speed=(130, 250),
        gravity=(0, -700),
        start_size=(12, 21),
        colors=("#f2cf5b", "#c99a2e", k.CREAM),
        fade=0.3,
        **TUMBLING,
    ),
    "Levels/particles/brush": dict(
        texture="bubble",
        burst=8,
        rate=30,
        life=(0.6, 1.1),
        area=(70, 60),
        speed=(30, 80),
        gravity=(0, 50),
        start_size=(16, 24),
        end_size=(26, 44),
        fade=0.3,
    ),
    # A fountain: in cleaning the spout is under the germ and the drops rise to it, and in surgery
    # it is above the germ and they rain down on it.
    "Levels/particles/spray": dict(
        texture="drop",
        burst=6,
        rate=70,
        duration=1.3,
        life=(0.6, 0.8),
        area=(10, 6),
        direction=(-10, 28),
        speed=(150, 370),
        gravity=(-285, -1060),  # Straight down, once the bottle has tilted.
        start_size=(14, 20),
        end_size=(22, 32),
        rotation=(0, 30),
        colors=(k.WHITE, k.SKY),
        fade=0.25,
    ),
    "Levels/particles/uvdryer": dict(
        texture="glow",
        burst=4,
        rate=18,
        life=(0.5, 0.8),
        area=(10, 10),
        direction=(-90, 20),
        speed=(5, 30),
        start_size=(50, 70),
        end_size=(90, 120),
        colors=(k.PURPLE, "#8f7bff", k.tint(k.PURPLE)),
        fade=0.8,
        trail=False,
    ),
    "Levels/particles/coins": dict(
        texture="sparkle",
        rate=60,
        life=(0.25, 0.45),
        area=(30, 30),
        speed=(10, 60),
        start_size=(20, 34),
        end_size=4,
        colors=GOLDS,
    ),
    "MiniGames/particles/coin_fly": dict(
        texture="sparkle",
        burst=6,
        rate=70,
        life=(0.3, 0.6),
        area=(70, 70),
        speed=(20, 90),
        gravity=(0, -160),
        start_size=(28, 50),
        end_size=6,
        colors=GOLDS,
    ),
    "MiniGames/particles/starBlink": dict(
        texture="star",
        burst=3,
        rate=44,
        life=(0.25, 0.45),
        speed=(10, 60),
        start_size=(22, 38),
        end_size=6,
        colors=GOLDS,
        **TUMBLING,
    ),
}

CELEBRATION_AIMS = (-25, 25, -100, 100, 0)
"""Towards the top corners, the bottom corners and straight up."""


def _celebration(aim):
    return dict(
        texture="confetti" if aim else "star",
        burst=24,
        rate=30,
        duration=0.9,
        life=(1.6, 2.6),
        area=(80, 80),
        direction=(aim - 22, aim + 22),
        speed=(380, 760),
        gravity=(0, -520),
        start_size=(20, 36),
        colors=k.RAINBOW,
        fade=0.25,
        **TUMBLING,
    )


def _texture_path(name):
    return f"Levels/particles/{name}.png"


@recipe
def particles():
    for name, drawing in TEXTURES.items():
        yield Image(_texture_path(name), Picture.centred(drawing, 64))
    celebrations = {
        f"Levels/particles/celebration_{number}": _celebration(aim)
        for number, aim in enumerate(CELEBRATION_AIMS, 1)
    }
    for path, fields in {**SYSTEMS, **celebrations}.items():
        yield Particles(f"{path}.plist", **{**fields, "texture": _texture_path(fields["texture"])})
