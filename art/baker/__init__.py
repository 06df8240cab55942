"""What a content module needs from the baker: `recipe` and the products."""

from art.baker import widgets
from art.baker.movement import Movement, eased
from art.baker.products import (
    BitmapFont,
    Bytes,
    Image,
    Layout,
    Particles,
    Product,
    Sheet,
    Table,
)
from art.baker.raster import Picture
from art.baker.recipes import BakeError, recipe
from art.baker.rig import Emitter, Rig
from art.baker.store import cached
