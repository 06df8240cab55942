"""The drawing kit. A drawing is SVG text with y down; `+` lays one over another."""

from art.kit.controls import ICONS, capsule, icon, panel, round_button
from art.kit.face import MOUTHS, brow, cheek, closed_eye, eye, mouth, tear
from art.kit.lettering import font_file, text, text_width
from art.kit.palette import *
from art.kit.props import cloud, coin, gloss, ground_shadow, sparkle, tooth
from art.kit.shapes import (
    LINE,
    Shape,
    box,
    circle,
    clip,
    cut,
    ellipse,
    heart,
    limb,
    path,
    polar,
    polygon,
    shaded,
    smooth,
    star,
    stroke,
    union,
)
from art.kit.svg import blur, group, linear, mirror, mirrored, place, radial, recolour
