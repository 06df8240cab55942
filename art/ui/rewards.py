"""Fireworks, coins, and the present of a grateful patient."""

from art import kit as k
from art.baker import Image, Picture, Rig, Sheet, eased, recipe

# The game stands the frames on their bottom edge, so the height sets where the bursts open.
FIREWORK_BOX = (-130, -130, 260, 386)
RISING_FRAMES = 3
BURSTING_FRAMES = 9


def _rocket(step):
    y = 196 - 76 * step
    sparks = (
        k.circle((-3, 3)[i % 2], y + 14 + i * 9, 5 - i * 0.8, k.RAINBOW[i], 0) for i in range(5)
    )
    return k.group(sparks, k.star(0, y, 12, k.YELLOW, 1.5))


def _burst(step):
    age = (step + 1) / BURSTING_FRAMES
    reach, size, sag = 112 * (1 - (1 - age) ** 2.4), min(1, 2.1 - 1.8 * age), 16 * age**2
    parts = [k.sparkle(0, 0, 44 - 14 * step, k.tint(k.YELLOW, 0.6)) if step < 3 else None]
    for index in range(12):
        colour, angle = k.RAINBOW[index % 6], index * 30
        start, end = reach * (0.3 + 0.5 * age), reach * 0.84
        ray = k.path(f"M0 {-start}L5 {-end}Q0 {-end - 8} -5 {-end}Z", colour, 0)
        parts += [
            k.place(ray, 0, sag, turn=angle) if age < 0.85 else None,
            k.star(
                *k.polar(reach, angle, 0, sag),
                14 * size * min(1, 0.4 + 2 * age),
                colour,
                1.5 * size,
            ),
            k.sparkle(
                *k.polar(reach * (0.62, 0.8)[step % 2], angle + 15, 0, sag),
                7 * size,
                k.tint(k.YELLOW, 0.7),
            ),
        ]
    return k.group(parts, opacity=min(1, 3.4 - 3 * age))


@recipe
def fireworks():
    drawings = [*map(_rocket, range(RISING_FRAMES)), *map(_burst, range(BURSTING_FRAMES))]
    frames = {f"Z_F_{n:03}.png": Picture(svg, FIREWORK_BOX) for n, svg in enumerate(drawings, 1)}
    yield Sheet("Levels/fireworks_1.plist", frames)


def _shining_coin(x, y, radius):
    return k.coin(x, y, radius) + k.gloss(x, y, radius * 0.83, radius * 0.1, 0.8)


@recipe
def coins():
    yield Image("Levels/coins.png", _shining_coin(0, 0, 26))
    pile = [_shining_coin(*coin) for coin in ((-26, 12, 30), (28, 16, 27), (0, -6, 38))]
    yield Image("Levels/coins_1.png", k.group(pile, k.sparkle(34, -34, 15, k.WHITE, 2)))


@recipe
def present():
    rig = Rig("Levels/Animation_Tips/Animation_Tips.ExportJson")
    board = k.panel(-230, -400, 460, 520, k.PURPLE) + k.text("Thank You!", 0, -330, 62, k.YELLOW, 5)
    rays = (
        k.polygon(
            [(0, -130), k.polar(156, a, 0, -130), k.polar(156, a + 15, 0, -130)],
            k.tint(k.YELLOW, 0.65),
            0,
        )
        for a in range(0, 360, 30)
    )
    rig.bone("board", (0, -140), board)
    rig.bone("rays", (0, -130), k.group(rays), parent="board")
    flights = {"coin_1": (-84, -98), "coin_2": (0, -138), "coin_3": (76, -92)}
    for name in flights:
        rig.bone(name, (0, -60), _shining_coin(0, -60, 36), parent="board")
    band = k.box(-16, -170, 32, 200, 0, k.YELLOW)
    rig.bone("box", (0, 10), k.shaded(k.box(-80, -110, 160, 120, 14, k.PINK), band), parent="board")
    bow = k.mirrored(k.shaded(k.path("M0 -138C14 -196 78 -184 58 -152Q44 -136 0 -138Z", k.YELLOW)))
    lid = bow + k.shaded(k.box(-94, -140, 188, 40, 12, k.PINK), band, shine="M-78 -126H-48")
    rig.bone("lid", (0, -120), lid, parent="box")

    appear = rig.movement("Animation_appear", 1.6).event(1.2, "opened")
    appear.scale("board", {0: 0, 0.4: 1}, "backOut").scale("rays", {0.8: 0, 1.2: 1})
    appear.turn("rays", [0, 60], "sineOut").turn("box", {0.4: 0, 0.5: -7, 0.6: 7, 0.7: -7, 0.8: 0})
    appear.move("lid", {0.8: (0, 0), 1.1: (120, -130)}, "sineOut").turn("lid", {0.8: 0, 1.1: 40})
    appear.fade("lid", {1: 1, 1.2: 0})
    for index, (name, offset) in enumerate(flights.items()):
        appear.move(name, {0.85 + index * 0.1: (0, 0), 1.3 + index * 0.1: offset}, "backOut")
    yield rig


@recipe
def get_button():
    rig = Rig("Levels/Animation_btn_get/Animation_btn_get.ExportJson")
    face = (
        k.capsule(-115, 14, 230, 96, k.GREEN)
        + k.coin(-56, 59, 26)
        + k.text("Get", 32, 59, 52, k.WHITE, 4)
    )
    rig.bone("btn_get", (0, 62), face)
    rig.movement("Animation2_appear", 0.4).scale("btn_get", [0.2, eased(1, "backOut")])
    yield rig
