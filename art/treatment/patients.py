"""The twenty patient rigs: five children, each with the troubles of four treatments."""

from itertools import product

from art import kit as k
from art.baker import Picture, Rig, eased, recipe
from art.children import CHILDREN
from art.treatment import mouth_troubles as troubles
from art.treatment import patients_portrait as portrait
from art.treatment.mouth import CENTRE, TEETH
from art.treatment.regions import empty_region, framed
from art.treatment.supplies import TOOTH_COLOURS


_ORIGIN = (0, 460)
_UPHOLSTERY = {1: "#97a8fa", 2: "#5fd0c5", 3: "#8fd98c", 4: "#c9a6fa"}

# By treatment, a dental chart of each child: the upper jaw and the lower, a letter to a tooth.
# Germs, Tartar, Stain, Plaque, Cavity, sore Molar, Broken across a corner, Damaged by a chip.
_CHARTS = {
    1: ("GP.TS.PT .T.PS.G.", ".TSP.GT. SP.T.P.G", "P.G.TP.S T.SP.TG.", "TS.PT.G. .GP.TS.P", ".PT.SG.P G.TS.PT."),
    2: ("C.TC.SC. .CS.CT..", ".CS.CT.C T.C.S.C.", "TC.S.C.. C.TC.S.C", "S.C.TC.C .C.TC.S.", ".TC.C.S. C.SC.T.C"),
    3: (".G.T..G. ..T....M", "..T..G.. M..G.T..", "G...T... .T..G..M", "..G..T.G M...T...", ".T..G... ..G.T..M"),
    4: (".D..B.D. ...B....", "..B..D.B ....D...", "D..B..B. ...D....", ".B.D.B.. ....D...", "..D.B..D ...B...."),
}  # fmt: skip
_BONES = {
    "S": ("stain", troubles.stain),
    "P": ("plaque", troubles.plaque),
    "T": ("tartar", troubles.tartar),
    "M": ("molar", troubles.sore_molar),
    "G": ("germs", troubles.germ),
}
_PUDDLE, _DROOL = troubles.saliva, troubles.drool
_SALIVA = {
    1: ((_PUDDLE, -40, 552), (_DROOL, 84, 668)),
    2: ((_PUDDLE, 44, 550), (_DROOL, -70, 672)),
    3: ((_PUDDLE, -50, 546), (_PUDDLE, 48, 552)),
    4: ((_PUDDLE, 4, 554), (_DROOL, -104, 662)),
    5: ((_PUDDLE, -24, 550), (_DROOL, 40, 676)),
}


@recipe(each=list(product(_CHARTS, CHILDREN)))
def patient(case):
    level, model = case
    name = f"level{level}_body_{model}"
    rig = Rig(f"Levels/Level{level}/{name}/{name}.ExportJson", _ORIGIN)
    chart = dict(zip(TEETH, _CHARTS[level][model - 1].replace(" ", ""), strict=True))
    _add_child(rig, CHILDREN[model], _UPHOLSTERY[level], chart)
    if level == 4:
        _add_teeth_to_decorate(rig, chart)
    else:
        _add_troubles(rig, chart, model)
    _add_calm(rig, side=1 if model % 2 else -1)
    _add_pain(rig)
    yield rig


def _add_child(rig, child, upholstery, chart):
    # All that keeps still is one picture, which is the cheapest to draw.
    teeth = (TEETH[number].drawing() for number, mark in chart.items() if mark not in "BD")
    still = k.group(portrait.sitter(child, upholstery), teeth)
    rig.bone("body", _ORIGIN, Picture(still, (-330, 0, 660, portrait.SCREEN_BOTTOM)))
    rig.bone("gingival", CENTRE, empty_region(*CENTRE))
    rig.bone("eyes", portrait.EYES, portrait.eyes(child))
    rig.bone("irises", portrait.EYES, portrait.irises(child))
    rig.bone("tears", portrait.EYES, portrait.tears(), opacity=0)
    rig.bone("brow_left", *portrait.brow(child, -1))
    rig.bone("brow_right", *portrait.brow(child, 1))
    rig.bone("hair", portrait.CROWN, portrait.fringe(child))


def _marked(chart, letter):
    return [TEETH[number] for number, mark in chart.items() if mark == letter]


def _add_troubles(rig, chart, model):
    for number, tooth in enumerate(_marked(chart, "C"), 1):
        stages = framed(troubles.decay(tooth, number), troubles.drilled_hole(tooth))
        rig.bone(f"cavity_{number}", tooth.centre, *stages)
        rig.bone(f"gaoyao_{number}", tooth.centre, *framed(troubles.filling(tooth)), show=None)
    for number, (draw, x, y) in enumerate(_SALIVA[model], 1):
        rig.bone(f"saliva_{number}", (x, y), *framed(draw(x, y)))
    for letter, (name, draw) in _BONES.items():
        teeth = _marked(chart, letter)
        for number, tooth in enumerate(teeth, 1):
            bone = f"{name}_{number}" if len(teeth) > 1 else name
            rig.bone(bone, tooth.centre, *framed(draw(tooth, number + model)))


def _add_teeth_to_decorate(rig, chart):
    for number, mark in chart.items():
        tooth, name = TEETH[number], f"mouth_tooth_{number}"
        if mark == ".":
            rig.bone(name, tooth.centre, empty_region(*tooth.centre))
            continue
        # A broken tooth leaves a gap once it is pulled, and the tweezers fill every gap.
        rig.bone(
            name, tooth.centre, *framed(troubles.gap(tooth), *map(tooth.drawing, TOOTH_COLOURS))
        )
        if mark == "B":
            rig.bone(f"{name}_broken", tooth.centre, *framed(troubles.broken_tooth(tooth)))


def _add_calm(rig, side):
    calm = rig.movement("calm", 3.2, loop=True)
    ahead, aside, down = (0, 0), (6 * side, 1), (-3 * side, 8)
    gaze = {0: ahead, 0.5: ahead, 0.7: aside, 1.3: aside, 1.55: down, 2.3: down, 2.5: ahead}
    calm.move("irises", gaze)
    blinks = (1.35, 2.85)
    calm.blink("eyes", *blinks, opened="open", closed="shut").blink("irises", *blinks, closed=None)
    lifts = {0: 0, 0.45: 0, 0.75: -8, 1.2: -8, 1.45: 3, 1.8: 0, 2.75: 0, 2.9: 3, 3.2: 0}
    calm.move(["brow_left", "brow_right"], {time: (0, lift) for time, lift in lifts.items()})
    calm.pulse("hair", (1.004, 1.018)).sway("hair", 0.5)


def _add_pain(rig):
    start, relief, end = 0.12, 1.7, 2.1

    def held(rest, value):
        return {0: rest, start: eased(value, "sineOut"), relief: value, end: rest}

    pain = rig.movement("pain", end)
    pain.show("eyes", {0: "squeezed", relief: "shut", relief + 0.2: "open"})
    pain.show("irises", {0: None, relief + 0.2: 0})
    for brow, side in (("brow_left", -1), ("brow_right", 1)):
        pain.move(brow, held((0, 0), (-8 * side, 16))).turn(brow, held(0, 13 * side))
    pain.fade("tears", {0.2: 0, 0.4: 1, 1.4: 1, relief: 0})
    pain.move("tears", {0.2: (0, 0), relief: (0, 30), end: (0, 0)})
    pain.sway("hair", 1, times=4).scale("hair", held(1, (1, 1.03)))
