"""Displays whose frames the game takes as the regions that tools work on."""

from art import kit as k
from art.baker import Picture

SMALLEST = 44


def empty_region(x, y, side=SMALLEST):
    """A clear display that only marks a place."""
    return Picture("", (x - side / 2, y - side / 2, side, side))


def framed(*drawings):
    """The drawings in one frame, which hugs them all but is large enough for a finger."""
    image, (x, y) = Picture(k.group(drawings)).render()
    width, height = (max(length, SMALLEST) for length in image.size)
    box = (round(x - width / 2), round(y - height / 2), width, height)
    return [Picture(drawing, box) for drawing in drawings]
