"""Outlined shapes. Each takes `line` (0 for no outline), `ink` and `opacity` after its fill."""

import math

from art.kit.palette import INK, WHITE, shade
from art.kit.svg import define, group, place

LINE = 4
_EVERYWHERE = 'x="-4096" y="-4096" width="8192" height="8192"'


class Shape(str):
    """A drawing that remembers its geometry, for `union`, `shaded`, `clip` and `cut`.

    Its pieces are (element, fill, thickness): an area, or with a thickness a thick line.
    """

    def __new__(cls, pieces, line=LINE, ink=INK, opacity=1):
        is_area = len(pieces) == 1 and not pieces[0][2]
        behind = in_front = ""
        if line and is_area:
            in_front = f'<{pieces[0][0]} fill="none" stroke="{ink}" stroke-width="{line}"/>'
        elif line:
            behind = _paint(pieces, ink, line)
        shape = super().__new__(cls, group(behind, _paint(pieces), in_front, opacity=opacity))
        shape.pieces, shape.behind, shape.in_front = pieces, behind, in_front
        shape.is_area, shape.opacity = is_area, opacity
        return shape

    def silhouette(self, fill=None, grow=0):
        """The shape in one colour and without its outline, grown by `grow` all round."""
        return _paint(self.pieces, fill, grow)


def _paint(pieces, colour=None, grow=0):
    def paint(element, fill, thickness):
        width = thickness + 2 * grow
        edge = f' stroke="{fill}" stroke-width="{width}"' if width > 0 else ""
        return f'<{element} fill="{"none" if thickness else fill}"{edge}/>'

    return "".join(paint(element, colour or fill, thick) for element, fill, thick in pieces)


def path(d, fill="none", line=LINE, ink=INK, opacity=1):
    return Shape([(f'path d="{d}"', fill, 0)], line, ink, opacity)


def ellipse(x, y, rx, ry, fill="none", line=LINE, ink=INK, opacity=1):
    element = f'ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}"'
    return Shape([(element, fill, 0)], line, ink, opacity)


def circle(x, y, radius, fill="none", line=LINE, ink=INK, opacity=1):
    return ellipse(x, y, radius, radius, fill, line, ink, opacity)


def box(x, y, width, height, radius=0, fill="none", line=LINE, ink=INK, opacity=1):
    """A rounded rectangle from its top left corner."""
    radius = min(radius, width / 2, height / 2)
    element = f'rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}"'
    return Shape([(element, fill, 0)], line, ink, opacity)


def polygon(points, fill="none", line=LINE, ink=INK, opacity=1, rounding=0):
    """`rounding` is how far from each corner its curve begins."""

    def towards(corner, other):
        share = min(rounding / (math.dist(corner, other) or 1), 0.5)
        return _point([a + (b - a) * share for a, b in zip(corner, other)])

    points = list(points)
    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    d = "L".join(f"{towards(p, a)}Q{_point(p)} {towards(p, b)}" for a, p, b in corners)
    return path(f"M{d}Z", fill, line, ink, opacity)


def star(x, y, radius, fill="none", line=LINE, ink=INK, opacity=1, points=5, inner=0.52):
    corners = [
        polar(radius * (inner if step % 2 else 1), step * 180 / points, x, y)
        for step in range(2 * points)
    ]
    return polygon(corners, fill, line, ink, opacity, rounding=radius * 0.14)


def heart(x, y, radius, fill="none", line=LINE, ink=INK, opacity=1):
    half = [(-0.4, 0.62), (-1, 0.2), (-1, -0.32), (-1, -0.95), (-0.22, -1.08), (0, -0.48)]
    other = [(-u, v) for u, v in half[-2::-1]] + [(0, 0.92)]
    start, *others = (
        _point((x + u * radius, y + v * radius)) for u, v in other[-1:] + half + other
    )
    return path(f"M{start}C{' '.join(others)}Z", fill, line, ink, opacity)


def limb(d, thickness, fill, line=LINE, ink=INK, opacity=1):
    """A thick outlined line with round ends: an arm, a handle, a hose."""
    return Shape([(f'path d="{d}"', fill, thickness)], line, ink, opacity)


def stroke(d, colour=INK, width=LINE, opacity=1):
    """A plain line with round ends."""
    return limb(d, width, colour, 0, opacity=opacity)


def union(*shapes, line=LINE, ink=INK, opacity=1):
    """Shapes under one outline, each keeping its fill."""
    return Shape([piece for shape in shapes for piece in shape.pieces], line, ink, opacity)


def clip(shape, *parts):
    """What of the parts lies inside the shape."""
    if shape.is_area:
        region = define("clipPath", "", shape.silhouette(WHITE))
        return f'<g clip-path="{region}">{group(parts)}</g>'
    return _masked(shape.silhouette(WHITE), parts)


def cut(shape, *parts):
    """What of the parts lies outside the shape."""
    return _masked(f'<rect {_EVERYWHERE} fill="#fff"/>' + shape.silhouette("#000"), parts)


def _masked(mask, parts):
    region = define("mask", f'maskUnits="userSpaceOnUse" {_EVERYWHERE}', mask)
    return f'<g mask="{region}">{group(parts)}</g>'


def shaded(shape, *details, depth=(5, 7), shine=None, dark=None, shine_width=6):
    """The house style: a flat fill, a shade `depth` deep at the lower right, and a highlight.

    `shine` is the highlight's path. `details` are drawn inside the shape, under its outline.
    """
    shadow = [(e, dark or (shade(f) if f[0] == "#" else f), t) for e, f, t in shape.pieces]
    lit = place(shape.silhouette(), -depth[0], -depth[1])
    highlight = shine and stroke(shine, WHITE, shine_width, 0.6)
    inside = clip(shape, lit, details, highlight)
    return group(shape.behind, _paint(shadow), inside, shape.in_front, opacity=shape.opacity)


def smooth(points, closed=True):
    """The path data of a soft curve through the points."""
    points = list(points)
    if closed:
        run = points[-1:] + points + points[:2]
    else:
        run = points[:1] + points + points[-1:]
    d = f"M{_point(points[0])}"
    for before, start, end, after in zip(run, run[1:], run[2:], run[3:]):
        leave = [s + (e - b) / 6 for b, s, e in zip(before, start, end)]
        arrive = [e - (a - s) / 6 for s, e, a in zip(start, end, after)]
        d += f"C{_point(leave)} {_point(arrive)} {_point(end)}"
    return d + "Z" if closed else d


def polar(distance, degrees, x=0, y=0):
    """The point that far from (x, y), at an angle clockwise from straight up."""
    angle = math.radians(degrees)
    return (round(x + distance * math.sin(angle), 3), round(y - distance * math.cos(angle), 3))


def _point(point):
    return f"{point[0]:.2f} {point[1]:.2f}"
