"""Hairstyles, around a face 120 wide that is centred on the origin.

`line` is the outline's width, so that hair can be enlarged and keep the house outline.
"""

from art import kit as k


def back_hair(child, line=k.LINE):
    """What lies behind the face and the ears."""
    return _STYLES[child.hairstyle][0](child, line)


def front_hair(child, line=k.LINE):
    """What lies over the forehead."""
    return _STYLES[child.hairstyle][1](child, line)


def _locks(child, shape, shine="", strands="", details=""):
    return k.shaded(
        shape,
        strands and k.stroke(strands, k.shade(child.hair, 0.4), 1.4),
        shine and k.stroke(shine, k.tint(child.hair, 0.25), 3.2),
        details,
        depth=(2, 4),
        dark=k.shade(child.hair, 0.28),
    )


def _buns(child, line):
    bun = _locks(
        child,
        k.ellipse(53, -52, 22, 24, child.hair, line),
        shine="M53 -69Q64 -68 68 -58",
        strands="M47 -58Q58 -65 63 -54Q66 -44 59 -38",
    )
    return k.mirrored(bun + k.limb("M35 -62Q50 -54 58 -37", 7, child.accent, line * 0.8))


def _parted_fringe(child, line):
    outline = (
        "M-60 12C-72 -36 -44 -68 0 -68C44 -68 72 -36 60 12C57 -2 54 -12 48 -23"
        "C28 -22 8 -28 -4 -42C-4 -36 -2 -31 2 -27C-10 -28 -20 -33 -26 -40C-38 -24 -54 -18 -60 12Z"
    )
    return _locks(
        child,
        k.path(outline, child.hair, line),
        shine="M-46 -38Q-38 -53 -24 -57M4 -59Q24 -58 37 -47",
        strands="M-4 -42Q-8 -50 -8 -57M48 -23Q46 -32 41 -38M-26 -40Q-22 -47 -17 -51",
    )


def _curl_marks(child, spots):
    d = "".join(f"M{x - 4} {y + 2}a4.5 5 0 0 1 8 -3" for x, y in spots)
    return k.stroke(d, k.tint(child.hair, 0.22), 2)


def _curly_crown(child, line):
    spots = [k.polar(56, angle, 0, -8) for angle in range(-100, 101, 20)]
    puffs = (k.ellipse(x, y, 15, 16, child.hair) for x, y in spots)
    crown = k.union(k.ellipse(0, -20, 56, 44, child.hair), *puffs, line=line)
    marks = [k.polar(63, angle, 0, -8) for angle in range(-80, 81, 20)]
    return _locks(child, crown, details=_curl_marks(child, marks))


def _curly_fringe(child, line):
    spots = [(-55, -15), (-47, -31), (-32, -39), (-16, -42), (0, -41)]
    spots += [(-x, y) for x, y in spots[:-1]]
    puffs = k.union(*(k.ellipse(x, y, 11, 13, child.hair) for x, y in spots), line=line)
    # The top has no outline, so that the fringe melts into the crown behind it.
    top = k.path("M-64 -12C-68 -82 68 -82 64 -12C50 -52 -50 -52 -64 -12Z", child.hair, 0)
    return k.group(
        puffs, top, _curl_marks(child, spots), _curl_marks(child, [(-22, -57), (9, -57)])
    )


def _nape(child, line):
    return k.box(-60, -36, 120, 60, 22, k.shade(child.hair, 0.28), line)


def _spikes(child, line):
    outline = (
        "M-59 8C-68 -16 -66 -38 -54 -50L-60 -57Q-48 -62 -38 -61Q-30 -67 -20 -68L-22 -79"
        "Q-8 -77 0 -70Q6 -79 18 -82Q17 -74 21 -67C54 -62 72 -34 59 8Q53 -6 51 -25"
        "Q42 -27 36 -35Q32 -28 24 -25Q17 -30 14 -38Q4 -27 -10 -25Q-10 -32 -13 -38"
        "Q-24 -27 -38 -26L-39 -34Q-46 -27 -52 -24Q-53 -6 -59 8Z"
    )
    return _locks(
        child,
        k.path(outline, child.hair, line),
        shine="M-48 -44Q-38 -55 -24 -57M12 -58Q28 -57 39 -49",
        strands="M14 -38Q16 -44 14 -50M-13 -38Q-8 -44 -7 -52M0 -70Q-2 -66 -2 -62M36 -35L35 -42",
    )


def _bob(child, line):
    outline = "M0 -68C50 -68 72 -38 72 4C72 22 77 38 72 50Q64 62 40 60H-40Q-64 62 -72 50C-77 38 -72 22 -72 4C-72 -38 -50 -68 0 -68Z"
    return k.path(outline, k.shade(child.hair, 0.2), line)


def _straight_fringe(child, line):
    outline = (
        "M0 -69C50 -69 73 -38 72 4Q72 22 62 34Q58 4 51 -23Q38 -25 27 -25L24 -35L20 -25"
        "Q-4 -26 -24 -25L-27 -33L-30 -25Q-42 -25 -51 -23Q-58 4 -62 34Q-72 22 -72 4"
        "C-73 -38 -50 -69 0 -69Z"
    )
    fringe = _locks(
        child,
        k.path(outline, child.hair, line),
        shine="M-50 -40Q-40 -53 -26 -56M-15 -58H-8M4 -58Q18 -58 28 -53",
        strands="M24 -35Q23 -42 20 -47M-27 -33Q-26 -41 -23 -46M51 -23L48 -32M-51 -23L-48 -32",
    )
    petals = (k.circle(*k.polar(6.5, angle, 47, -42), 4.8, k.WHITE) for angle in range(0, 360, 72))
    thin = line * 0.7
    return fringe + k.union(*petals, line=thin) + k.circle(47, -42, 3.8, child.accent, thin)


def _cap(child, line):
    tufts = "M-59 8Q-66 -14 -59 -34H59Q66 -14 59 8Q53 -4 51 -20L44 -28H-44L-51 -20Q-53 -4 -59 8Z"
    crown = k.shaded(
        k.path(
            "M-62 -28C-64 -62 -36 -76 0 -76C36 -76 64 -62 62 -28Q0 -44 -62 -28Z", child.accent, line
        ),
        k.mirrored(k.stroke("M6 -76Q30 -66 33 -36", k.shade(child.accent, 0.25), 1.5)),
        k.star(0, -58, 11, k.WHITE, 0),
        shine="M-52 -46Q-48 -59 -37 -65",
        shine_width=3.2,
        depth=(5, 0),
    )
    peak = "M-62 -33Q0 -53 62 -33Q74 -26 68 -21Q64 -19 56 -22Q0 -37 -56 -22Q-64 -19 -68 -21Q-74 -26 -62 -33Z"
    dark = k.shade(child.accent, 0.25)
    return k.group(
        k.path(tufts, child.hair, line),
        k.ellipse(0, -77, 7, 4.5, dark, line),
        crown,
        k.path(peak, dark, line),
    )


_STYLES = {
    "buns": (_buns, _parted_fringe),
    "curls": (_curly_crown, _curly_fringe),
    "spikes": (_nape, _spikes),
    "bob": (_bob, _straight_fringe),
    "cap": (_nape, _cap),
}
