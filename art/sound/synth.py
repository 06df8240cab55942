"""Oscillators, envelopes and filters. A signal is a NumPy array of mono samples at RATE."""

import re

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def midi_key(note):
    """The MIDI key of a note such as "C4" (60) or "F#5"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    return SEMITONES[letter] + ACCIDENTALS[accidental] + 12 * (int(octave) + 1)


def hertz(note):
    return 440 * 2 ** ((midi_key(note) - 69) / 12)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def curve(seconds, *values):
    """Passes through the values at even steps."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def glide(seconds, *frequencies):
    """A curve that moves evenly in pitch."""
    return np.exp(curve(seconds, *np.log(frequencies)))


def wobble(seconds, rate, depth):
    """A factor that swings about 1: vibrato on a frequency, tremolo on a signal."""
    return 1 + depth * np.sin(2 * np.pi * rate * clock(seconds))


def tone(frequency, harmonics=(1,)):
    """Follows a frequency curve, with the given strength for each harmonic."""
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, 1))


def noise(seconds, seed):
    return np.random.RandomState(seed).standard_normal(samples(seconds))


def scatter(count, seed, *ranges):
    """`count` rows of random numbers, one from each (low, high) range."""
    lows, highs = zip(*ranges)
    return np.random.RandomState(seed).uniform(lows, highs, (count, len(ranges)))


def unit(signal):
    """Scaled to a peak of 1."""
    return signal / np.abs(signal).max()


def fade(signal, attack, release):
    """Eases in over `attack` seconds and out over `release`."""
    time = np.arange(len(signal)) / RATE
    ramps = np.minimum(time / attack, 1), np.minimum(time[::-1] / release, 1)
    return signal * np.prod(np.sin(np.pi / 2 * np.array(ramps)), axis=0)


def struck(signal, attack=0.003):
    """Starts at once and dies away over the signal's length."""
    decay = np.exp(-np.linspace(0, 5.5, len(signal)))
    return fade(signal * decay, attack, len(signal) / RATE / 5)


def swell(signal):
    """Rises to the middle and falls again."""
    return signal * np.hanning(len(signal))


def band(signal, low, high):
    """Keeps what lies between two frequencies, falling 24 dB an octave outside them."""
    size = 1 << (len(signal) + samples(0.1)).bit_length()
    frequency = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3)
    gain = ((1 + (low / frequency) ** 8) * (1 + (frequency / high) ** 8)) ** -0.5
    return np.fft.irfft(np.fft.rfft(signal, size) * gain)[: len(signal)]


def notch(signal, low, high):
    """Takes out what lies between two frequencies."""
    return signal - band(signal, low, high)


def hiss(seconds, low, high, seed):
    """Noise between two frequencies."""
    return unit(band(noise(seconds, seed), low, high))


def wind(centre, octaves, seed):
    """A band of noise, `octaves` wide, that follows a frequency curve."""
    size, hop = 512, 128
    source = np.pad(noise(len(centre) / RATE, seed), size)
    centre = np.pad(centre, size, mode="edge")
    pitch = np.log2(np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1))
    window = np.hanning(size)
    result = np.zeros(len(source))
    for start in range(0, len(source) - size, hop):
        frame = slice(start, start + size)
        middle = centre[start + size // 2]
        gain = np.exp(-2 * ((pitch - np.log2(middle)) / octaves) ** 2) / np.sqrt(middle)
        result[frame] += np.fft.irfft(np.fft.rfft(source[frame] * window) * gain) * window
    return unit(result[size:-size])


def mix(*layers):
    """Adds up layers, each a signal or a pair of its start in seconds and a signal."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    result = np.zeros(max(samples(start) + len(signal) for start, signal in timed))
    for start, signal in timed:
        result[samples(start) :][: len(signal)] += signal
    return result


def room(signal, seconds=0.5, wet=0.2):
    """Adds the echo of a small room."""
    response = struck(hiss(seconds, 250, 4500, seed=1), attack=0.02)
    response *= wet / np.linalg.norm(response)
    length = len(signal) + len(response)
    size = 1 << length.bit_length()
    echo = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))
    return mix(signal, echo[:length])
