"""A wide-open, healthy mouth. x counts from the screen's middle, y down from the design box's top."""

from dataclasses import dataclass

from art import kit as k

GUM = "#ffa3b5"
GUM_SHADE = "#f7859f"
SORE_GUM = "#ff7f9c"
LIP = "#f47c8b"
DEPTHS = k.linear("#5c1834", "#a02c52")
CENTRE = (0, 530)

_LIP, _LIP_LINE = 11, 3
_OPENING = (
    "M0 396C60 396 116 378 170 384C218 390 233 428 230 475C224 606 146 674 0 674"
    "C-146 674 -224 606 -230 475C-233 428 -218 390 -170 384C-116 378 -60 396 0 396Z"
)
_UPPER_GUM = "M-240 470Q-200 440 -130 438Q0 446 130 438Q200 440 240 470V360H-240Z"
_LOWER_GUM = "M-240 500Q-196 506 -172 556Q-120 624 0 624Q120 624 172 556Q196 506 240 500V700H-240Z"
_TONGUE = "M0 532C40 510 128 516 136 590V650H-136V590C-128 516 -40 510 0 532Z"

# Crowns in a square from -1 to 1, with the neck at the top and the biting edge at the bottom.
# fmt: off
_CROWNS = {
    "incisor": [(0, -1), (0.62, -0.78), (0.95, -0.1), (1, 0.6), (0.8, 0.96), (0, 1)],
    "canine": [(0, -1), (0.64, -0.76), (0.97, -0.1), (0.98, 0.5), (0.58, 0.86), (0, 1.02)],
    "molar": [(0, -1), (0.7, -0.8), (1, -0.1), (0.96, 0.64), (0.54, 1), (0, 0.86)],
}
# The right half of each jaw, from the middle outwards: kind, x, y, width, height, turn.
_UPPER = [("incisor", 29, 456, 57, 74, 0), ("incisor", 83, 451, 50, 68, -1),
          ("canine", 132, 451, 48, 68, -3), ("molar", 180, 455, 48, 58, -6)]
_LOWER = [("incisor", 25, 617, 49, 62, -3), ("incisor", 73, 608, 48, 62, -13),
          ("canine", 119, 588, 49, 61, -26), ("molar", 163, 551, 56, 54, -43)]
# fmt: on


@dataclass(frozen=True)
class Tooth:
    kind: str
    x: float
    y: float
    width: float
    height: float
    turn: float
    is_lower: bool

    @property
    def centre(self):
        return (self.x, self.y)

    def crown(self, fill=k.WHITE, line=3):
        """Its outline around the origin, neck upwards; `put` sets that in the jaw."""
        half = _CROWNS[self.kind]
        corners = half + [(-u, v) for u, v in half[-2:0:-1]]
        points = ((u * self.width / 2, v * self.height / 2) for u, v in corners)
        return k.path(k.smooth(points), fill, line)

    def put(self, *parts):
        """Moves what is drawn around `crown` to the tooth's place."""
        return k.place(parts, self.x, self.y, (1, -1 if self.is_lower else 1), self.turn)

    def put_upright(self, *parts):
        return k.place(parts, self.x, self.y, turn=self.turn / 2)

    def coat(self, *parts):
        """Lays the parts on the enamel, inside the outline."""
        crown = self.crown()
        return self.put(k.clip(crown, parts), crown.in_front)

    def drawing(self, colour=k.WHITE, *details, is_shiny=True):
        return self.put(self.enamel(colour, *details, is_shiny=is_shiny))

    def enamel(self, colour=k.WHITE, *details, is_shiny=True):
        """The shaded crown around the origin, which `drawing` sets in the jaw."""
        left, reach = -self.width * 0.27, self.height * 0.18
        shine = is_shiny and f"M{left + 2} {-reach}Q{left - 2} 0 {left} {reach}"
        fill = k.linear("#e9f1fb", k.WHITE, k.WHITE) if colour == k.WHITE else colour
        depth = (6, -3 if self.is_lower else 3)
        dark = k.shade(colour, 0.16)
        return k.shaded(self.crown(fill), details, depth=depth, shine=shine, dark=dark)


def _jaw(half, is_lower):
    left = [Tooth(kind, -x, y, w, h, -turn, is_lower) for kind, x, y, w, h, turn in half[::-1]]
    return left + [Tooth(*row, is_lower) for row in half]


# Numbered from 1, left to right, the upper jaw first.
TEETH = dict(enumerate(_jaw(_UPPER, False) + _jaw(_LOWER, True), 1))


def open_mouth(lip=LIP):
    """Lips, gums and tongue, without the teeth."""
    gums = (
        k.shaded(k.path(gum, GUM, 3), _tooth_beds(), depth=(0, 0))
        for gum in (_UPPER_GUM, _LOWER_GUM)
    )
    inside = k.group(
        k.path(_OPENING, DEPTHS, 0),
        k.ellipse(0, 536, 74, 54, "#431026", 0),
        k.path("M-30 430Q-10 456 -10 484C-16 522 16 522 10 484Q10 456 30 430Z", "#e85f7d", 3),
        k.shaded(
            k.path(_TONGUE, k.TONGUE, 3),
            k.stroke("M0 534V570", "#d24d6e", 4),
            k.stroke("M-96 552Q-76 532 -44 533", "#ffa9b8", 6),
            depth=(10, 0),
        ),
        gums,
    )
    return k.group(
        k.clip(k.path(_OPENING), inside),
        k.limb(_OPENING, _LIP, lip, _LIP_LINE),
        k.stroke("M-52 671Q-10 676 30 673M46 671.5L54 670.5", k.WHITE, 3.5, 0.55),
        k.stroke("M-206 400Q-186 382 -150 383", k.WHITE, 3.5, 0.45),
    )


def behind_lips(drawing):
    """What of the drawing lies inside the mouth."""
    return k.clip(k.path(_OPENING), k.cut(k.stroke(_OPENING, width=_LIP + 2 * _LIP_LINE), drawing))


def _tooth_beds():
    return [tooth.put(tooth.crown().silhouette(GUM_SHADE, 6)) for tooth in TEETH.values()]
