"""What a listener would notice of a voice: how high it is, how far it swings, how fast it goes,
and where its formants lie. Every signal here is mono at RATE."""

import numpy as np

RATE = 16000
FRAME = 400
HOP = 160
LOWEST, HIGHEST = 75, 700
# A frame is voiced when it is at most this far below the loudest frame, and clearly periodic.
QUIET = 30
APERIODIC = 0.2


def frames(signal, size, hop):
    count = max((len(signal) - size) // hop + 1, 0)
    return np.lib.stride_tricks.sliding_window_view(signal, size)[::hop][:count]


def pitches(signal):
    """The pitch of each voiced frame in Hz, by the cumulative mean normalised difference of the
    frame with itself shifted, which gives few octave errors."""
    longest = RATE // LOWEST
    windows = frames(signal, FRAME + longest, HOP)
    if not len(windows):
        return np.array([])
    head = windows[:, :FRAME]
    energy = (head**2).sum(axis=1)
    loud = 10 * np.log10(energy + 1e-12) > 10 * np.log10(energy.max() + 1e-12) - QUIET
    lags = np.arange(1, longest + 1)
    difference = np.empty((len(windows), len(lags)))
    for index, lag in enumerate(lags):
        shifted = windows[:, lag : lag + FRAME]
        difference[:, index] = (
            energy + (shifted**2).sum(axis=1) - 2 * (head * shifted).sum(axis=1)
        )
    normalised = difference * lags / np.maximum(np.cumsum(difference, axis=1), 1e-12)
    found = []
    for row, is_loud in zip(normalised, loud):
        if not is_loud:
            continue
        allowed = np.arange(RATE // HIGHEST, longest)
        below = allowed[row[allowed - 1] < APERIODIC]
        if not len(below):
            continue
        # The first dip under the threshold, followed down to its bottom.
        lag = below[0]
        while lag < longest - 1 and row[lag] < row[lag - 1]:
            lag += 1
        before, at, after = row[lag - 2 : lag + 1]
        bend = before - 2 * at + after
        exact = lag + (0.5 * (before - after) / bend if bend > 0 else 0)
        found.append(RATE / exact)
    return np.array(found)


def median_pitch(signal):
    return float(np.median(pitches(signal)))


def swing(signal):
    """How far the pitch moves, in semitones, from its 5th to its 95th percentile."""
    low, high = np.percentile(pitches(signal), [5, 95])
    return float(12 * np.log2(high / low))


def spoken_seconds(signal):
    """From the first to the last sound, leaving out silence at either end."""
    loud = np.flatnonzero(np.abs(signal) > 0.01 * np.abs(signal).max())
    return (loud[-1] - loud[0] + 1) / RATE


def envelope(signal, order=30):
    """The average shape of the spectrum over the voiced frames, in which the formants are the
    peaks: a smoothed log spectrum from the low quefrencies of the cepstrum."""
    windows = frames(signal, 1024, 256)
    energy = (windows**2).sum(axis=1)
    loud = windows[10 * np.log10(energy + 1e-12) > 10 * np.log10(energy.max()) - 15]
    spectra = np.log(np.abs(np.fft.rfft(loud * np.hanning(1024), axis=1)) + 1e-9)
    cepstra = np.fft.irfft(spectra, axis=1)
    cepstra[:, order:-order] = 0
    return np.fft.rfft(cepstra, axis=1).real.mean(axis=0)


def formant_shift(reference, shifted):
    """The stretch of the frequency axis that best lays the reference's envelope over the
    shifted one's, from 300 to 4000 Hz: 1.15 means formants 15% higher. The level is laid over
    afresh at each stretch: a falling spectrum, stretched, also stands higher in the band."""
    frequency = np.fft.rfftfreq(1024, 1 / RATE)
    band = (frequency > 300) & (frequency < 4000)
    own, other = envelope(reference), envelope(shifted)
    stretches = np.arange(0.8, 1.35, 0.005)
    errors = [np.var((np.interp(frequency / s, frequency, own) - other)[band]) for s in stretches]
    return float(stretches[np.argmin(errors)])
