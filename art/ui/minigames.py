"""The mini-game chooser, and the overlay and popups that all mini-games share."""

from functools import partial

from art import kit as k
from art.baker import Layout, Picture, Sheet, recipe
from art.baker import widgets as w
from art.clinic import toys
from art.minigames import whack
from art.ui import controls, mascot
from art.ui.controls import EDGE, board, coin_counter, corner_button, counter, heading
from art.ui.logo import arched
from art.ui.popups import answer

SHEET = "UI/Vexal_Ui1.plist"
CARD = (270, 300)
GRASS = "#b5ec9c"


def frame(name):
    return f"studio_ui/mini/{name}.png"


def picture(look, *children, name=None, **fields):
    return w.image(name, frame(look), *children, **fields)


def layout(name, *widgets):
    return Layout(f"UI/{name}.ExportJson", [controls.SHEET, SHEET], *widgets)


def _flower(x, y, colour):
    petals = (k.circle(*k.polar(6, angle, x, y), 4.5, colour, 0) for angle in range(0, 360, 72))
    return k.group(petals, k.circle(x, y, 3.5, k.YELLOW, 0))


def _sky(top=k.SKY, bottom=k.WHITE):
    return k.box(0, 0, 270, 230, 0, k.linear(top, bottom), 0)


def _garden():
    """The mole peeks out in front; the mallet is raised over it, ready to bonk."""
    posts = (k.box(x, 62, 18, 60, 9, k.WHITE, 2, k.STEEL) for x in range(8, 270, 26))
    head_x, head_y = whack.MALLET_HEAD
    raised = k.place(whack.mallet(), 64 - head_x, 58 - head_y, 0.54, 112, about=whack.MALLET_HEAD)
    return k.group(
        _sky(),
        k.box(0, 78, 270, 8, 0, k.STEEL, 0),
        posts,
        k.path("M0 108Q135 88 270 108V230H0Z", GRASS, 0),
        _flower(40, 186, k.WHITE),
        _flower(232, 192, k.PINK),
        _flower(228, 130, k.WHITE),
        raised,
    )


def _wood():
    crowns = ((22, 120, 46), (74, 150, 36), (250, 112, 50), (200, 152, 34))
    return k.group(
        _sky("#fff1c4"),
        (k.box(x - 6, y, 12, 90, 0, "#e2c6a5", 0) for x, y, _ in crowns),
        (k.shaded(k.circle(x, y - 20, r, "#cdf0bd", 0)) for x, y, r in crowns),
        k.path("M0 184Q135 160 270 184V230H0Z", GRASS, 0),
        _flower(50, 198, k.WHITE),
        _flower(218, 200, k.PINK),
    )


def _skyline():
    towers = ((10, 170), (50, 146), (90, 182), (140, 188), (180, 156), (220, 174))
    return k.group(
        _sky("#9adcff", "#e6f8ff"),
        k.cloud(56, 60, 76),
        k.cloud(220, 104, 64),
        (k.box(x, y, 38, 90, 5, "#b9c4f7", 0) for x, y in towers),
        (
            k.box(x + across, y + down, 8, 9, 2, k.WHITE, 0)
            for x, y in towers
            for across in (8, 22)
            for down in (9, 26, 43)
        ),
    )


def _nursery():
    dots = (
        k.circle(x + y % 80 / 2, y, 5, k.WHITE, 0)
        for x in range(0, 270, 40)
        for y in range(0, 170, 40)
    )
    return k.group(
        _sky("#ffe0ea", "#ffeef3"),
        k.place(dots, 14, 32),
        k.box(0, 176, 270, 60, 0, "#ffe3b8", 0),
        k.box(0, 170, 270, 9, 0, k.WHITE, 0),
    )


GAMES = (
    ("Whack-a-Mole", k.ORANGE, _garden),
    ("Squirrel Climb", k.GREEN, _wood),
    ("Flying Hero", k.BLUE, _skyline),
    ("Sort It Out", k.PINK, _nursery),
)


def _card(title, colour, scenery):
    """The game adds the moving preview over the scenery."""
    window = k.box(14, 14, 242, 204, 24, k.WHITE)
    drawing = k.group(
        k.box(2, 12, 266, 286, 36, k.shade(colour, 0.25)),
        k.box(2, 2, 266, 286, 36, colour),
        k.clip(window, scenery()),
        window.in_front,
        k.text(title, 135, 252, 35, k.WHITE, k.LINE),
    )
    return Picture(drawing, (0, 0, *CARD))


def _title():
    letters = [letter for _, letter in arched("Mini Games", 78, k.RAINBOW, 5, 1.12, 1300)]
    return k.group(letters, k.mirrored(k.sparkle(252, 6, 20, k.YELLOW, 3)))


