"""Brings a signal to its family's loudness, encodes it, and checks what comes out."""

from dataclasses import dataclass

import numpy as np

from art.baker import BakeError
from art.sound.programs import decode_mp3, encode_mp3
from art.sound.synth import RATE, band, fade, samples


@dataclass(frozen=True)
class Level:
    """`loudness` is in dB below full scale; `ceiling` is the highest sample allowed."""

    loudness: float
    ceiling: float
    kilobits: int


# The ceilings of the music, a voice and an effect add up to 1, so that mix cannot clip.
MUSIC = Level(loudness=-24.5, ceiling=0.25, kilobits=160)
VOICE = Level(loudness=-15, ceiling=0.46, kilobits=96)
EFFECT = Level(loudness=-21, ceiling=0.29, kilobits=128)

ENCODER_MARGIN = 0.93
SILENCE = 0.004


def moving_average(values, width):
    sums = np.cumsum(np.pad(values, (width // 2 + 1, width - width // 2 - 1)))
    return (sums[width:] - sums[:-width]) / width


def loudness(signal):
    """The level in dB of the loudest 0.2 s, leaving out the bass that small speakers lose."""
    mono = signal if signal.ndim == 1 else signal.mean(axis=1)
    power = np.pad(band(mono, 120, 12000) ** 2, samples(0.2))
    return 10 * np.log10(moving_average(power, samples(0.2)).max())


def limit(signal, ceiling):
    """Turns the gain down smoothly around each peak above the ceiling."""
    peaks = np.abs(signal).reshape(len(signal), -1).max(axis=1)
    cut = 1 - ceiling / np.maximum(peaks, ceiling)
    reach = 1
    while reach < samples(0.004):
        cut = np.maximum.reduce([np.roll(cut, -reach), cut, np.roll(cut, reach)])
        reach *= 2
    smooth = moving_average(np.pad(cut, reach, mode="wrap"), reach)[reach:-reach]
    return (signal.T * (1 - smooth)).T


def trim(signal):
    """Without the silence at either end."""
    heard = np.flatnonzero(np.abs(signal) > SILENCE * np.abs(signal).max())
    return signal[heard[0] : heard[-1] + 1]


def encode(signal, level, quieter=0):
    """The MP3 of a signal at `level`, or `quieter` dB below it."""
    gain = 10 ** ((level.loudness - quieter - loudness(signal)) / 20)
    mp3 = encode_mp3(limit(signal * gain, level.ceiling * ENCODER_MARGIN), level.kilobits)
    peak = np.abs(decode_mp3(mp3)).max()
    if not 0 < peak <= level.ceiling:
        raise BakeError(f"the peak is {peak:.3f}; above {level.ceiling} the mix may clip")
    return mp3


def master_effect(signal, quieter=0):
    softened = band(np.pad(signal, samples(0.02)), 50, 8000)
    return encode(fade(trim(softened), 0.002, 0.02), EFFECT, quieter)


def master_voice(signal, longest):
    line = fade(trim(band(signal, 110, 11000)), 0.005, 0.03)
    if len(line) > samples(longest):
        raise BakeError(f"the line takes {len(line) / RATE:.2f} s and must fit in {longest} s")
    return encode(line, VOICE)


def master_music(loop):
    return encode(loop - loop.mean(axis=0), MUSIC)
