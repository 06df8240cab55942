"""Brings a signal to its family's loudness, encodes it, and checks what comes out."""

from dataclasses import dataclass

import numpy as np

from art.baker import BakeError
from art.sound.programs import decode_mp3, encode_mp3
from art.sound.synth import RATE, band, fade, samples


@dataclass(frozen=True)
class Level:
    """`loudness` is the loudest 0.4 s in LUFS, as a listener hears it; `ceiling` is the highest
    sample allowed."""

    loudness: float
    ceiling: float
    kilobits: int


# Voices are the loudest, music 5 LU and effects 11 LU below them: effects come many at a time, and
# the screens, whether they play one tune alone or a game's effects over it, then sound alike. The mix
# turns the rest down while a voice speaks, and its limiter keeps the sum under full scale.
VOICE = Level(loudness=-13, ceiling=0.7, kilobits=96)
EFFECT = Level(loudness=-24, ceiling=0.7, kilobits=128)
MUSIC = Level(loudness=-18, ceiling=0.7, kilobits=160)

# How far a file may be from its loudness, in LU, once it is encoded.
TOLERANCE = 2
ENCODER_MARGIN = 0.93
SILENCE = 0.004
WINDOW = 0.4


def moving_average(values, width):
    sums = np.cumsum(np.pad(values, (width // 2 + 1, width - width // 2 - 1)))
    return (sums[width:] - sums[:-width]) / width


def k_weighting(frequency):
    """The gain of the loudness meter's filters: a lift of 4 dB above 1.5 kHz, less of the bass."""

    def biquad(b, a):
        z = np.exp(-2j * np.pi * frequency / RATE)
        return np.abs(np.polyval(b[::-1], z) / np.polyval(a[::-1], z))

    shelf_gain, shelf_q, shelf_f = 10 ** (4 / 40), 2**-0.5, 1500
    w = 2 * np.pi * shelf_f / RATE
    alpha, cos = np.sin(w) / (2 * shelf_q), np.cos(w)
    root = 2 * np.sqrt(shelf_gain) * alpha
    shelf = biquad(
        shelf_gain
        * np.array(
            [
                shelf_gain + 1 + (shelf_gain - 1) * cos + root,
                -2 * (shelf_gain - 1 + (shelf_gain + 1) * cos),
                shelf_gain + 1 + (shelf_gain - 1) * cos - root,
            ]
        ),
        np.array(
            [
                shelf_gain + 1 - (shelf_gain - 1) * cos + root,
                2 * (shelf_gain - 1 - (shelf_gain + 1) * cos),
                shelf_gain + 1 - (shelf_gain - 1) * cos - root,
            ]
        ),
    )
    w = 2 * np.pi * 38 / RATE
    alpha, cos = np.sin(w), np.cos(w)
    high_pass = biquad(
        np.array([1 + cos, -2 - 2 * cos, 1 + cos]) / 2, np.array([1 + alpha, -2 * cos, 1 - alpha])
    )
    return shelf * high_pass


def loudness(signal):
    """The loudest 0.4 s in LUFS, K-weighted. A mono file plays on both speakers."""
    stereo = signal.reshape(len(signal), -1)
    padded = np.pad(stereo, ((samples(WINDOW), samples(WINDOW)), (0, 0)))
    size = 1 << len(padded).bit_length()
    gain = k_weighting(np.fft.rfftfreq(size, 1 / RATE))
    weighted = np.fft.irfft(np.fft.rfft(padded, size, axis=0) * gain[:, None], axis=0)
    power = (weighted[: len(padded)] ** 2).sum(axis=1) * (2 / stereo.shape[1])
    return -0.691 + 10 * np.log10(moving_average(power, samples(WINDOW)).max())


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
    """The MP3 of a signal at `level`, or `quieter` dB below it. The limiter takes something off a
    sound whose peaks stand far above its body, so the gain is found again on what it lets through.
    """
    target = level.loudness - quieter
    gain = 10 ** ((target - loudness(signal)) / 20)
    for _ in range(3):
        mp3 = encode_mp3(limit(signal * gain, level.ceiling * ENCODER_MARGIN), level.kilobits)
        decoded = decode_mp3(mp3).reshape(-1, *signal.shape[1:])
        missing = target - loudness(decoded)
        if abs(missing) < 0.3:
            break
        gain *= 10 ** (missing / 20)
    peak = np.abs(decoded).max()
    if not 0 < peak <= level.ceiling:
        raise BakeError(f"the peak is {peak:.3f}, above the ceiling of {level.ceiling}")
    if abs(missing) > TOLERANCE:
        raise BakeError(f"it is {-missing:+.1f} LU from its loudness of {target} LUFS")
    return mp3


def master_effect(signal, quieter=0):
    softened = band(np.pad(signal, samples(0.02)), 50, 8000)
    return encode(fade(trim(softened), 0.002, 0.02), EFFECT, quieter)


def master_voice(signal, longest, lead=0):
    """`lead` seconds of silence come before the line, within its `longest`."""
    line = np.pad(fade(trim(band(signal, 110, 11000)), 0.005, 0.03), (samples(lead), 0))
    if len(line) > samples(longest):
        raise BakeError(f"the line takes {len(line) / RATE:.2f} s and must fit in {longest} s")
    return encode(line, VOICE)


def master_music(loop, quieter=0):
    return encode(loop - loop.mean(axis=0), MUSIC, quieter)
