"""Moves the formants of speech up, as a shorter vocal tract does, while its pitch and timing stay.

Each short frame's spectrum is taken apart into its envelope, whose peaks are the formants, and
what is left under it, the voice's source: its harmonics, breath and timing. Only the envelope is
laid over a stretched frequency axis, and the source is put back under it as it was.
"""

import numpy as np

from art.sound.synth import RATE

FRAME = 1024
HOP = FRAME // 4
# Long enough that the change of envelope, a short filter, does not wrap round the frame.
SIZE = 4 * FRAME
# The finest detail of the envelope, in seconds of quefrency: half the pitch period of a child's
# high voice, so that the envelope passes over the harmonics and not down between them.
DETAIL = 1 / 640
# The envelope is lifted onto the peaks of the spectrum, where the harmonics sample it, in rounds.
ROUNDS = 12
# Up to KNEE every formant moves by the whole stretch; from there the stretch eases off, and above
# TOP the spectrum only moves up by what it was moved below.
KNEE, TOP = 4000, 7000


def shorten(signal, stretch):
    """The signal as said through a vocal tract `stretch` times shorter: its formants that many
    times higher, its pitch and timing as they were."""
    if stretch == 1:
        return signal
    window = np.sqrt(np.hanning(FRAME + 1)[:-1])
    padded = np.pad(signal, (FRAME, FRAME + HOP))
    starts = np.arange(0, len(padded) - FRAME, HOP)
    frames = np.lib.stride_tricks.sliding_window_view(padded, FRAME)[starts] * window
    spectra = np.fft.rfft(frames, SIZE, axis=1)
    own = envelope(np.log(np.abs(spectra) + 1e-9))
    bins = _source_bins(stretch)
    below = np.floor(bins).astype(int)
    part = bins - below
    moved = own[:, below] * (1 - part) + own[:, np.minimum(below + 1, own.shape[1] - 1)] * part
    made = np.fft.irfft(spectra * np.exp(moved - own), SIZE, axis=1)[:, :FRAME] * window
    result, weight = np.zeros(len(padded)), np.zeros(len(padded))
    for start, frame in zip(starts, made):
        result[start : start + FRAME] += frame
        weight[start : start + FRAME] += window**2
    return (result / np.maximum(weight, 1e-3))[FRAME : FRAME + len(signal)]


def envelope(log_spectra):
    """The true envelope of each log spectrum: a smooth curve over its peaks."""
    order = int(DETAIL * RATE)
    lifted = log_spectra
    for _ in range(ROUNDS):
        cepstra = np.fft.irfft(lifted, SIZE, axis=1)
        cepstra[:, order:-order] = 0
        smooth = np.fft.rfft(cepstra, axis=1).real
        lifted = np.maximum(log_spectra, smooth)
    return smooth


def _source_bins(stretch):
    """For each bin of a frame's spectrum, the place in the original envelope that moves there."""
    hertz = np.linspace(0, RATE, 4 * SIZE)
    easing = np.clip((hertz - KNEE) / (TOP - KNEE), 0, 1)
    slope = stretch + (1 - stretch) * easing
    moved = np.concatenate([[0], np.cumsum((slope[1:] + slope[:-1]) / 2 * np.diff(hertz))])
    wanted = np.fft.rfftfreq(SIZE, 1 / RATE)
    return np.interp(wanted, moved, hertz) * SIZE / RATE
