"""Packs many images into one."""

import numpy as np
from PIL import Image

from art.baker.raster import used_box
from art.baker.recipes import BakeError

LARGEST = 4096
PADDING = 2
WIDTHS = (128, 256, 384, 512, 768, 1024, 1536, 2048, 3072, LARGEST)


def pack(images):
    """The packed image, and each name's frame in it. Equal images share their pixels."""
    tiles, uses = {}, {}
    for name, image in images.items():
        box = used_box(image)
        tile = image.crop(box)
        key = (tile.size, tile.tobytes())
        index, _ = tiles.setdefault(key, (len(tiles), tile))
        uses[name] = (index, tile.size, box[:2])
    padded = [_pad(tile) for _, tile in tiles.values()]
    size, places = _arrange([tile.size for tile in padded])
    atlas = Image.new("RGBA", size)
    for tile, place in zip(padded, places):
        atlas.paste(tile, place)
    frames = {}
    for name, (index, kept, offset) in uses.items():
        x, y = places[index]
        frames[name] = {"rect": [x + PADDING, y + PADDING, *kept]}
        if kept != images[name].size:
            frames[name].update(size=images[name].size, offset=offset)
    return atlas, frames


def bleed(image):
    """Gives clear pixels a visible neighbour's colour, so that filtering leaves no dark fringe."""
    pixels = np.array(image)
    known = pixels[..., 3] > 0
    colours = pixels[..., :3]
    for before, after in ((np.s_[:-1], np.s_[1:]), (np.s_[:, :-1], np.s_[:, 1:])):
        for source, target in ((before, after), (after, before)):
            fresh = known[source] & ~known[target]
            colours[target][fresh] = colours[source][fresh]
            known[target] |= fresh
    return Image.fromarray(pixels)


def _pad(tile):
    """Repeats the edge outwards, so that opaque tiles meet without a seam."""
    margins = ((PADDING, PADDING), (PADDING, PADDING), (0, 0))
    return Image.fromarray(np.pad(np.array(bleed(tile)), margins, mode="edge"))


def _arrange(sizes):
    widest = max((width for width, _ in sizes), default=1)
    attempts = [_stack(sizes, width) for width in (widest, *WIDTHS) if width >= widest]
    fitting = [attempt for attempt in attempts if max(attempt[0]) <= LARGEST]
    if not fitting:
        raise BakeError(f"the frames do not fit in {LARGEST} x {LARGEST} pixels")
    return min(fitting, key=lambda attempt: attempt[0][0] * attempt[0][1] + 50 * max(attempt[0]))


def _stack(sizes, limit):
    """Drops each box, tallest first, onto the lowest stretch of those already placed."""
    skyline = np.zeros(limit, dtype=int)
    starts, places, used = {0}, [None] * len(sizes), 1
    for index in sorted(range(len(sizes)), key=lambda i: sizes[i][::-1], reverse=True):
        width, height = sizes[index]
        y, x = min((int(skyline[x : x + width].max()), x) for x in starts if x + width <= limit)
        skyline[x : x + width] = y + height
        starts = {start for start in starts if not x < start < x + width} | {x + width}
        places[index] = (x, y)
        used = max(used, x + width)
    return (used, max(int(skyline.max()), 1)), places
