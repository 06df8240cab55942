"""Hands finished sounds to the baker."""

from functools import partial, wraps

from art.baker import Bytes, recipe
from art.sound.mastering import master_effect, master_music, master_voice
from art.sound.speech import say


def effect(path, quieter=0):
    """Marks a function that returns an effect, to be `quieter` dB below the usual level."""
    return _signal_recipe(path, partial(master_effect, quieter=quieter))


def music(path):
    """Marks a function that returns a stereo loop."""
    return _signal_recipe(path, master_music)


def voice(path, longest, speaker, *phrases, lead=0):
    """The file of a spoken line, which must be over in `longest` seconds, and begins after
    `lead` seconds of silence."""
    return Bytes(path, master_voice(say(speaker, *phrases), longest, lead))


def _signal_recipe(path, master):
    def decorate(make_signal):
        @wraps(make_signal)
        def write():
            yield Bytes(path, master(make_signal()))

        return recipe(write)

    return decorate