def _meadow():
    flowers = ((50, 112), (150, 132), (262, 108), (380, 134), (480, 110), (590, 130), (680, 104))
    drawing = k.group(
        k.path("M0 40Q160 -30 360 50Q560 -10 720 30V430H0Z", k.tint(GRASS), 0),
        k.path("M0 84Q200 44 400 82T720 70V430H0Z", GRASS, 0),
        k.path("M0 330Q220 250 420 310T720 290V430H0Z", "#a3e48f", 0),
        (
            _flower(x, y + drop, (k.WHITE, k.PINK)[i % 2])
            for drop in (0, 236)
            for i, (x, y) in enumerate(flowers)
        ),
        k.place(toys.train(), 330, 274),
        k.place(toys.beach_ball(), 580, 270, 0.9),
        k.place(toys.blocks(), 120, 284, 0.8),
    )
    return Picture(drawing, (0, 0, 720, 430))


def _balloons():
    places = ((-230, 10, -10), (-130, -20, -4), (150, -14, 5), (240, 16, 10))
    colours = (k.PINK, k.YELLOW, k.PURPLE, k.ORANGE)
    return k.group(
        k.place(toys.balloon(colour, 50), x, y, 0.8, turn)
        for colour, (x, y, turn) in zip(colours, places)
    )


def _rabbit():
    """The nurse who explains the rules, from the right, waving towards the middle."""
    fur, inner = "#fff4ea", k.tint(k.PINK, 0.5)
    ear = k.shaded(k.ellipse(0, -62, 25, 66, fur), k.ellipse(0, -56, 11, 46, inner, 0))
    head = k.path(
        "M0 -72C52 -72 78 -36 82 4C90 50 50 72 0 72S-90 50 -82 4C-78 -36 -52 -72 0 -72Z", fur
    )

    toes = k.stroke("M-6 -21v9M6 -21v9", width=3)
    paw = k.shaded(k.box(-20, -22, 40, 50, 20, fur), toes, depth=(3, 3))
    pad = k.ellipse(0, 3, 9, 7, inner, 0)
    foot = k.shaded(k.ellipse(38, 204, 36, 18, fur), k.stroke("M48 222v-13M61 218v-12", width=3))

    def arm(d, hand, x, y, turn):
        cuff = k.box(-19, 16, 38, 14, 6, k.WHITE)
        return k.shaded(k.limb(d, 28, k.MINT)) + k.place(hand + cuff, x, y, turn=turn)

    return k.group(
        k.place(ear, -32, -50, turn=-12),
        k.place(ear, 34, -48, turn=24),
        k.mirrored(k.limb("M28 170V196", 24, fur) + foot),
        arm("M40 90Q94 96 108 58", paw + pad, 116, 30, 16),
        arm("M-40 84Q-70 92 -78 120", paw, -84, 148, 192),
        k.shaded(k.path("M-40 60H40Q62 110 64 172Q0 192 -64 172Q-62 110 -40 60Z", k.MINT)),
        k.path("M-30 66L0 102L30 66Z", k.WHITE),
        k.heart(0, 140, 19, k.PINK, 3),
        k.shaded(head),
        k.shaded(k.path("M-34 -60L-40 -92Q0 -106 40 -92L34 -60Q0 -68 -34 -60Z", k.WHITE)),
        k.heart(0, -81, 11, k.PINK, 0),
        (k.eye(x, -8, 18, k.BROWN) for x in (-34, 34)),
        k.mirrored(k.cheek(56, 26, 15)),
        k.box(-11, 34, 22, 21, 5, k.WHITE, 3),
        k.stroke("M0 36V54", width=2),
        k.mirrored(k.path("M0 20V27C4 40 20 40 25 28", fur)),
        k.polygon([(-11, 11), (11, 11), (0, 25)], k.PINK, 3, rounding=6),
    )


def _speech_bubble():
    body = k.union(
        k.box(-270, -125, 540, 250, 48, k.WHITE),
        k.path("M70 120Q66 156 104 180Q20 172 0 120Z", k.WHITE),
    )
    return Picture.centred(k.shaded(body, depth=(0, 10)), 556, 376)


def _tapping_hand():
    skin = "#f7c39b"
    hand = k.union(
        k.limb("M0 0V50", 19, skin),
        k.box(-10, 34, 62, 56, 20, skin),
        k.limb("M0 74L-24 50", 18, skin),
    )
    return k.group(
        k.circle(0, -2, 26, line=5, ink=k.YELLOW),
        k.shaded(hand, k.stroke("M11 34V48M25 34V48M39 36V48", width=3), depth=(4, 4)),
        k.box(-6, 86, 54, 18, 6, k.BLUE),
    )


def _napping_mascot():
    snores = ((170, -110, 64), (222, -160, 84))
    letters = (k.text("z", x, y, size, k.BLUE, 5) for x, y, size in snores)
    return k.place(mascot.armless("asleep", "smile"), turn=-6) + k.group(letters)


