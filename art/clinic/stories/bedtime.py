"""Off to bed without brushing: the toothbrush is left out, and the germs have a party."""

from art import kit as k
from art.baker import recipe
from art.children import CHILDREN, wardrobe
from art.children import figure as f
from art.children.figure import Face, Limb, Pose
from art.clinic import decor, outdoors, toys
from art.clinic import interior as room
from art.clinic.stories import staging as s
from art.kit import place

PLAQUE = "#f1d25c"
NIGHT = "#4b4a9c"
MOONLIGHT = "#fff0a8"
SNORE = s.open_mouth("M0 33C19 33 17 54 0 54C-17 54 -19 33 0 33Z", s.upper_teeth(PLAQUE))
YAWN = s.open_mouth("M0 30C22 30 20 57 0 57C-20 57 -22 30 0 30Z", s.upper_teeth(PLAQUE))
ASLEEP = Face("asleep", mouth=SNORE)
YAWNING = Face("asleep", mouth=YAWN, brows="sad")
STAR = k.star(0, 0, 11, k.WHITE, 0)


def _sleeper(child, pose, x, y, scale=s.LARGE, between=""):
    return s.actor(child, pose, x, y, scale, wardrobe.pyjamas(child), between)


def _grubby_tooth(x, y, towards):
    stains = (
        k.ellipse(u, v, r, r * 0.8, PLAQUE, 2, k.GOLD)
        for u, v, r in ((-40, -24, 16), (34, 40, 14), (-28, 52, 10), (38, -28, 10))
    )
    germs = place(s.germ(k.GREEN), -52, -58, 1, -20) + place(s.germ(k.PURPLE), 62, -44, 0.9, 20)
    tooth = k.group(k.tooth(0, 14, 132), stains, place(s.sad_face(), 0, 6), germs)
    return s.close_up(x, y, towards, k.MINT, tooth)


def _forgotten_brush(colour):
    """In its beaker, with a tear in its eye."""
    bristles = k.shaded(
        k.box(14, -232, 44, 70, 9, k.WHITE),
        k.stroke("M14 -214H60M14 -197H60M14 -180H60", k.BLUE, 6),
    )
    handle = k.union(k.box(-32, -242, 60, 92, 26, colour), k.limb("M-2 -160V-30", 20, colour))
    face = place(s.sad_face(), -2, -196, 0.75) + k.tear(-22, -172, 5, line=2)
    cup = k.polygon([(-42, -84), (42, -84), (33, 0), (-33, 0)], k.SKY, rounding=8)
    return k.group(
        k.circle(0, -150, 140, k.radial((0, "#fffbe0", 0.95), (1, "#fffbe0", 0)), 0),
        place([bristles, k.shaded(handle, depth=(5, 0)), face], turn=-6),
        k.shaded(cup, k.tooth(0, -42, 40, line=2.5), depth=(9, 0)),
    )


def _night_window(curtain):
    moon = k.cut(k.circle(50, -62, 24, k.WHITE), k.circle(34, -52, 28, MOONLIGHT, 0))
    stars = (k.sparkle(x, y, 9, MOONLIGHT) for x, y in ((-26, -50), (-40, 40), (30, 30), (48, 68)))
    return decor.window(NIGHT, curtain, place(moon, -6, 4), stars)


def _bedroom(wall, motif, floor_top, *furniture):
    floor = room.boards(floor_top, k.mix(decor.WOOD, wall, 0.3))
    return k.group(room.room(wall, motif, floor_top, floor), furniture, room.veil(NIGHT, 0.2))


def _snores(x, y):
    sizes = enumerate((38, 52, 68))
    return k.group(k.text("Z", x + 34 * n, y - 44 * n, size, k.WHITE, 4) for n, size in sizes)


def _pillow(x, y, width, turn=0):
    half = width / 2
    d = f"M{-half} -70Q0 -92 {half} -70Q{half - 14} 0 {half} 70Q0 92 {-half} 70Q{14 - half} 0 {-half} -70Z"
    return place(k.shaded(k.path(d, k.WHITE), depth=(8, 14)), x, y, turn=turn)


def _quilt(outline, colour, motif, fold):
    """`fold` is the line along which the sheet is turned down."""
    cover = k.shaded(
        k.path(outline, colour), room.pattern(motif, 400, 960, step=64), depth=(14, 12)
    )
    return cover + k.shaded(k.limb(fold, 34, k.WHITE), depth=(0, 8))


def _bed_end(x, top, bottom, half, colour, emblem=k.heart):
    """A head or foot board, seen from the foot of the bed."""
    arch = f"M{-half} {bottom - 30}V{top + 50}Q0 {top - 50} {half} {top + 50}V{bottom - 30}Z"
    post = k.shaded(k.box(half - 14, top + 20, 28, bottom - top - 20, 8, k.tint(colour, 0.3)))
    post += k.circle(half, top + 10, 20, k.tint(colour, 0.3))
    board = k.shaded(k.path(arch, colour), emblem(0, top + 40, 20, k.WHITE, 0))
    return place(board + k.mirrored(post), x)


