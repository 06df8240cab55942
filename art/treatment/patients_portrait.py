"""A child close up in the chair, in the coordinates of `mouth`."""

from art import children
from art import kit as k
from art.treatment import mouth

EYES = (0, 288)
BROWS = (0, 220)
CROWN = (0, 150)
SCREEN_BOTTOM = 960

_EYE_X = 100
_HAIR_SCALE = (4.2, 3.2)
_HAIR_Y = 262
_HAIR_LINE = 1.15
# The open jaw makes the face longer, and a bob has to keep up with it.
_BACK_HAIR_STRETCH = {"bob": 1.42}
_FACE = (
    "M0 84C150 84 244 150 246 290C248 350 270 400 270 474C268 630 160 720 0 720"
    "C-160 720 -268 630 -270 474C-270 400 -248 350 -246 290C-244 150 -150 84 0 84Z"
)


def sitter(child, upholstery):
    """All that keeps still: the chair, the body, and the face around its toothless mouth."""
    stretch = (1, _BACK_HAIR_STRETCH.get(child.hairstyle, 1))
    back_hair = k.place(children.back_hair(child, _HAIR_LINE), scale=stretch, about=(0, -62))
    lip = mouth.LIP if child.is_girl else k.mix(mouth.LIP, child.skin_shade, 0.55)
    return k.group(
        _chair(upholstery), _enlarged(back_hair), _body(child), _face(child), mouth.open_mouth(lip)
    )


def fringe(child):
    return _enlarged(children.front_hair(child, _HAIR_LINE))


def eyes(child):
    """The displays of both eyes, less the irises."""
    x, y = _EYE_X, EYES[1]
    white = k.shaded(k.ellipse(x, y, 44, 46, k.WHITE, 3), depth=(0, -7), dark=k.ENAMEL)
    lid = f"M{x - 44} {y - 6}C{x - 38} {y - 57} {x + 38} {y - 57} {x + 44} {y - 6}"
    lashes = f"M{x + 42} {y - 16}q10 0 16 -7M{x + 35} {y - 29}q10 -2 14 -11M{x + 24} {y - 39}q8 -4 10 -12"
    lowered = f"M{x + 38} {y + 10}l13 7M{x + 26} {y + 19}l9 11M{x + 11} {y + 23}l4 12"
    shapes = {
        "open": [white, k.stroke(lid, width=8), child.is_girl and k.stroke(lashes, width=5)],
        "shut": [
            k.stroke(f"M{x - 42} {y + 6}q42 36 84 0", width=7),
            child.is_girl and k.stroke(lowered, width=5),
        ],
        "squeezed": k.stroke(
            f"M{x + 34} {y - 24}Q{x} {y - 14} {x - 36} {y + 8}q40 -2 74 14", width=9
        ),
    }
    return {name: k.mirrored(shape) for name, shape in shapes.items()}


def irises(child):
    return k.group(children.iris(child, side * (_EYE_X - 2), EYES[1] - 1, 35) for side in (-1, 1))


def brow(child, side):
    """The brow on the left (-1) or right (1), and its pivot."""
    pivot = (side * (_EYE_X + 2), BROWS[1])
    return pivot, k.brow(*pivot, 70, side * 5, child.brow_colour, 10 if child.is_girl else 13)


def tears():
    return k.mirrored(k.tear(_EYE_X + 58, EYES[1] + 34, 11))


def _enlarged(hair):
    return k.place(hair, 0, _HAIR_Y, _HAIR_SCALE)


def _chair(colour):
    def cushion(half_width, top, height, radius):
        inner = (24 - half_width, top + 24, 2 * half_width - 48, height - 48, radius - 24)
        return k.group(
            k.box(-half_width, top, 2 * half_width, height, radius, k.shade(colour, 0.18)),
            k.box(*inner, colour, 0),
        )

    return cushion(304, 610, 560, 120) + cushion(300, 128, 530, 150)


def _body(child):
    shoulders = "M-90 690C-190 700 -252 736 -262 830V980H262V830C252 736 190 700 90 690Z"
    bib = k.path("M-138 696H138Q166 760 170 980H-170Q-166 760 -138 696Z", "#eafcff")
    hem = k.mirrored(k.stroke("M126 700Q152 760 156 980", k.MINT, 7))
    chin_shadow = k.ellipse(0, 664, 170, 74, "#c4e4f0", 0)
    beads = (k.circle(147 + 3 * step, 710 - 9 * step, 5, k.STEEL, 2.5) for step in range(5, 0, -1))
    clip = k.place(k.box(-9, -15, 18, 30, 7, child.accent, 3), 143, 720, turn=18)
    return k.group(
        k.shaded(
            k.path(shoulders, child.shirt),
            k.mirrored(k.stroke("M212 736Q196 770 198 830", k.shade(child.shirt, 0.25))),
            depth=(12, 0),
        ),
        k.shaded(bib, hem, chin_shadow, depth=(0, 0)),
        k.mirrored(k.group(beads, clip)),
    )


def _face(child):
    ear = k.group(
        k.ellipse(262, 338, 36, 46, child.skin),
        k.stroke("M268 316Q286 326 280 346Q278 356 271 360", child.skin_shade, 7),
    )
    freckles = child.has_freckles and [
        k.circle(x, y, 3.2, child.crease, 0, opacity=0.7)
        for x, y in ((164, 346), (182, 336), (186, 354), (204, 346))
    ]
    fringe_shadow = k.place(k.recolour(fringe(child), child.skin_shade), 0, 12)
    skin = k.shaded(
        k.path(_FACE, child.skin),
        fringe_shadow,
        k.mirrored(k.group(k.cheek(190, 350, 40), freckles)),
        depth=(9, 16),
        dark=child.skin_shade,
    )
    nose = k.group(
        k.ellipse(0, 346, 25, 17, k.mix(child.skin, k.BLUSH, 0.25), 0),
        k.ellipse(-6, 339, 9, 5, k.WHITE, 0, opacity=0.45),
        k.stroke("M-23 352Q0 372 23 352", child.crease, 5),
    )
    return k.group(child.hairstyle != "bob" and k.mirrored(ear), skin, nose)
