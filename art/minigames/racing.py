"""Lane racing: the road, the ambulance, the oncoming cars and the roadblock.

The game's four lanes all run out from one vanishing point. Whatever stands on the ground therefore
comes closer just by growing about that point, and a row that has grown by `GROWTH` has taken the
place of the next.
"""

from art import kit as k
from art.baker import Image, Rig, eased, recipe
from art.minigames import figures, scenery
from art.minigames.figures import Figure

# From the centre of the screen, y down. Vehicles are hidden beyond the crest.
VANISHING_POINT = (10, -228)
CREST = -140
# How far the line between two lanes and the road's edge spread for each point of depth.
LANE_SPREAD, EDGE_SPREAD = 0.372, 0.735
GROWTH, FIRST_DEPTH, ROWS, TREE_ROWS = 1.5, 58, 7, 5

ASPHALT, TYRE, GLASS = "#b9b7d3", "#5b4d6d", "#cdf1ff"
CAR_COLOURS = {"yellow": k.YELLOW, "red": k.RED, "purple": k.PURPLE}
# Cars follow each other 180 points apart. Any taller, and the ambulance could not slip between two.
CAR_SCALE, VAN_SCALE = (1, 0.8), (0.9, 0.78)


def _strip(near, far, left, right, fill):
    """A patch of ground between two depths and two spreads."""
    x, y = VANISHING_POINT
    corners = ((left, far), (right, far), (right, near), (left, near))
    return k.polygon([(x + spread * depth, y + depth) for spread, depth in corners], fill, 0)


def _kerbs(near, far, fill):
    return k.mirrored(_strip(near, far, EDGE_SPREAD, EDGE_SPREAD + 0.06, fill), VANISHING_POINT[0])


def _ground():
    near = scenery.BOTTOM - VANISHING_POINT[1]
    return scenery.backdrop(
        scenery.band(CREST - 4, scenery.BOTTOM, "#cdf2b6", scenery.GRASS),
        _strip(near, FIRST_DEPTH, -EDGE_SPREAD, EDGE_SPREAD, k.linear(k.tint(ASPHALT), ASPHALT)),
        _kerbs(near, FIRST_DEPTH, k.WHITE),
    )


def _markings(far):
    near = far * GROWTH**0.55
    dashes = (
        _strip(near, far, s - 0.011, s + 0.011, k.WHITE) for s in (-LANE_SPREAD, 0, LANE_SPREAD)
    )
    on_screen = k.box(scenery.LEFT, scenery.TOP, scenery.WIDTH, scenery.HEIGHT, fill=k.WHITE)
    return k.clip(on_screen, dashes, _kerbs(near, far, k.tint(k.PINK, 0.35)))


def _roadside(depth):
    x, y = VANISHING_POINT
    return k.group(
        scenery.bush(x + depth * 1.75, y + depth * 0.95, depth * 0.17, "#b4e7ac"),
        scenery.tree(x + depth * 1.1, y + depth, depth * 0.62, "#8fd9a0"),
        scenery.flower(x + depth * 1.08, y + depth * 1.22, depth * 0.035),
    )


def _house(x, width, height, colour):
    top = CREST - height
    panes = (
        k.box(x + width * across - 6, y, 12, 14, 3, k.WHITE, 0)
        for across in (0.3, 0.7)
        for y in range(top + 14, CREST - 20, 26)
    )
    roof = [(x - 7, top + 3), (x + width / 2, top - 28), (x + width + 7, top + 3)]
    return k.group(
        k.box(x, top, width, height, 0, colour, 0),
        panes,
        k.polygon(roof, k.shade(colour), 0, rounding=5),
    )


def _clinic():
    """Where the ambulance is bound."""
    drawing = k.group(
        k.box(-76, -84, 152, 84, 0, k.WHITE, 0),
        k.box(-84, -94, 168, 16, 8, k.MINT, 0),
        k.circle(0, -108, 34, k.MINT, 0),
        k.tooth(0, -108, 40, line=0),
        k.mirrored(k.box(34, -62, 28, 28, 5, k.SKY, 0)),
        k.box(-19, -52, 38, 52, 6, k.SKY, 0),
    )
    return k.place(drawing, VANISHING_POINT[0], CREST)


