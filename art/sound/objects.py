"""Things that ring, knock, bubble and rustle, from which the effects are put together."""

from art.sound.synth import curve, glide, hertz, hiss, mix, scatter, struck, swell, tone, unit, wind

# The modes of a struck body: frequency ratio, strength, and share of the ringing time.
WOOD_BAR = ((1, 1, 1), (3.93, 0.25, 0.3), (9.2, 0.04, 0.1))
METAL_BAR = ((1, 1, 1), (2.76, 0.2, 0.45), (5.4, 0.05, 0.2))
SOFT_BELL = ((1, 1, 1), (2, 0.12, 0.4))
HAND_BELL = ((1, 1, 1), (1.004, 0.4, 1), (2, 0.4, 0.7), (2.41, 0.25, 0.5), (4.1, 0.1, 0.25))
BLOCK = ((1, 1, 1), (1.58, 0.55, 0.7), (2.44, 0.35, 0.5), (3.7, 0.15, 0.3))
STEEL = ((1, 1, 1), (1.47, 0.6, 0.8), (2.09, 0.4, 0.6), (2.93, 0.2, 0.4))
DRUM_SKIN = ((1, 1, 1), (1.59, 0.6, 0.6), (2.14, 0.45, 0.45), (2.65, 0.3, 0.3), (3.5, 0.2, 0.2))


def strike(body, frequency, seconds):
    """One blow on a body that rings for `seconds`."""
    modes = (
        level * struck(tone(curve(seconds * share, frequency * ratio)), attack=0.002)
        for ratio, level, share in body
    )
    return unit(mix(*modes))


def run(body, notes, step, seconds):
    """Notes such as "C5 E5 G5", struck `step` seconds apart."""
    blows = (strike(body, hertz(note), seconds) for note in notes.split())
    return mix(*((index * step, blow) for index, blow in enumerate(blows)))


def bubble(frequency, seconds=0.07):
    """A bubble's note rises as it nears the surface."""
    return struck(tone(glide(seconds, frequency, frequency * 2)))


def bubbles(seconds, count, low, high, seed):
    rows = scatter(count, seed, (0, seconds - 0.07), (low, high), (0.3, 1))
    return unit(mix(*((start, level * bubble(pitch)) for start, pitch, level in rows)))


def crumbs(seconds, count, low, high, seed):
    """Small hard bits that crackle or rattle, thinning out towards the end."""
    rows = scatter(count, seed, (0, 1), (low, high))
    bits = ((seconds * at**2, (1 - 0.8 * at) * strike(BLOCK, pitch, 0.025)) for at, pitch in rows)
    return unit(mix(*bits))


def sparkles(seconds, count, seed, octave=7):
    """High twinkles on the notes of C major's pentatonic scale, growing fainter."""
    notes = [f"{name}{octave}" for name in "CDEGA"]
    rows = scatter(count, seed, (0, 1), (0, len(notes)))
    twinkles = (
        (seconds * at, (1 - 0.7 * at) * strike(METAL_BAR[:2], hertz(notes[int(pick)]), 0.3))
        for at, pick in rows
    )
    return unit(mix(*twinkles))


def puff(seconds, low, high, seed):
    return struck(hiss(seconds, low, high, seed))


def whoosh(seconds, *frequencies, seed):
    return swell(wind(glide(seconds, *frequencies), 0.9, seed))


def thump(seconds, high, low):
    """A soft, heavy blow, with enough overtones to carry on a small speaker."""
    return unit(struck(tone(glide(seconds, high, low, low * 0.9), (1, 0.5, 0.25))))


def motor(frequency, brightness):
    """A buzz in which each harmonic is `brightness` times as strong as the one below."""
    return unit(tone(frequency, [brightness**number for number in range(12)]))
