"""Speaks a text with Festival, in a speaker's pitch and a tone of voice.

The pitch is set inside the synthesiser: the voice's models of the pitch are moved, and those of the
timbre are left as they are. A shorter vocal tract moves the formants of what it says up, and
leaves its pitch and timing as they are.
"""

import re
from dataclasses import dataclass
from functools import cache
from pathlib import Path

import numpy as np

from art.baker.store import cached_file
from art.sound.formants import shorten
from art.sound.intonation import follow
from art.sound.mastering import limit
from art.sound.programs import output_of, read_wav
from art.sound.synth import band, samples, unit

VOICE_FILE = Path(
    "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
)


@dataclass(frozen=True)
class Speaker:
    """Factors on Festival's own voice: its pitch, how far its intonation moves, its pace and the
    length of its vocal tract, which in a child is shorter and gives higher formants. `pause`
    follows each phrase. A speaker with `words_per_second` slows down to it, taking a line's
    pauses into its time."""

    pitch: float
    pace: float
    range: float = 1.0
    tract: float = 1.0
    pause: float = 0.2
    words_per_second: float = 0


@dataclass(frozen=True)
class Tone:
    """Factors on a speaker's pitch, on how far the voice rises and falls, and on its pace. A tone
    with a `melody` leads the phrase's pitch along it: pairs of a place in the phrase (0 to 1) and
    semitones about its middle."""

    pitch: float
    range: float
    pace: float = 1.0
    melody: tuple = ()


# A grown-up talking to a small child: higher than her own voice, wider and slower, with time
# between phrases. A child's voice is higher still, and comes from a vocal tract about a fifth
# shorter, so that its formants lie about a fifth higher.
DENTIST = Speaker(pitch=1.17, pace=0.9, range=1.9, pause=0.4, words_per_second=2.4)
CHILD = Speaker(pitch=1.68, pace=0.95, tract=0.829)

PLAIN = Tone(pitch=1.0, range=1.1)
# Nearly the voice's own pace, in the speaker's own range. Slowed any further, "in right order" is
# heard as "in right are there" and "Keep all the tools" as "people all the tools".
BRISK = Tone(pitch=1.0, range=1.0, pace=1.1)
# Slower where the words would run together: "brush my teeth" into "nineteenth" said quicker by a
# child.
PLAIN_SLOWLY = Tone(pitch=1.0, range=1.1, pace=0.85)
# Up to a high, then far down: a grown-up cheering a small child on.
CHEERING = Tone(pitch=1.0, range=1.0, melody=((0, 2), (0.3, 7), (1, -6)))
ASKING = Tone(pitch=1.0, range=1.3, melody=((0, -4), (0.5, -1), (1, 7)))
SORRY = Tone(pitch=0.95, range=1.0, pace=0.94)
# Slower still, and in short phrases, where sounds run together: at the child's pace "I fell and
# chipped my teeth" is heard as "I fell into it to my teeth".
SORRY_SLOWLY = Tone(pitch=0.95, range=1.0, pace=0.85)
# Slower again, where a child's shorter vocal tract said any quicker runs the sounds together:
# "fizzy soda" into "has a sudden", "hurts so" into "hard sell".
SORRY_SLOWER = Tone(pitch=0.95, range=1.0, pace=0.8)

BREATH = 0.015
SHORT = 3
# A little of the band that makes a voice sound close and warm, 150 to 400 Hz.
WARMTH = 0.45


def _ranges(header, name):
    """The byte ranges of one section of a voice file, counted from its data."""
    found = re.search(re.escape(name) + r":([\d,-]+)", header).group(1)
    return [tuple(map(int, part.split("-"))) for part in found.split(",")]


@cache
def voice_file(pitch, rise):
    """A copy of the voice whose pitch is `pitch` times its own, and whose intonation moves `rise`
    times as far about the voice's middle pitch."""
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


def festival(text, pitch=1.0, rise=1.0, pace=1.0, tract=1.0):
    """Festival's voice at a pitch, range, pace and length of vocal tract, without the silence at
    either end."""
    voice = voice_file(round(pitch, 3), round(rise, 3))
    setup = f"""(begin (voice_cmu_us_slt_arctic_hts)
        (set! hts_engine_params (append '(("-m" "{voice}")
                                         ("-r" {pace:.3f})) hts_engine_params)))"""
    speech = read_wav(
        output_of(["text2wave", "-eval", setup, "-o", "{out}", "{in}"], text.encode())
    )
    speech = unit(band(shorten(speech, 1 / tract), 110, 11000))
    heard = np.flatnonzero(np.abs(speech) > BREATH)
    return speech[max(heard[0] - samples(0.01), 0) : heard[-1] + samples(0.04)]


def phrase(speaker, text, tone, quicker=1.0):
    pace = speaker.pace * tone.pace * quicker
    rise = speaker.range * tone.range
    spoken = festival(text, speaker.pitch * tone.pitch, rise, pace, speaker.tract)
    # A long phrase keeps its own intonation, widened; a word or two on their own get the melody.
    short = len(text.split()) <= SHORT
    return follow(spoken, tone.melody) if tone.melody and short else spoken


def say(speaker, *phrases, quicker=1.0):
    """Speaks pairs of a text and its tone, with the speaker's pause after each, `quicker` times
    as fast as the speaker's own pace. A phrase with a third item, in seconds, pauses that long
    after it instead."""
    pieces = [
        np.pad(
            phrase(speaker, text, tone, quicker), (0, samples(pause[0] if pause else speaker.pause))
        )
        for text, tone, *pause in phrases
    ]
    line = np.concatenate(pieces)
    return limit(unit(line + WARMTH * band(line, 150, 400)), 0.7)