def _tucked_in(child):
    outline = "M70 590Q240 560 410 590L446 850H34Z"
    quilt = _quilt(
        outline, k.tint(k.PINK, 0.2), k.heart(0, 0, 11, k.WHITE, 0), "M74 606Q240 572 406 606"
    )
    hugging = Limb((56, 112), (34, 122))
    pose = Pose(ASLEEP, (hugging, f.ON_TUMMY), tilt=10)
    return [
        _bedroom(
            "#ffd3e4",
            k.heart(0, 0, 10, k.WHITE, 0),
            660,
            place(decor.bunting(), room.LEFT, -190),
            place(_night_window(k.PINK), 130, 110, 0.95),
            room.rug(330, 1010, 320, k.PURPLE),
            place(toys.blocks(), 550, 940),
            place(toys.stacking_rings(), 170, 1070),
        ),
        _bed_end(240, 240, 700, 180, k.PURPLE),
        k.box(66, 440, 348, 200, 20, k.tint(k.MINT, 0.5)),
        _pillow(240, 420, 330),
        _sleeper(child, pose, 240, 410, 1.8, quilt + place(decor.teddy(), 140, 680, 1.7, -14)),
        _bed_end(240, 780, 940, 206, k.PURPLE),
        place(room.drawers(k.YELLOW), 556, 820),
        place(_forgotten_brush(k.PINK), 552, 684),
        _snores(290, 250),
        _grubby_tooth(508, 190, (330, 440)),
    ]


def _big_yawn(child):
    outline = "M236 668Q410 630 580 668L616 870H200Z"
    quilt = _quilt(outline, k.BLUE, k.star(0, 0, 13, k.YELLOW, 0), "M240 672Q410 640 576 672")
    stretch = Limb((62, 68), (82, 32), is_fist=True)
    return [
        _bedroom(
            "#cdeec4",
            k.circle(0, 0, 9, k.WHITE, 0),
            680,
            room.pendant(320, -70, k.ORANGE),
            place(_night_window(k.ORANGE), 510, 130),
            place(decor.shelf(decor.books(), place(toys.football(), scale=0.8)), 110, -30),
            room.rug(300, 1030, 300, k.YELLOW),
            place(toys.train(), 330, 1060),
        ),
        _bed_end(410, 330, 720, 176, k.ORANGE, k.star),
        k.box(236, 540, 348, 170, 20, k.tint(k.YELLOW, 0.6)),
        _pillow(410, 540, 300),
        _sleeper(child, Pose(YAWNING, (stretch, stretch), tilt=-7), 410, 400, between=quilt),
        _bed_end(410, 800, 950, 206, k.ORANGE, k.star),
        place(room.drawers(k.RED), 96, 800),
        place(_forgotten_brush(k.GREEN), 92, 664),
        place(toys.football(), 100, 930, 1.2),
        _grubby_tooth(140, 190, (380, 450)),
    ]


def _planet(colour):
    ring = k.limb("M-36 -8C-110 24 110 24 36 -8", 6, MOONLIGHT, 3)
    return place(k.shaded(k.circle(0, 0, 36, colour, 3)) + ring, turn=-16)


def _in_the_rocket_bed(child):
    outline = "M280 510Q350 490 440 540Q540 500 590 600V700H236Z"
    quilt = _quilt(outline, k.ORANGE, STAR, "M286 512Q276 600 236 690")
    hull = k.shaded(
        k.path("M40 660H500Q600 664 650 726Q600 790 500 794H40Z", k.WHITE),
        k.box(540, 640, 140, 170, 0, k.RED),
        (k.circle(x, 726, 32, k.YELLOW) + k.circle(x, 726, 22, k.BLUE, 3) for x in (250, 350, 450)),
        depth=(0, 16),
    )
    fins = k.path("M30 760H160L100 850H6Z", k.RED) + k.box(470, 790, 40, 56, 8, k.RED)
    pose = Pose(ASLEEP, (f.HANGING, Limb((40, 116), (22, 140))), tilt=18)
    lying = place(
        _sleeper(child, pose, 0, 0, 1.75, place(place(quilt, -160, -520), turn=62)),
        160,
        520,
        turn=-62,
    )
    planets = ((90, 20, k.ORANGE), (250, -90, k.GREEN), (540, -40, k.PINK))
    return [
        _bedroom(
            "#93a4ec",
            STAR,
            720,
            (
                k.stroke(f"M{x} {room.TOP}V{y}", width=2) + place(_planet(tone), x, y)
                for x, y, tone in planets
            ),
            place(_night_window(k.YELLOW), 130, 220),
            room.rug(320, 1000, 330, k.MINT),
            place(toys.rocket(), 250, 940, 0.9),
            place(toys.blocks(), 500, 1060),
        ),
        k.shaded(k.box(6, 450, 44, 300, 20, k.RED)),
        k.box(40, 600, 540, 90, 24, k.SKY),
        _pillow(140, 580, 220, 20),
        k.cut(k.box(0, 780, 700, 400, fill=k.WHITE), lying),
        fins,
        hull,
        k.box(470, 470, 200, 16, 8, decor.WOOD),
        place(_forgotten_brush(k.BLUE), 566, 470, 0.9),
        _snores(170, 370),
        _grubby_tooth(390, 230, (220, 520)),
    ]