def _distance():
    """All above the crest; it hides each row of markings until that row has come over."""
    houses = (
        (-250, 56, 70, "#ffd9df"),
        (-186, 50, 104, "#d9d0fa"),
        (-128, 50, 76, "#ffeab8"),
        (100, 52, 96, "#ffd9df"),
        (160, 56, 68, "#ffeab8"),
        (224, 50, 88, "#d9d0fa"),
    )
    return scenery.backdrop(
        scenery.sky(CREST),
        scenery.sun(170, -500),
        scenery.clouds((-190, -560, 180), (-220, -330, 120), (210, -320, 140)),
        scenery.hills((-250, -280, -220, -260, -230), scenery.FAR_GRASS, CREST),
        (_house(*house) for house in houses),
        _clinic(),
    )


@recipe
def road():
    rig = Rig("MiniGames/Racing/car_BG_all/car_BG_all.ExportJson")
    depths = [FIRST_DEPTH * GROWTH**row for row in range(ROWS)]
    rig.bone("ground", (0, 0), _ground())
    rows = [rig.bone(f"markings{i}", VANISHING_POINT, _markings(d)) for i, d in enumerate(depths)]
    rig.bone("distance", (0, 0), _distance())
    trees = [
        rig.bone(f"trees{i}_{side}", VANISHING_POINT, _roadside(depth), scale=(flip, 1))
        for i, depth in enumerate(depths[1 : TREE_ROWS + 1])
        for side, flip in (("left", -1), ("right", 1))
    ]
    drive = rig.movement("car_bg_all", 0.75, loop=True).fade(trees[:2], [0, 1, 1])
    drive.scale(rows + trees, [GROWTH ** (step / 6) for step in range(7)], "linear")
    yield rig


def _wheels(y):
    tread = k.stroke(f"M66 {y + 36}h22", k.tint(TYRE, 0.3), 4)
    return k.ellipse(0, y + 40, 110, 12, k.INK, 0, opacity=0.2) + k.mirrored(
        k.box(54, y, 46, 48, 16, TYRE, 5) + tread
    )


def _car(colour):
    """Seen from the front; 220 wide, which is a lane's width where it first appears."""
    shell = k.union(
        k.path("M-84 -8C-76 -70 -60 -86 0 -86S76 -70 84 -8Z", colour),
        k.box(-104, -22, 208, 86, 36, colour),
        line=5,
    )
    return k.group(
        k.mirrored(k.ellipse(94, -34, 14, 11, colour, 5)),
        k.shaded(shell, depth=(8, 8), shine="M-84 -4Q-76 -11 -58 -11"),
        k.shaded(
            k.path("M-66 -22C-60 -62 -48 -70 0 -70S60 -62 66 -22Z", GLASS, 5),
            shine="M-30 -32L-12 -60M-8 -32L2 -48",
        ),
        k.mouth(0, 24, 50, "grin", 5),
        k.shaded(k.box(-106, 48, 212, 22, 11, k.STEEL, 5), depth=(0, 6)),
    )


def _cone():
    stripe = k.stroke("M-30 -42H30", k.WHITE, 16)
    body = k.polygon([(0, -88), (26, -6), (-26, -6)], k.ORANGE, 5, rounding=12)
    return k.shaded(body, stripe, depth=(7, 0)) + k.box(-32, -12, 64, 14, 6, k.ORANGE, 5)


def _roadblock_parts():
    """Each part's pivot and drawing, and where it flies and how it turns when it is hit."""
    stripes = k.stroke("".join(f"M{x} 14l50 -70" for x in range(-140, 110, 56)), k.RED, 22)
    lamp = k.shaded(k.circle(0, -56, 17, k.YELLOW, 5), shine="M-8 -58Q-7 -63 -2 -65", shine_width=4)
    board = lamp + k.shaded(k.box(-106, -42, 212, 48, 12, k.WHITE, 5), stripes)
    leg = k.limb("M76 0V62M60 66H94", 12, k.STEEL, 5)
    return {
        "left": ((-76, 30), k.mirror(leg), (-130, -40), -160),
        "right": ((76, 30), leg, (130, -40), 160),
        "board": ((0, -20), board, (30, -190), 200),
        "cone": ((0, 40), k.place(_cone(), 0, 74, 0.8), (-90, -120), -260),
    }


