"""What the rigs share: several figures in one rig, and their expressions."""

from art import kit as k


class Figure:
    """The bones of one figure of a rig. Unless `at_rest`, they show only in movements that ask."""

    def __init__(self, rig, name, at_rest=False):
        self.rig = rig
        self.name = name
        self.at_rest = at_rest
        self.bones = []

    def __getitem__(self, part):
        """The bone of a part."""
        return f"{self.name}_{part}"

    def part(self, part, pivot, *displays, parent=None, extra=False, scale=1):
        """Adds a bone. An `extra` is an effect, which stays hidden until it is shown by name."""
        show = 0 if self.at_rest and not extra else None
        above = parent and self[parent]
        self.rig.bone(self[part], pivot, *displays, parent=above, show=show, scale=scale)
        if displays and not extra:
            self.bones.append(self[part])

    def movement(self, name, duration, loop=False):
        """A new movement of the rig in which this figure shows."""
        return self.rig.movement(name, duration, loop).show(self.bones, 0)


def eyes(centres, radius, iris=k.BROWN, look=(0, 0), line=3):
    """The displays of a bone of eyes; the first two are what `blink` swaps."""

    def whirl(x, y):
        coil = [k.polar(radius * 0.075 * step, step * 60, x, y) for step in range(11)]
        white = k.circle(x, y, radius * 1.05, k.WHITE, line)
        return white + k.stroke(k.smooth(coil, closed=False), k.INK, line * 0.8)

    return {
        "open": k.group(k.eye(x, y, radius, iris, look, line) for x, y in centres),
        "shut": k.group(k.closed_eye(x, y, radius * 0.9, line=line) for x, y in centres),
        "dizzy": k.group(whirl(x, y) for x, y in centres),
    }


def add_dizzy_stars(figure, x, y, reach, parent=None):
    """Three stars that `circle_stars` sends round (x, y)."""
    for index in range(3):
        star = k.star(x, y, reach * 0.24, k.YELLOW, 3)
        figure.part(f"star{index}", (x, y), star, parent=parent, extra=True)


def circle_stars(movement, figure, reach, start=0.05):
    steps = 18
    for index in range(3):
        bone = figure[f"star{index}"]
        orbit = [k.polar(reach, index * 120 + step * 30) for step in range(steps + 1)]
        movement.show(bone, {0: None, start: 0}).spin(bone)
        movement.move(bone, [(x, y * 0.28) for x, y in orbit], "linear")
        movement.fade(bone, {movement.duration * 0.8: 1, movement.duration: 0})


def burst(x, y, radius):
    """The flash of a bump."""
    outer = k.star(x, y, radius, k.YELLOW, points=9, inner=0.62)
    return outer + k.star(x, y, radius * 0.58, k.CREAM, 0, points=9, inner=0.62)


def flash(movement, bone, start, length):
    """Shows an extra, which swells and fades away."""
    end = start + length
    movement.show(bone, {0: None, start: 0, end: None})
    movement.scale(bone, {start: 0.3, start + length * 0.4: 1, end: 1.15}, "sineOut")
    movement.fade(bone, {start + length * 0.55: 1, end: 0})
