"""Hands finished sounds to the baker."""

from functools import partial, wraps

import numpy as np

from art.baker import Bytes, recipe
from art.sound.mastering import master_effect, master_music, master_voice
from art.sound.speech import say
from art.sound.synth import RATE

# What a line that is spoken quicker to fit leaves free of its time, in seconds.
FIT_MARGIN = 0.04
HEARD = 0.01


def effect(path, quieter=0):
    """Marks a function that returns an effect, to be `quieter` dB below the usual level."""
    return _signal_recipe(path, partial(master_effect, quieter=quieter))


def music(path, quieter=0):
    """Marks a function that returns a stereo loop, to be `quieter` dB below the usual level."""
    return _signal_recipe(path, partial(master_music, quieter=quieter))


def voice(path, longest, speaker, *phrases, lead=0):
    """The file of a spoken line, which must be over in `longest` seconds, and begins after
    `lead` seconds of silence. A speaker who keeps to a pace says a line that would go quicker
    more slowly; a line that would run over is spoken just as much quicker as it must be to fit."""
    words = sum(len(text.split()) for text, *_ in phrases)
    slowest = words / speaker.words_per_second if speaker.words_per_second else 0
    room = longest - lead - FIT_MARGIN
    quicker = 1.0
    for _ in range(4):
        line = say(speaker, *phrases, quicker=quicker)
        seconds = _heard_seconds(line)
        wanted = min(max(seconds, slowest), room)
        if wanted - FIT_MARGIN / 2 <= seconds <= wanted + FIT_MARGIN / 2:
            break
        quicker *= seconds / wanted
    return Bytes(path, master_voice(line, longest, lead))


def _heard_seconds(line):
    """From the first to the last sound that stands within 40 dB of the line's peak."""
    heard = np.flatnonzero(np.abs(line) > HEARD * np.abs(line).max())
    return (heard[-1] - heard[0] + 1) / RATE


def _signal_recipe(path, master):
    def decorate(make_signal):
        @wraps(make_signal)
        def write():
            yield Bytes(path, master(make_signal()))

        return recipe(write)

    return decorate
