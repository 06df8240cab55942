"""The mini-games' effects. What has a pitch is in G major, like their tune."""

from art.sound.objects import BLOCK, DRUM_SKIN, HAND_BELL, METAL_BAR, STEEL, WOOD_BAR
from art.sound.objects import bubble, bubbles, crumbs, motor, puff, run, strike, thump, whoosh
from art.sound.score import Player, Program, jingle
from art.sound.synth import curve, fade, glide, hertz, mix, room, struck, swell, tone, wind, wobble
from art.sound.writers import effect

FOLDER = "MiniGames/Sounds/"
DRIVE_BY_INTERVAL = 2.0


@effect(FOLDER + "countdown.mp3")
def countdown():
    """One round pip for each number."""
    pip = fade(tone(curve(0.2, hertz("D5")), (1, 0.2, 0.1)), 0.006, 0.12)
    return room(mix(pip, 0.5 * strike(BLOCK, hertz("D6"), 0.06)), 0.35)


@effect(FOLDER + "gameover.mp3")
def game_over():
    """Tumbles down the scale but ends at home: a round is over, and nobody has failed."""
    tune = "D6:.5 B5:.5 G5:.5 E5:.5 C5:.5 E5:.5 D5:.5 F#5:.5 G5:2"
    return jingle(
        200,
        2.2,
        (Player(Program.MARIMBA, 120), tune),
        (Player(Program.CLARINET, 70), "B4:1.5 G4:1.5 A4 B4:1.5"),
        (Player(Program.PIZZICATO, 90), "G3:1.5 C3:1.5 D3 G2+G3:2"),
    )


@effect(FOLDER + "mouse/drum_hit.mp3")
def mallet():
    """A toy mallet bonks and squeaks."""
    squeak = swell(tone(glide(0.11, 1100, 1650, 1400), (1, 0.3)))
    return mix(strike(DRUM_SKIN, 245, 0.3), 0.6 * strike(BLOCK, 620, 0.1), (0.05, 0.3 * squeak))


@effect(FOLDER + "mouse/bomb.mp3")
def bomb():
    """A poof of smoke and a shower of confetti."""
    smoke = struck(wind(glide(0.9, 1100, 300, 180), 1.6, seed=50), 0.008)
    confetti = crumbs(0.55, 14, 900, 2200, seed=51)
    return room(mix(0.6 * thump(0.5, 190, 80), smoke, (0.14, 0.15 * confetti)))


@effect(FOLDER + "Sort/correct.mp3", quieter=1)
def sorted_right():
    return room(mix(0.5 * thump(0.08, 420, 300), run(METAL_BAR, "D6 G6", 0.08, 0.45)), 0.3)


@effect(FOLDER + "Sort/wrong.mp3", quieter=2)
def sorted_wrong():
    """A bassoon shakes its head."""
    return jingle(200, 0.6, (Player(Program.BASSOON, hold=0.7), "D4:.5 B3"))


@effect(FOLDER + "Tap/correct.mp3", quieter=1)
def tile_flip():
    return mix(0.4 * whoosh(0.07, 1200, 3000, seed=52), (0.03, run(WOOD_BAR, "B5 D6", 0.05, 0.22)))


@effect(FOLDER + "Frog/jump.mp3", quieter=6)
def jump():
    """A short "boing", as taps may follow each other quickly."""
    return struck(tone(glide(0.32, 250, 620, 760) * wobble(0.32, 30, 0.07), (1, 0.35, 0.1)), 0.01)


@effect(FOLDER + "Frog/jumpwater.mp3")
def splash():
    spray = struck(wind(glide(0.7, 2400, 1100), 1.5, seed=53), 0.03)
    drops = bubbles(0.6, 12, 500, 1400, seed=54)
    return room(mix(bubble(210, 0.22), (0.04, spray), (0.15, 0.35 * drops)), 0.3)


@effect(FOLDER + "Squirrel/bite.mp3", quieter=10)
def nibble():
    """Two quick crunches."""
    first = mix(crumbs(0.07, 12, 700, 2000, seed=55), puff(0.1, 900, 3500, seed=56))
    second = mix(crumbs(0.09, 14, 500, 1500, seed=57), puff(0.14, 600, 2600, seed=58))
    return mix(first, (0.11, second))


