"""Groups, transforms and paints. Definitions are named by their content, so ids never collide."""

import hashlib
import re

_definitions = {}


def define(tag, attributes, content):
    """Registers a gradient, clip or filter, and returns the `url(...)` that refers to it."""
    name = "d" + hashlib.sha256(f"{tag} {attributes} {content}".encode()).hexdigest()[:12]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return f"url(#{name})"


def document(drawing, box, size):
    """A whole SVG file that shows `box` of the drawing in `size` pixels."""
    used, waiting = {}, [drawing]
    while waiting:
        for name in re.findall(r"url\(#(\w+)\)", waiting.pop()):
            if name in _definitions and name not in used:
                used[name] = _definitions[name]
                waiting.append(used[name])
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
        f'viewBox="{" ".join(map(str, box))}" preserveAspectRatio="none" stroke-linecap="round" '
        f'stroke-linejoin="round"><defs>{"".join(used.values())}</defs>{drawing}</svg>'
    )


def join(parts):
    """Flattens drawings, lists and generators of them; None and False draw nothing."""
    return "".join(part if isinstance(part, str) else join(part) for part in parts if part)


def group(*parts, opacity=1):
    return join(parts) if opacity == 1 else f'<g opacity="{opacity}">{join(parts)}</g>'


def place(drawing, x=0, y=0, scale=1, turn=0, about=(0, 0), opacity=1):
    """Scales and turns (clockwise) a drawing around `about`, then moves it by `x` and `y`."""
    wide, tall = scale if isinstance(scale, tuple) else (scale, scale)
    transform = (
        f"translate({x + about[0]} {y + about[1]}) rotate({turn}) scale({wide} {tall}) "
        f"translate({-about[0]} {-about[1]})"
    )
    return f'<g transform="{transform}">{group(drawing, opacity=opacity)}</g>'


def mirror(drawing, x=0):
    """The drawing flipped about the upright line at `x`."""
    return place(drawing, scale=(-1, 1), about=(x, 0))


def mirrored(drawing, x=0):
    """The drawing together with its mirror image."""
    return group(drawing, mirror(drawing, x))


def blur(drawing, radius):
    region = 'x="-100%" y="-100%" width="300%" height="300%" color-interpolation-filters="sRGB"'
    effect = define("filter", region, f'<feGaussianBlur stdDeviation="{radius}"/>')
    return f'<g filter="{effect}">{group(drawing)}</g>'


def recolour(drawing, colour):
    """The drawing's silhouette in one colour."""
    flood = f'<feFlood flood-color="{colour}"/><feComposite in2="SourceAlpha" operator="in"/>'
    return f'<g filter="{define("filter", "", flood)}">{group(drawing)}</g>'


def linear(*stops, across=False):
    """A fill that runs down (or across) a shape. A stop is a colour or (offset, colour[, opacity])."""
    return define("linearGradient", 'x2="1"' if across else 'x2="0" y2="1"', _stops(stops))


def radial(*stops):
    """A fill that runs outwards from a shape's centre."""
    return define("radialGradient", "", _stops(stops))


def _stops(stops):
    def describe(offset, colour, opacity=1):
        return f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>'

    return "".join(
        describe(index / (len(stops) - 1), stop) if isinstance(stop, str) else describe(*stop)
        for index, stop in enumerate(stops)
    )
