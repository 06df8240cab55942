"""Frames that put an instrument's tip on the spot being treated.

The levels place their working sprites by fixed sums, so it is a frame's clear margins that aim the
tip; they cost nothing, because sheets trim them. Offsets here are from the middle of the region
being treated, with y down as in every drawing.
"""

import math
from dataclasses import dataclass

from art import kit as k
from art.baker import Picture


def turned(point, degrees):
    """The point turned clockwise about the origin."""
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return (point[0] * cos - point[1] * sin, point[0] * sin + point[1] * cos)


@dataclass(frozen=True)
class Held:
    """An instrument in the hand: leaning by `tilt`, with these margins around its tip."""

    instrument: object
    tilt: float = 0
    left: float = 70
    right: float = 70
    above: float = 56
    below: float = 210

    @property
    def size(self):
        return (self.left + self.right, self.above + self.below)

    @property
    def drawing(self):
        """The instrument with its tip at the origin."""
        tip = self.instrument.tip
        return k.place(self.instrument.drawing, -tip[0], -tip[1], turn=self.tilt, about=tip)

    @property
    def picture(self):
        return Picture(self.drawing, (-self.left, -self.above, *self.size))

    @property
    def response_point(self):
        return self._fraction((0, 0))

    @property
    def drag_point(self):
        tip, grip = self.instrument.tip, self.instrument.grip
        return self._fraction(turned((grip[0] - tip[0], grip[1] - tip[1]), self.tilt))

    def _fraction(self, point):
        width, height = self.size
        return ((self.left + point[0]) / width, (self.below - point[1]) / height)


def pinned(instrument, offset, size, anchor=(0.5, 0.5), turn=0, tilt=0):
    """For a sprite whose `anchor` the game puts at `offset` and which it then turns by `turn`."""
    x, y = turned(offset, -turn)
    width, height = size
    left, below = round(anchor[0] * width - x), round(anchor[1] * height + y)
    return Held(instrument, tilt, left, width - left, height - below, below)


def halfway(held, offset):
    """Where a sprite's centre goes in the sums that take away half of the response point."""
    return (offset[0] - held.left / 2, offset[1] + held.below / 2)


def by_half_response(instrument, offset, tip_at=(0, 0), least_right=0, **margins):
    """For a copy centred at `halfway(held, offset)`, whose tip is to be at `tip_at`.

    Those sums leave the tip short of `offset` by half the right margin and half the top margin.
    """
    right = max(2 * (offset[0] - tip_at[0]), least_right)
    return Held(instrument, right=right, above=2 * (tip_at[1] - offset[1]), **margins)
