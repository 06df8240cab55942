"""The title screen, drawn in the design box with y down."""

from art import kit as k
from art.baker import Image, Picture, Rig, eased, recipe
from art.clinic import outdoors
from art.clinic.interior import SCREEN
from art.clinic.outdoors import LAWN
from art.ui import logo, mascot

LOGO = (320, 176)
MASCOT = (214, 574)
MASCOT_SCALE = 0.8
PLAY = (320, 826)


def _sky():
    ray = k.stroke("M0 -78V-100", "#ffe9a8", 10)
    sun = k.group(
        (k.place(ray, turn=angle) for angle in range(0, 360, 30)),
        k.circle(0, 0, 62, "#ffe08a", 0),
        k.mirrored(k.stroke("M14 -6q9 -12 18 0", k.GOLD) + k.cheek(38, 12, 11)),
        k.stroke("M-14 14q14 16 28 0", k.GOLD),
    )
    bows = (
        k.circle(320, 700, 330 - 17 * index, line=18, ink=k.tint(colour, 0.5))
        for index, colour in enumerate(k.RAINBOW)
    )
    clouds = ((210, -160, 170), (110, -50, 130), (20, 330, 170), (640, 370, 150), (660, 90, 120))
    return k.group(
        k.box(*SCREEN, 0, k.linear((0, "#8fd8fb"), (0.55, "#e6fbff")), 0),
        k.place(sun, 426, -112),
        bows,
        (k.cloud(*cloud) for cloud in clouds),
    )


def _land():
    flowers = (
        (20, 770),
        (556, 742),
        (610, 800),
        (520, 900),
        (596, 980),
        (40, 1020),
        (110, 1130),
        (560, 1140),
        (660, 900),
        (-16, 880),
    )
    tufts = ((70, 740), (620, 700), (150, 790), (580, 860), (30, 1100), (640, 1070), (100, 980))
    road = "M446 650C440 730 220 740 200 860C186 960 200 1100 150 1240H500C450 1100 440 960 446 880C452 790 530 740 514 650Z"
    stones = ((470, 700, 16), (420, 742, 20), (270, 980, 28), (372, 1050, 32), (280, 1140, 36))
    return k.group(
        k.path("M-40 560Q100 480 280 570Q500 500 680 540V800H-40Z", "#d5f3c8", 0),
        outdoors.tree(20, 622, 1.05),
        outdoors.tree(650, 622, 1.15, "#b6ea9a"),
        k.path("M-40 630Q320 580 680 630V1240H-40Z", k.linear(LAWN, "#97df8c"), 0),
        k.path(road, "#ffeecb", 5, "#f3d9a8"),
        (k.ellipse(x, y, r, r * 0.36, "#f7dfb2", 0) for x, y, r in stones),
        k.place(outdoors.clinic(), 480, 646, 0.94),
        (k.stroke(f"M{x} {y}l-7 -12m7 12v-17m0 17l7 -12", "#7fcf7c", 3) for x, y in tufts),
        (
            outdoors.flower(x, y, (k.WHITE, k.tint(k.PINK), k.tint(k.PURPLE))[i % 3])
            for i, (x, y) in enumerate(flowers)
        ),
    )


@recipe
def background():
    yield Image("HomeScene/bg_home.jpg", Picture(_sky() + _land(), SCREEN))


def _add_mascot(rig):
    def add(name, pivot, *drawings, parent="mascot"):
        point = [centre + offset * MASCOT_SCALE for centre, offset in zip(MASCOT, pivot)]
        placed = [k.place(drawing, *MASCOT, MASCOT_SCALE) for drawing in drawings]
        rig.bone(name, point, *placed, parent=parent)

    add("shadow", mascot.FEET, k.ground_shadow(*mascot.FEET, 160), parent=None)
    add("mascot", mascot.FEET, parent=None)
    add("brush_arm", mascot.BRUSH_SHOULDER, mascot.brush_arm())
    add("waving_arm", mascot.WAVE_SHOULDER, mascot.waving_arm())
    add("body", mascot.FEET, mascot.body() + mascot.smile())
    add("eyes", mascot.EYES, mascot.eyes(), mascot.eyes("laughing"))


@recipe
def title():
    rig = Rig("HomeScene/Animation_logo/Animation_logo.ExportJson", origin=(320, 555))
    _add_mascot(rig)
    rig.bone("plaque", (LOGO[0], LOGO[1] + 136), k.place(logo.plaque(), *LOGO))
    letters = [
        rig.bone(f"letter_{index}", (LOGO[0] + x, LOGO[1] + y), k.place(letter, *LOGO))
        for index, ((x, y), letter) in enumerate(logo.name_letters())
    ]
    sparkles = [
        rig.bone(f"sparkle_{index}", (x, y), k.sparkle(x, y, radius, k.WHITE, 3))
        for index, (x, y, radius) in enumerate(((70, 250, 22), (580, 200, 26), (306, 462, 22)))
    ]

    appear = rig.movement("Animation2_appear", 1.4).scale(sparkles, 0)
    appear.scale("plaque", {0.5: 0, 0.95: 1}, "backOut")
    appear.scale(["mascot", "shadow"], {0.7: 0, 1.2: 1}, "backOut")
    floating = rig.movement("Animation2_floating", 4, loop=True)
    for index, letter in enumerate(letters):
        start = index * 0.1
        appear.fade(letter, {start: 0, start + 0.1: 1})
        appear.move(letter, {start: (0, -220), start + 0.7: (0, 0)}, "bounceOut")
        for hop in (0.2 + 1.5 * start, 2.2 + 1.5 * start):
            floating.move(letter, {hop: (0, 0), hop + 0.4: (0, -12), hop + 0.8: (0, 0)})
    for index, sparkle in enumerate(sparkles):
        start = index * 1.2
        floating.scale(sparkle, {start: 0, start + 0.6: 1, start + 1.4: 0})
        floating.turn(sparkle, {start: -30, start + 1.4: 30}, "linear")
    floating.sway("plaque", 1.5).pulse("mascot", (0.985, 1.03), times=2).sway(
        "brush_arm", 6, times=2
    )
    floating.turn("waving_arm", {0: 0, 0.3: 20, 0.6: -5, 0.9: 20, 1.2: -5, 1.5: 20, 1.9: 0})
    floating.blink("eyes", 1.1, 3.2, length=0.16)
    yield rig


@recipe
def play_button():
    rig = Rig("HomeScene/BtnPlayAnimation/BtnPlayAnimation.ExportJson", origin=(320, 480))
    rig.bone("ripple", PLAY, k.circle(*PLAY, 84, line=10, ink=k.WHITE), opacity=0)
    rig.bone("btn_play", PLAY, k.place(k.round_button("play", k.PINK, 62), *PLAY, 1.36))
    # It is first shown when the title has appeared, so it grows only then.
    rig.movement("Animation2_appear", 1.8).scale("btn_play", {1.4: 0.01, 1.8: 1}, "backOut")
    loop = rig.movement("Animation2_loop", 1.4, loop=True).pulse("btn_play", 1.08)
    loop.scale("ripple", [0.95, 1.5], "sineOut").fade("ripple", [0.9, 0])
    leave = rig.movement("Animation2_disappear", 0.6)
    leave.scale("btn_play", {0: 1, 0.1: 0.86, 0.28: 1.2, 0.6: eased(0, "sineIn")})
    yield rig
