"""Bends the pitch of speech along a curve while its timing and formants stay, by moving its
pitch periods nearer together or further apart (pitch-synchronous overlap-add)."""

import numpy as np

from art.sound.synth import RATE, band

STEP = 4
HOP = 0.005
WINDOW = 0.03
LOWEST, HIGHEST = 70, 600
APERIODIC = 0.25
QUIET = 35
# How long a movement of the pitch must be to be part of the melody rather than of a sound.
SYLLABLE = 0.08


def periods(signal):
    """The pitch period in samples at each HOP of the signal, or 0 where it is not voiced."""
    rate = RATE // STEP
    low = band(signal, 50, rate / 2.5)[::STEP]
    size, longest, shortest = round(WINDOW * rate), rate // LOWEST, rate // HIGHEST
    hop = round(HOP * rate)
    padded = np.pad(low, (0, size + longest))
    starts = np.arange(0, len(low), hop)
    windows = np.stack([padded[start : start + size + longest] for start in starts])
    head = windows[:, :size]
    energy = (head**2).sum(axis=1)
    loud = energy > energy.max() * 10 ** (-QUIET / 10)
    lags = np.arange(1, longest + 1)
    difference = np.stack(
        [
            energy
            + (windows[:, lag : lag + size] ** 2).sum(axis=1)
            - 2 * (head * windows[:, lag : lag + size]).sum(axis=1)
            for lag in lags
        ],
        axis=1,
    )
    normalised = difference * lags / np.maximum(np.cumsum(difference, axis=1), 1e-12)
    found = np.zeros(len(starts))
    for index in np.flatnonzero(loud):
        row = normalised[index]
        below = np.flatnonzero(row[shortest - 1 :] < APERIODIC)
        if not len(below):
            continue
        lag = shortest + below[0]
        while lag < longest and row[lag] < row[lag - 1]:
            lag += 1
        found[index] = lag * STEP
    return found


def marks(signal, period):
    """One instant in each pitch period of the voiced stretches, each at the period's peak.
    `period` gives the period at every sample. Returns the runs of marks, one list a stretch."""
    runs = []
    voiced = period > 0
    edges = np.flatnonzero(np.diff(np.pad(voiced.astype(int), 1)))
    for begin, end in zip(edges[::2], edges[1::2]):
        first = int(period[begin])
        if end - begin < 3 * first:
            continue
        mark = begin + int(np.argmax(signal[begin : begin + first]))
        run = [mark]
        while True:
            length = int(period[min(mark, end - 1)])
            reach = max(length * 3 // 10, 1)
            low, high = mark + length - reach, mark + length + reach
            if high >= end:
                break
            mark = low + int(np.argmax(signal[low:high]))
            run.append(mark)
        if len(run) > 2:
            runs.append(np.array(run))
    return runs


def bend(signal, semitones):
    """The signal with its pitch moved by `semitones`, a curve with a value for every sample."""
    track = periods(signal)
    times = (np.arange(len(track)) * HOP * RATE).astype(int)
    period = np.interp(np.arange(len(signal)), times, track)
    period[np.interp(np.arange(len(signal)), times, track > 0) < 0.5] = 0
    result = signal.copy()
    for run in marks(signal, period):
        spacing = np.diff(run)
        begin, end = run[0], run[-1]
        moved = np.zeros(len(signal))
        weight = np.zeros(len(signal))
        at = float(begin)
        while at < end:
            nearest = int(np.argmin(np.abs(run - at)))
            length = int(spacing[min(nearest, len(spacing) - 1)])
            centre = run[nearest]
            if centre - length < 0 or centre + length >= len(signal):
                at += length
                continue
            window = np.hanning(2 * length + 1)
            place = int(round(at))
            low, high = place - length, place + length + 1
            if low >= 0 and high <= len(signal):
                moved[low:high] += window * signal[centre - length : centre + length + 1]
                weight[low:high] += window
            at += length / 2 ** (semitones[min(place, len(signal) - 1)] / 12)
        inside = slice(begin, end)
        blend = np.clip(weight[inside] * 2 - 0.5, 0, 1)
        filled = moved[inside] / np.maximum(weight[inside], 1e-3)
        result[inside] = blend * filled + (1 - blend) * signal[inside]
    return result


def follow(signal, melody):
    """The signal with its pitch led along `melody`, pairs of a place in its voiced stretch (0 to
    1) and semitones about its middle pitch. Movements quicker than a syllable stay its own."""
    track = periods(signal)
    voiced = np.flatnonzero(track > 0)
    if len(voiced) < 3:
        return signal
    pitch = 12 * np.log2(RATE / track[voiced])
    hops = np.arange(len(track))
    own = np.interp(hops, voiced, pitch - np.median(pitch))
    width = max(round(SYLLABLE / HOP), 1)
    smooth = np.convolve(np.pad(own, width, mode="edge"), np.hanning(2 * width + 1), "same")
    smooth = smooth[width:-width] / np.hanning(2 * width + 1).sum()
    places, semitones = zip(*melody)
    position = (hops - voiced[0]) / max(voiced[-1] - voiced[0], 1)
    wanted = np.interp(position, places, semitones)
    times = hops * HOP * RATE
    return bend(signal, np.interp(np.arange(len(signal)), times, wanted - smooth))
