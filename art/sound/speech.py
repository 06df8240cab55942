"""Speaks a text with Festival, in a speaker's pitch and a tone of voice.

The pitch is set inside the synthesiser: the voice's models of the pitch are moved, and those of the
timbre are left as they are, so that the voice keeps its own formants and stays easy to follow.
"""

import re
from dataclasses import dataclass
from functools import cache
from pathlib import Path

import numpy as np

from art.baker.store import cached_file
from art.sound.mastering import limit
from art.sound.programs import output_of, read_wav
from art.sound.synth import band, samples, unit

VOICE_FILE = Path(
    "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
)


@dataclass(frozen=True)
class Speaker:
    """Both are factors on Festival's own voice."""

    pitch: float
    pace: float


@dataclass(frozen=True)
class Tone:
    """Factors on a speaker's pitch, on how far the voice rises and falls, and on its pace."""

    pitch: float
    range: float
    pace: float = 1.0


DENTIST = Speaker(pitch=1.08, pace=0.86)
CHILD = Speaker(pitch=1.24, pace=0.85)

PLAIN = Tone(pitch=1.0, range=1.1)
CHEERING = Tone(pitch=1.06, range=1.25)
ASKING = Tone(pitch=1.03, range=1.3)
SORRY = Tone(pitch=0.95, range=0.8, pace=0.94)

PAUSE = 0.2
BREATH = 0.015
# A little of the band that makes a voice sound close and warm, 150 to 400 Hz.
WARMTH = 0.45


def _ranges(header, name):
    """The byte ranges of one section of a voice file, counted from its data."""
    found = re.search(re.escape(name) + r":([\d,-]+)", header).group(1)
    return [tuple(map(int, part.split("-"))) for part in found.split(",")]


@cache
def voice_file(pitch, rise):
    """A copy of the voice whose pitch is `pitch` times its own, and whose intonation moves
    `rise` times as far about the voice's middle pitch."""
    original = VOICE_FILE.read_bytes()
    key = b"voice %.3f %.3f " % (pitch, rise) + original
    return cached_file(key, lambda: _pitched(original, pitch, rise))


def _pitched(original, pitch, rise):
    start = original.index(b"[DATA]\n") + len(b"[DATA]\n")
    header = original[:start].decode()
    voice = bytearray(original)
    # The pitch models: per state, a count of models; then per model the means and variances of
    # the log pitch and of its two derivatives, and the chance that the state is voiced.
    ((first, last),) = _ranges(header, "STREAM_PDF[LF0]")
    section = slice(start + first, start + last + 1)
    states = 5
    models = np.frombuffer(voice[section], "<f4", offset=4 * states).reshape(-1, 7).copy()
    voiced = models[:, 6] > 0.5
    middle = np.median(models[voiced, 0])
    models[:, 0] = middle + np.log(pitch) + rise * (models[:, 0] - middle)
    models[:, 1:3] *= rise
    voice[section.start + 4 * states : section.stop] = models.astype("<f4").tobytes()
    # The pitch's variance over a sentence, which the synthesiser keeps the intonation to.
    ((first, last),) = _ranges(header, "GV_PDF[LF0]")
    spread = np.frombuffer(voice[start + first + 4 : start + last + 1], "<f4").reshape(-1, 2)
    spread = spread * [rise**2, rise**4]
    voice[start + first + 4 : start + last + 1] = spread.astype("<f4").tobytes()
    return bytes(voice)


def festival(text, pitch=1.0, rise=1.0, pace=1.0):
    """Festival's voice at a pitch, range and pace, without the silence at either end."""
    setup = f"""(begin (voice_cmu_us_slt_arctic_hts)
        (set! hts_engine_params (append '(("-m" "{voice_file(round(pitch, 3), round(rise, 3))}")
                                         ("-r" {pace:.3f})) hts_engine_params)))"""
    speech = read_wav(
        output_of(["text2wave", "-eval", setup, "-o", "{out}", "{in}"], text.encode())
    )
    speech = unit(band(speech, 110, 11000))
    heard = np.flatnonzero(np.abs(speech) > BREATH)
    return speech[max(heard[0] - samples(0.01), 0) : heard[-1] + samples(0.04)]


def phrase(speaker, text, tone):
    return festival(text, speaker.pitch * tone.pitch, tone.range, speaker.pace * tone.pace)


def say(speaker, *phrases):
    """Speaks pairs of a text and its tone, with a short pause after each."""
    pieces = [np.pad(phrase(speaker, *pair), (0, samples(PAUSE))) for pair in phrases]
    line = np.concatenate(pieces)
    return limit(unit(line + WARMTH * band(line, 150, 400)), 0.7)
