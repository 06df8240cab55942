"""Hands finished sounds to the baker."""

from functools import partial, wraps

from art.baker import Bytes, recipe
from art.sound.mastering import master_effect, master_music, master_voice, trim
from art.sound.speech import say
from art.sound.synth import RATE

# What a line that is spoken quicker to fit leaves free of its time, in seconds.
FIT_MARGIN = 0.04


def effect(path, quieter=0):
    """Marks a function that returns an effect, to be `quieter` dB below the usual level."""
    return _signal_recipe(path, partial(master_effect, quieter=quieter))


def music(path):
    """Marks a function that returns a stereo loop."""
    return _signal_recipe(path, master_music)


def voice(path, longest, speaker, *phrases, lead=0):
    """The file of a spoken line, which must be over in `longest` seconds, and begins after
    `lead` seconds of silence. A line that would run over at the speaker's pace is spoken just as
    much quicker as it must be to fit."""
    quicker = 1.0
    for _ in range(4):
        line = say(speaker, *phrases, quicker=quicker)
        seconds = lead + len(trim(line)) / RATE
        if seconds <= longest - FIT_MARGIN / 2:
            break
        quicker *= seconds / (longest - FIT_MARGIN)
    return Bytes(path, master_voice(line, longest, lead))


def _signal_recipe(path, master):
    def decorate(make_signal):
        @wraps(make_signal)
        def write():
            yield Bytes(path, master(make_signal()))

        return recipe(write)

    return decorate
