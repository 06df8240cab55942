"""Movements of a rig, written as offsets from its rest pose in the drawing's coordinates."""

from dataclasses import dataclass

from art.baker.recipes import BakeError

EASES = ("linear", "step", "sineIn", "sineOut", "sineInOut", "backOut", "backInOut", "bounceOut")
SMOOTH = "sineInOut"


@dataclass(frozen=True)
class eased:
    """A key's value, with the ease by which the track arrives at it."""

    value: object
    ease: str


class Movement:
    """Every method takes one bone or a list of them, and returns the movement for chaining.

    Keys are a dict `{time: value}`, a list spread evenly over the duration, or one value to hold.
    Keys given twice for a bone and property are merged, the later winning at the same time.
    """

    def __init__(self, name, duration, loop, blend):
        self.name = name
        self.duration = duration
        self.loop = loop
        self.blend = blend
        self.tracks = {}
        self.events = []

    def move(self, bones, keys, ease=SMOOTH):
        """Values are `(dx, dy)` from rest, y down."""
        return self._add(bones, "position", keys, ease)

    def turn(self, bones, keys, ease=SMOOTH):
        """Values are degrees clockwise from rest."""
        return self._add(bones, "rotation", keys, ease)

    def scale(self, bones, keys, ease=SMOOTH):
        """Values are a factor, or `(x, y)` factors, of the rest scale."""
        return self._add(bones, "scale", keys, ease)

    def fade(self, bones, keys, ease="linear"):
        """Values are the opacity itself, from 0 to 1."""
        return self._add(bones, "opacity", keys, ease)

    def show(self, bones, keys):
        """Values are a display's name or index, or None for nothing."""
        return self._add(bones, "display", keys, "linear")

    def event(self, time, name):
        self.events.append({"time": time, "name": name})
        return self

    def blink(self, bones, *times, opened=0, closed=1, length=0.12):
        """Swaps to the `closed` display for a moment at each time."""
        self.show(bones, {0: opened})
        for time in times:
            self.show(bones, {time: closed, min(time + length, self.duration): opened})
        return self

    def bob(self, bones, height, times=1):
        """Rises by `height` and comes back."""
        return self.move(bones, [(0, 0), (0, -height)] * times + [(0, 0)])

    def sway(self, bones, degrees, times=1):
        """Swings to both sides of rest, starting and ending there."""
        swing = [eased(degrees, "sineOut"), eased(0, "sineIn")]
        swing += [eased(-degrees, "sineOut"), eased(0, "sineIn")]
        return self.turn(bones, [0] + swing * times)

    def pulse(self, bones, factor, times=1):
        """Swells to `factor` and comes back: a breath or a heartbeat."""
        return self.scale(bones, [1, factor] * times + [1])

    def spin(self, bones, turns=1):
        return self.turn(bones, [0, 360 * turns], "linear")

    def _add(self, bones, quantity, keys, ease):
        if isinstance(keys, list):
            step = self.duration / max(len(keys) - 1, 1)
            keys = {index * step: value for index, value in enumerate(keys)}
        elif not isinstance(keys, dict):
            keys = {0: keys}
        for bone in [bones] if isinstance(bones, str) else bones:
            track = self.tracks.setdefault((bone, quantity), {})
            for time, value in keys.items():
                key = value if isinstance(value, eased) else eased(value, ease)
                if key.ease not in EASES:
                    raise BakeError(f"movement {self.name}: no ease is called {key.ease}")
                if not 0 <= round(time, 4) <= round(self.duration, 4):
                    raise BakeError(f"movement {self.name}: {bone} has a key outside it, at {time}")
                track[round(time, 4)] = key
        return self