def _bathroom_door():
    """Standing open on the origin, with the light still on over the basin."""
    basin = k.path("M-86 -190H86Q80 -126 24 -120L32 -10H-32L-24 -120Q-80 -126 -86 -190Z", k.WHITE)
    grid = "".join(f"M-120 {-y}H120M{y - 300} -500V0" for y in range(30, 500, 54))
    opening = k.box(-108, -480, 216, 480, 8, "#d9f7f5")
    return k.group(
        k.polygon([(-108, 0), (108, 0), (190, 190), (-150, 190)], MOONLIGHT, 0, opacity=0.5),
        k.box(-124, -496, 248, 496, 12, k.WHITE),
        k.shaded(opening, k.stroke(grid, k.WHITE, 3), depth=(0, 0)),
        k.limb("M56 -196V-232Q56 -250 36 -244", 10, k.STEEL, 3),
        k.shaded(basin),
        k.box(-96, -202, 192, 18, 9, k.WHITE),
    )


def _past_the_bathroom(child):
    teddy = s.in_hand(place(decor.teddy(), 30, 74, 1.5, 18))
    arms = (Limb((52, 108), (42, 74), turn=10), Limb((48, 108), (66, 128)).holding(teddy))
    legs = (Limb((24, 178), (38, 204), turn=28), f.STANDING)
    outline = "M470 590H690L710 740H450Z"
    bed = _quilt(outline, k.YELLOW, k.circle(0, 0, 9, k.WHITE, 0), "M476 596H690")
    return [
        _bedroom(
            "#dccbff",
            outdoors.flower(0, 0, k.WHITE),
            700,
            room.pendant(320, -60, k.PINK),
            place(decor.shelf(decor.plant(), decor.books()), 120, 110),
            _bed_end(580, 400, 720, 112, k.PINK),
            place(_pillow(0, 0, 260), 580, 534, 0.7),
            bed,
            _bed_end(580, 680, 800, 128, k.PINK),
            room.rug(380, 930, 260, k.PINK),
            place(toys.beach_ball(), 120, 1080),
            place(toys.stacking_rings(), 560, 1110),
        ),
        place(_bathroom_door(), 100, 700),
        place(_forgotten_brush(k.ORANGE), 76, 498, 0.95),
        k.ground_shadow(335, 906, 120),
        _sleeper(child, Pose(YAWNING, arms, legs, tilt=9, lean=4), 340, 490, 1.8),
        _grubby_tooth(470, 190, (390, 440)),
    ]


def _in_the_den(child):
    page = k.path("M0 0Q30 -20 74 -10V64Q30 54 0 74Z", k.RED) + k.star(38, 28, 15, k.YELLOW, 0)
    outline = "M110 740Q260 690 400 740Q470 820 450 900H60Q40 820 110 740Z"
    quilt = _quilt(outline, k.GREEN, STAR, "M112 744Q260 696 398 744")
    pose = Pose(ASLEEP, (Limb((56, 106), (46, 116)),) * 2, (f.STUCK_OUT,) * 2, tilt=-16, nod=4)
    lights = (
        k.circle(x, 40 - (x - 320) ** 2 / 1300, 11, MOONLIGHT, 3) for x in range(-10, 680, 55)
    )
    return [
        _bedroom(
            "#bfe3f5",
            k.cloud(0, 0, 34),
            700,
            k.stroke("M-40 -70Q320 130 680 -70", width=3),
            lights,
            place(_night_window(k.GREEN), 110, 190, 0.9),
            room.rug(300, 920, 380, k.ORANGE),
            place(toys.train(), 360, 1130),
        ),
        place(outdoors.tent(k.tint(k.YELLOW, 0.2)), 256, 850, (1.5, 1.6)),
        _pillow(250, 600, 290, -8),
        _sleeper(child, pose, 260, 520, 1.8, quilt + place(k.mirrored(page), 260, 706, turn=5)),
        place(room.table(140, 70, k.BLUE), 560, 900),
        place(_forgotten_brush(k.PURPLE), 560, 820),
        _snores(366, 440),
        _grubby_tooth(500, 190, (300, 520)),
    ]


_SCENES = {
    1: _tucked_in,
    2: _big_yawn,
    3: _in_the_rocket_bed,
    4: _past_the_bathroom,
    5: _in_the_den,
}


@recipe(each=list(_SCENES))
def story(model):
    yield s.picture(1, model, _SCENES[model](CHILDREN[model]))