@effect(FOLDER + "Squirrel/lose.mp3")
def fall():
    """A slide whistle drops into a heap of leaves before the popup opens."""
    slide = fade(tone(glide(0.42, 1300, 850, 330) * wobble(0.42, 12, 0.02), (1, 0.1)), 0.02, 0.08)
    leaves = mix(thump(0.2, 220, 120), 0.6 * puff(0.25, 1200, 4500, seed=59))
    return mix(0.45 * slide, (0.38, leaves))


@effect(FOLDER + "Superman/bird.mp3", quieter=1)
def bird():
    """Startled chirps and a flutter of wings."""
    calls = ((0, 2000), (0.12, 2250), (0.23, 1850))
    chirps = (
        (start, swell(tone(glide(0.1, pitch, pitch * 1.5, pitch * 1.1) * wobble(0.1, 60, 0.03))))
        for start, pitch in calls
    )
    wings = whoosh(0.55, 600, 1100, seed=60) * wobble(0.55, 15, 1)
    return mix(*chirps, 0.6 * wings)


@effect(FOLDER + "Superman/clock.mp3")
def time_bell():
    """A hand bell: "ting-a-ling"."""
    return room(run(HAND_BELL, "G6 D6 G6", 0.075, 0.65), 0.3)


@effect(FOLDER + "Superman/plane.mp3")
def plane():
    """A bump on a tin wing, and the propeller sputters away."""
    propeller = motor(glide(1.1, 230, 190, 110), 0.7) * (1 + 0.8 * tone(glide(1.1, 26, 8)))
    return room(mix(strike(STEEL, 340, 0.5), (0.06, 0.3 * fade(propeller, 0.05, 0.7))), 0.3)


@effect(FOLDER + "Racing/car_start.mp3")
def car_start():
    """The starter turns over, and the engine revs twice."""
    starter = fade(motor(curve(0.4, 130, 160), 0.7) * wobble(0.4, 12, 0.9), 0.02, 0.05)
    revs = glide(1.4, 85, 190, 120, 170, 235, 210, 170)
    engine = motor(revs, 0.75) * (1 + 0.35 * tone(revs / 4)) + 0.3 * wind(revs * 5, 1, seed=61)
    return mix(0.5 * starter, (0.34, fade(engine, 0.06, 0.55)))


@effect(FOLDER + "Racing/car_drive_by.mp3", quieter=4)
def car_passing():
    """The note drops as a car goes by. It repeats all through the race, so it stays back."""
    pitch = glide(DRIVE_BY_INTERVAL, 185, 185, 180, 140, 132, 130)
    return swell(0.5 * motor(pitch, 0.68) + wind(pitch * 5, 1.4, seed=62))


@effect(FOLDER + "Racing/hit.mp3")
def roadblock():
    """A plastic barrier is knocked over and bounces."""
    bounces = ((0, 1, 310), (0.15, 0.6, 400), (0.26, 0.4, 370), (0.33, 0.25, 440))
    knocks = ((start, level * strike(BLOCK, pitch, 0.18)) for start, level, pitch in bounces)
    return room(mix(0.6 * thump(0.18, 200, 120), *knocks), 0.25)


@effect(FOLDER + "Racing/crash.mp3")
def crash():
    """Bumper cars meet: a bump, a honk, and a hubcap that rolls to rest."""
    bump = mix(thump(0.3, 210, 100), 0.7 * puff(0.3, 300, 2500, seed=63))
    honk = fade(sum(motor(glide(0.3, pitch, pitch * 0.9), 0.55) for pitch in (392, 494)), 0.02, 0.1)
    hubcap = (
        (0.95 - 0.55 * 0.75**turn, 0.35 * 0.85**turn * strike(STEEL, 1050, 0.12))
        for turn in range(8)
    )
    return room(mix(bump, (0.1, 0.22 * honk), *hubcap), 0.25)
