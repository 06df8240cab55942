"""The five children: their colours, and their heads in layers."""

from art.children.cast import CHILDREN, Child
from art.children.hair import back_hair, front_hair
from art.children.head import (
    CHIN,
    EYE,
    MOODS,
    TOP,
    brows,
    eyes,
    face,
    head,
    iris,
    lids,
    mouth,
    tears,
)
