"""The dentist's tools. Whatever its file is called, each sounds like a toy."""

from art.sound.objects import STEEL
from art.sound.objects import bubble, bubbles, crumbs, motor, puff, strike, thump, whoosh
from art.sound.speech import CHILD, SORRY, say
from art.sound.synth import curve, fade, glide, mix, room, struck, swell, tone, wind, wobble
from art.sound.writers import effect

# How long the pump and the drills, and a rinse, take to clear a spot.
WORK_SECONDS = 2.6
RINSE_SECONDS = 1.3
BRUSH_INTERVAL = 1.0
UV_LIGHT_INTERVAL = 2.0


@effect("Sounds/Public/salivapump.mp3", quieter=6)
def pump():
    """A straw slurps over a hum. The UV light repeats it, each ending fading into the next."""
    air = wind(1300 * wobble(WORK_SECONDS, 2.5, 0.25), 0.8, seed=10)
    hum = motor(curve(WORK_SECONDS, 147), 0.55)
    gurgle = bubbles(WORK_SECONDS, 70, 350, 900, seed=11)
    sound = mix(0.8 * air * wobble(WORK_SECONDS, 19, 0.35), 0.13 * hum, 0.55 * gurgle)
    overlap = WORK_SECONDS - UV_LIGHT_INTERVAL
    return fade(sound, overlap / 2, overlap)


@effect("Sounds/Public/polisher.mp3", quieter=6)
def drill():
    """A small motor spins up, leans on the tooth twice and winds down."""
    speed = glide(WORK_SECONDS, 170, 390, 410, 370, 405, 415, 365, 400, 410, 380, 190)
    whir = motor(speed * wobble(WORK_SECONDS, 31, 0.012), 0.55) * wobble(WORK_SECONDS, 25, 0.2)
    return fade(whir + 0.55 * wind(speed * 6, 0.6, seed=12), 0.1, 0.35)


@effect("Sounds/Public/Watersyringe.mp3", quieter=4)
def rinse():
    """A spray, with drops splashing off the teeth."""
    spray = wind(glide(RINSE_SECONDS, 1500, 3000, 2700, 1900), 1.3, seed=13)
    drops = bubbles(RINSE_SECONDS, 55, 600, 1700, seed=14)
    return fade(mix(spray * wobble(RINSE_SECONDS, 11, 0.2), 0.6 * drops), 0.05, 0.4)


@effect("Sounds/Public/scrubber.mp3", quieter=5)
def brush():
    """Four foamy strokes, to and fro, that keep their rhythm when repeated."""
    length = BRUSH_INTERVAL / 4
    sweeps = ((1700, 3300), (2600, 1300), (1800, 3500), (2500, 1200))
    strokes = (
        (index * length, whoosh(length, *sweep, seed=15 + index) * wobble(length, 70, 0.4))
        for index, sweep in enumerate(sweeps)
    )
    return mix(*strokes, 0.12 * bubbles(BRUSH_INTERVAL, 16, 1200, 2200, seed=19))


@effect("Sounds/Public/threewayset.mp3", quieter=4)
def scrape():
    """Two scratches, and a chip flicks off."""
    scratch = swell(wind(glide(0.12, 1400, 2600), 0.6, seed=20)) * wobble(0.12, 95, 0.8)
    flick = mix(strike(STEEL, 1480, 0.22), 0.5 * crumbs(0.2, 6, 900, 1700, seed=21))
    return room(mix(0.7 * scratch, (0.13, 0.8 * scratch), (0.26, flick)), 0.25)


@effect("Sounds/Level1/large_metal_clippers.mp3", quieter=6)
def steel_tool():
    """A steel tool clinks against the tray."""
    return room(mix(0.7 * strike(STEEL, 1180, 0.14), (0.06, strike(STEEL, 1570, 0.35))), 0.25)


@effect("Sounds/Level1/plunger_pop_1.mp3", quieter=4)
def plunger():
    """A suction cup stretches and lets go."""
    stretch = swell(tone(glide(0.1, 180, 300), (1, 0.5, 0.3)))
    pop = mix(bubble(310, 0.18), 0.4 * puff(0.04, 600, 2500, seed=22))
    return room(mix(0.25 * stretch, (0.09, pop)), 0.2)


@effect("Sounds/Public/pliers.mp3", quieter=4)
def tooth_out():
    """The tooth pops out like a cork and springs away."""
    cork = mix(thump(0.09, 760, 380), 0.5 * puff(0.03, 900, 3500, seed=23))
    spring = struck(tone(glide(0.55, 420, 800) * wobble(0.55, 17, 0.1), (1, 0.25)))
    return room(mix(cork, (0.06, 0.7 * spring)), 0.3)


@effect("Sounds/Level1/bloodSquirtWet.mp3", quieter=4)
def paste():
    """Filling or glue is squeezed from a tube and ends in a blob."""
    squeeze = swell(wind(glide(0.5, 450, 1100), 0.5, seed=24)) * wobble(0.5, 34, 0.7)
    return mix(squeeze, 0.35 * bubbles(0.45, 9, 250, 520, seed=25), (0.42, bubble(240, 0.2)))


@effect("Sounds/Level1/bloodSquirt.mp3", quieter=5)
def knife_ready():
    """A light swish and a glint."""
    return room(mix(whoosh(0.2, 1200, 3800, seed=26), (0.14, 0.6 * strike(STEEL, 2100, 0.4))), 0.3)


@effect("Sounds/Level3/blood squirt - hard.mp3", quieter=4)
def knife_slide():
    """A little zip is drawn open."""
    teeth = 0.5 + 0.5 * tone(glide(0.55, 28, 62))
    return fade(wind(glide(0.55, 900, 2000), 0.7, seed=27) * teeth**2, 0.05, 0.18)


@effect("Sounds/Level1/squish_wetSlime3.mp3", quieter=5)
def needle_in():
    """A poke into jelly."""
    jelly = struck(tone(glide(0.35, 460, 260, 300) * wobble(0.35, 22, 0.16), (1, 0.3)), 0.01)
    return mix(jelly, 0.4 * whoosh(0.13, 1500, 600, seed=28))


@effect("Sounds/Level3/Blood Squirt.mp3", quieter=5)
def thread():
    """Starts together with the needle's poke: the thread is drawn through and plucked tight."""
    pluck = struck(tone(glide(0.3, 640, 660, 660), (1, 0.5, 0.3, 0.15)))
    return mix(0.6 * whoosh(0.45, 1500, 2200, 4200, seed=29), (0.4, 0.5 * pluck))


@effect("Sounds/Public/woman.mp3", quieter=2)
def ouch():
    return say(CHILD, ("Ouch!", SORRY))