def _trophy():
    cup = k.path("M-22 -28H22V-10C22 8 10 14 5 15V22H-5V15C-10 14 -22 8 -22 -10Z", k.YELLOW)
    return k.group(
        k.mirrored(k.limb("M20 -20C38 -22 34 0 16 2", 4, k.GOLD, 3)),
        k.shaded(cup, depth=(6, 0), shine="M-13 -20V-9", shine_width=4),
        k.box(-17, 21, 34, 11, 4, k.ORANGE),
    )


@recipe
def sheet():
    frames = {f"card_{number}": _card(*game) for number, game in enumerate(GAMES, 1)}
    frames.update(
        title=_title(),
        meadow=_meadow(),
        balloons=_balloons(),
        rabbit=k.mirror(_rabbit()),
        bubble=_speech_bubble(),
        hand=_tapping_hand(),
        trophy=_trophy(),
        mascot_napping=Picture.centred(_napping_mascot(), 520, 420, scale=0.56),
        mascot_cheering=Picture.centred(mascot.whole("laughing"), 480, 400, scale=0.7),
    )
    yield Sheet(SHEET, {frame(name): drawing for name, drawing in frames.items()})


@recipe
def chooser():
    places = [(x, y) for y in (100, -224) for x in (-148, 148)]
    cards = [
        w.button(f"choose_{number}", frame(f"card_{number}"), pin=w.CENTRE, at=place)
        for number, place in enumerate(places, 1)
    ]
    yield layout(
        "minichoose",
        # Only tall screens show the balloons, and the toys on the meadow.
        picture("meadow", pin=w.CENTRE, anchor=w.TOP, at=(0, -320)),
        picture("balloons", pin=w.CENTRE, anchor=w.BOTTOM, at=(0, 482)),
        picture("title", pin=w.CENTRE, at=(0, 318)),
        *cards,
        corner_button("btn_back", "back", w.TOP_LEFT),
        coin_counter(can_add=False),
    )


@recipe
def overlay():
    def readout(symbol, name, words, x):
        label = w.text(name, words, 36, pin=w.CENTRE, at=(18, 1))
        return counter(symbol, label, width=180, pin=w.TOP_LEFT, at=(x, 3 - EDGE))

    yield Layout(
        "UI/miniui.ExportJson",
        [controls.SHEET],
        readout("stopwatch", "text_timer", "00:00", 126),
        readout("star", "text_score", "0", 350),
        corner_button("btn_pause", "pause", w.TOP_RIGHT),
    )


@recipe
def rules():
    # The bubble and the nurse leave the gap at the left in which the hero of the flying game waits.
    bubble = picture(
        "bubble",
        w.text("text_tips", "", 31, size=(500, 150), pin=w.CENTRE, at=(0, -28)),
        w.text(None, "How to Play", 46, k.YELLOW, outline=4, pin=w.CENTRE, at=(0, 76)),
        picture("hand", pin=w.BOTTOM, at=(-140, -140)),
        w.text(None, "Tap to start!", 38, k.WHITE, outline=4, pin=w.BOTTOM, at=(-140, -240)),
        name="box_tips",
        pin=w.CENTRE,
        at=(0, 200),
    )
    nurse = picture("rabbit", name="icon_animal", pin=w.CENTRE, at=(160, -190))
    yield layout("mini_tips", bubble, nurse)


@recipe
def pause():
    content = board(
        "blue",
        (460, 400),
        picture("mascot_napping", pin=w.CENTRE, at=(0, 14)),
        heading("Paused"),
        answer("btn_exit", "exit", -90),
        answer("btn_restart", "restart", 90),
    )
    yield layout("minipopup_pause", content)


@recipe
def result():
    def row(symbol, caption, name, y):
        return controls.picture(
            "bar",
            symbol(pin=w.LEFT, at=(16, 0)),
            w.text(None, caption, 32, pin=w.LEFT, at=(68, 1), anchor=w.LEFT),
            w.text(name, "0", 40, pin=w.RIGHT, at=(-28, 1), anchor=w.RIGHT),
            size=(380, 58),
            slice=28,
            pin=w.TOP,
            at=(8, y),
        )

    content = board(
        "orange",
        (500, 430),
        row(partial(controls.picture, "star"), "Score", "text_score", -118),
        row(partial(picture, "trophy"), "Best", "text_highscore", -204),
        row(partial(controls.picture, "coin"), "Coins", "text_number", -290),
        heading("Good Job!"),
        answer("btn_ok", "yes"),
        at=(0, -70),
    )
    yield layout(
        "minipopup_gameover", picture("mascot_cheering", pin=w.CENTRE, at=(0, 280)), content
    )
