"""Buttons, popups, doors and rewards. What has a pitch is in C major, like the home tune."""

from art.sound.objects import BLOCK, HAND_BELL, METAL_BAR, SOFT_BELL, STEEL, WOOD_BAR
from art.sound.objects import bubble, run, sparkles, strike, thump, whoosh
from art.sound.score import Player, Program, jingle
from art.sound.synth import fade, glide, hertz, mix, notch, room, tone
from art.sound.writers import effect

# Where speech carries its words.
SPEECH_BAND = (1000, 4000)


@effect("Sounds/Public/button.mp3", quieter=2)
def button():
    """A round pop on a wooden key."""
    return mix(bubble(430, 0.1), (0.012, 0.7 * strike(WOOD_BAR, hertz("G5"), 0.2)))


@effect("Sounds/StartPage/play.mp3")
def play():
    """A harp sweeps up into sparkles."""
    sweep = "C4:.25 E4:.25 G4:.25 C5:.25 E5:.25 G5:.25 C6+E6:3"
    return mix(jingle(260, 1.3, (Player(Program.HARP), sweep)), (0.3, 0.3 * sparkles(0.6, 8, 2)))


@effect("Sounds/Public/pop_up_open.mp3")
def popup_open():
    """A slide whistle rises and lands on a chime."""
    slide = fade(tone(glide(0.26, 330, 480, 1046), (1, 0.12)), 0.06, 0.05)
    landing = strike(METAL_BAR, hertz("C6"), 0.5)
    return room(mix(0.5 * slide, 0.4 * whoosh(0.3, 500, 2400, seed=3), (0.22, landing)))


@effect("Sounds/Public/pop_up_close.mp3", quieter=1)
def popup_close():
    """A quick swish down, shut with a soft knock."""
    slide = fade(tone(glide(0.17, 880, 620, 330), (1, 0.1)), 0.015, 0.07)
    return mix(0.5 * slide, 0.5 * whoosh(0.2, 2200, 500, seed=4), (0.15, strike(BLOCK, 290, 0.12)))


@effect("Sounds/Level1/place.mp3")
def place():
    """Something small is set down and settles."""
    rock = strike(BLOCK, 660, 0.14)
    return room(mix(0.7 * thump(0.14, 330, 220), strike(BLOCK, 520, 0.16), (0.09, rock / 2)), 0.25)


@effect("Sounds/Public/done.mp3")
def tool_done():
    """A clean tooth gleams: two soft bells and a glint. A praise follows it, so it keeps out of the
    band in which words are made out, and is over in the 0.3 s before the praise begins."""
    bells = run(SOFT_BELL, "C5 G5", 0.06, 0.45)
    glint = sparkles(0.2, 4, 5, octave=8)
    return notch(room(mix(bells, (0.04, 0.5 * glint)), 0.3), *SPEECH_BAND)


@effect("Sounds/Public/alldone.mp3")
def all_done():
    """A "ta-da", over before the level ends a second later."""
    return jingle(
        200,
        1.0,
        (Player(Program.TRUMPET, 80), "E4+G4:.5 G4+C5+E5:1.75"),
        (Player(Program.GLOCKENSPIEL, 90), "G5:.5 C6:2"),
    )


@effect("Sounds/Public/leveldone.mp3", quieter=-1)
def level_done():
    """A fanfare under the fireworks."""
    tune = "G4:.5 C5:.5 E5:.5 G5 E5:.5 F5:.5 A5:.5 G5:.5 B5:.5 C6:3"
    fanfare = jingle(
        190,
        3.2,
        (Player(Program.TRUMPET, 84), tune),
        (Player(Program.GLOCKENSPIEL, 76), tune),
        (Player(Program.HORN, 76), "r:1.5 C4+E4+G4:1.5 C4+F4+A4 D4+G4+B4 E4+G4+C5:3"),
        (Player(Program.PIZZICATO), "r:1.5 C3:1.5 F3 G3 C3:3"),
    )
    return mix(fanfare, (1.6, 0.25 * sparkles(1.2, 14, 6)))


@effect("Sounds/Public/complete.mp3")
def reward():
    """A present opens: a celesta climbs over a warm chord."""
    climb = "F5:.25 A5:.25 C6:.5 G5:.25 B5:.25 D6:.5 C6+E6+G6:2"
    return jingle(
        170,
        1.8,
        (Player(Program.CELESTA, 115), climb),
        (Player(Program.VIBRAPHONE, 80), "F4+A4 G4+B4 G4+C5+E5:2"),
    )


@effect("Sounds/Public/coinend.mp3")
def coins():
    """Coins drop on a pile, and the last one rings."""
    drops = ((0, 2350), (0.06, 2790), (0.11, 2090), (0.19, 2640))
    clinks = ((start, 0.6 * strike(STEEL, pitch, 0.16)) for start, pitch in drops)
    return room(mix(*clinks, (0.22, strike(HAND_BELL, hertz("G6"), 0.7))), 0.3)


@effect("Sounds/ConsultationRoom/dooropen.mp3")
def door():
    """The latch, the swing of the door, and the chime above it."""
    latch = mix(strike(BLOCK, 900, 0.05), (0.06, strike(BLOCK, 420, 0.1)))
    chime = run(HAND_BELL, "E5 C5", 0.24, 0.9)
    return room(mix(latch, (0.05, 0.5 * whoosh(0.45, 300, 900, seed=7)), (0.16, 0.8 * chime)))