@recipe
def traffic():
    rig = Rig("MiniGames/Racing/car_yellow/car_yellow.ExportJson")
    for name, colour in CAR_COLOURS.items():
        car = Figure(rig, name)
        car.part("size", (0, 0), scale=CAR_SCALE)
        car.part("wheels", (0, 60), _wheels(38), parent="size")
        car.part("body", (0, 60), _car(colour), parent="size")
        car.part(
            "lamps", (0, 14), figures.eyes(((-64, 14), (64, 14)), 22, k.BLUE, line=5), parent="body"
        )
        drive = car.movement(name, 1.8, loop=True).bob(car["body"], 4, times=5)
        drive.sway(car["body"], 1.5).blink(car["lamps"], 1.1)

    block, parts = Figure(rig, "roadblock"), _roadblock_parts()
    for part, (pivot, drawing, _, _) in parts.items():
        block.part(part, pivot, drawing)
    block.part("bump", (0, 20), figures.burst(0, 20, 110), extra=True)
    block.movement("roadblock", 1, loop=True)
    crash = block.movement("roadblock_crash", 0.55).fade(block.bones, [1, 1, 0])
    figures.flash(crash, block["bump"], 0.02, 0.3)
    for part, (_, _, flight, turn) in parts.items():
        crash.move(block[part], [(0, 0), flight], "sineOut").turn(block[part], [0, turn], "sineOut")
    yield rig
    yield Image("MiniGames/Racing/roadblock.png", k.group(part[1] for part in parts.values()))


def _van():
    """The ambulance from behind."""
    stripe = k.stroke("M-110 34H110", k.PINK, 30)
    door = k.shaded(k.box(14, -72, 64, 48, 12, GLASS, 5), shine="M30 -36L44 -60")
    return k.group(
        k.mirrored(k.box(92, -44, 18, 34, 8, k.STEEL, 5)),
        k.shaded(k.box(-98, -92, 196, 180, 34, k.WHITE, 5), stripe, depth=(10, 8)),
        k.mirrored(door + k.box(70, 18, 18, 34, 8, k.YELLOW, 4)),
        k.stroke("M0 -90V80"),
        k.circle(0, 24, 40, k.MINT, 5),
        k.tooth(0, 25, 52, line=3.5),
        scenery.smile(0, 18, 12),
        k.shaded(k.box(-104, 72, 208, 22, 11, k.STEEL, 5), depth=(0, 6)),
    )


def _beacons(lit):
    def lamp(x, colour):
        dome = k.box(x - 24, -116, 48, 34, 13, colour if x * lit > 0 else k.tint(colour, 0.6), 5)
        return k.shaded(dome, shine=f"M{x - 13} -106h12", shine_width=5)

    return lamp(-30, k.RED) + lamp(30, k.BLUE) + k.sparkle(lit * 50, -108, 18, k.WHITE, 2)


@recipe
def ambulance():
    rig = Rig("MiniGames/Racing/car/car.ExportJson")
    van = Figure(rig, "van", at_rest=True)
    van.part("bump", (0, -100), figures.burst(0, -100, 120), extra=True)
    van.part("size", (0, 0), scale=VAN_SCALE)
    van.part("all", (0, 0), parent="size")
    van.part("wheels", (0, 90), _wheels(68), parent="all")
    van.part("beacons", (0, -92), _beacons(-1), _beacons(1), parent="body")
    van.part("body", (0, 90), _van(), parent="all")
    smoke = scenery.puff(0, -10, 150, k.WHITE, 5, lobes=10, flat=0.85)
    van.part("smoke", (0, -10), smoke, extra=True)
    figures.add_dizzy_stars(van, 0, -136, 110)

    drive = van.movement("ambulance", 0.6, loop=True).bob(van["body"], 3, times=2)
    drive.show(van["beacons"], [0, 1, 0])
    crash = van.movement("ambulance_crash", 1).turn(van["all"], [0, -16, 13, -9, 5, 0])
    crash.scale(van["all"], {0: 1, 0.1: (1.12, 0.84), 0.3: eased(1, "backOut")})
    crash.fade(van["all"], {0.7: 1, 0.8: 0})
    figures.flash(crash, van["bump"], 0.02, 0.35)
    figures.flash(crash, van["smoke"], 0.55, 0.45)
    figures.circle_stars(crash, van, 110)
    yield rig
