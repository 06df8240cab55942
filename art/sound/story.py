"""What happens in the pages of the picture story."""

from art.sound.objects import BLOCK, HAND_BELL, puff, strike, thump, whoosh
from art.sound.speech import CHEERING, CHILD, say
from art.sound.synth import glide, mix, room, struck, swell, tone, wobble
from art.sound.writers import effect


@effect("Sounds/Public/camera.mp3")
def camera():
    """The shutter opens and closes, and the flash charges again."""
    opening = mix(strike(BLOCK, 1500, 0.05), puff(0.08, 1500, 5000, seed=40))
    closing = mix(strike(BLOCK, 950, 0.07), puff(0.13, 900, 4000, seed=41))
    flash = swell(tone(glide(0.35, 1400, 3000)))
    return room(mix(opening, (0.1, closing), (0.18, 0.12 * flash)), 0.25)


@effect("Sounds/Story3/shoot.mp3")
def zap():
    """A toy ray: "pew"."""
    ray = struck(tone(glide(0.5, 1700, 620, 330, 240) * wobble(0.5, 38, 0.06), (1, 0, 0.2)))
    return room(mix(ray, 0.25 * whoosh(0.3, 3000, 700, seed=42)))


@effect("Sounds/Story3/scream.mp3", quieter=-2)
def surprise():
    return room(say(CHILD, ("Whoa!", CHEERING)), 0.3, 0.12)


@effect("Sounds/Public/phone.mp3", quieter=1)
def phone():
    """A clapper trills between two bells, twice."""
    bells = strike(HAND_BELL, 1047, 0.25), strike(HAND_BELL, 1319, 0.25)
    ring = mix(*((blow * 0.045, bells[blow % 2]) for blow in range(10)))
    return room(mix(ring, (0.7, ring)), 0.3)


@effect("Sounds/Story4/footstep.mp3")
def footsteps():
    """Heel and toe, coming nearer along a corridor."""

    def step(number):
        pitch = (380, 330)[number % 2]
        heel = mix(strike(BLOCK, pitch, 0.12), 0.6 * thump(0.12, 200, 130))
        toe = mix(strike(BLOCK, pitch * 1.5, 0.06), puff(0.08, 700, 2500, seed=43 + number))
        return (0.55 + 0.09 * number) * mix(heel, (0.07, 0.3 * toe))

    return room(mix(*((0.34 * number, step(number)) for number in range(6))), 0.4, 0.3)
