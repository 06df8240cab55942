"""Speaks a text with Festival, and gives it a speaker's pitch and a lilt."""

from dataclasses import dataclass

import numpy as np

from art.sound.mastering import limit
from art.sound.programs import output_of, read_wav
from art.sound.synth import band, fade, samples, unit


@dataclass(frozen=True)
class Speaker:
    """Both are factors on Festival's own voice."""

    pitch: float
    pace: float


DENTIST = Speaker(pitch=1.08, pace=0.86)
CHILD = Speaker(pitch=1.24, pace=0.85)

# A lilt bends the pitch over a phrase: its factors lie at even steps from start to end.
PLAIN = (1.02, 1.0)
CHEERING = (1.0, 1.14, 1.1, 0.98)
ASKING = (0.98, 1.0, 1.14)
SORRY = (1.08, 1.02, 0.95)

PAUSE = 0.2
BREATH = 0.015


def festival(text, pace):
    setup = f"""(begin (voice_cmu_us_slt_arctic_hts)
        (set! hts_engine_params (cons '("-r" {pace:.3f}) hts_engine_params)))"""
    speech = read_wav(
        output_of(["text2wave", "-eval", setup, "-o", "{out}", "{in}"], text.encode())
    )
    speech = unit(band(speech, 110, 11000))
    heard = np.flatnonzero(np.abs(speech) > BREATH)
    return speech[max(heard[0] - samples(0.01), 0) : heard[-1] + samples(0.04)]


def phrase(speaker, text, lilt):
    """Spoken slowly and played fast, which lifts the timbre together with the pitch."""
    speech = festival(text, speaker.pace / (speaker.pitch * np.mean(lilt)))
    index = np.arange(len(speech))
    speed = speaker.pitch * np.interp(index, np.linspace(0, len(speech), len(lilt)), lilt)
    arrival = np.cumsum(1 / speed)
    return fade(np.interp(np.arange(arrival[-1]), arrival, speech), 0.008, 0.03)


def say(speaker, *phrases):
    """Speaks pairs of a text and its lilt, with a short pause after each."""
    pieces = [np.pad(phrase(speaker, *pair), (0, samples(PAUSE))) for pair in phrases]
    line = np.concatenate(pieces)
    presence = 0.6 * band(line, 2000, 6000)
    return limit(unit(line + presence), 0.7)
