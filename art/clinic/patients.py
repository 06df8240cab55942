"""The children as they wait. They face us throughout, since they walk in from either side."""

from art import children as c
from art import kit as k
from art.baker import Rig, recipe
from art.children import figure as f
from art.children.figure import Face, Limb, Pose

# Makes a child as tall as the rows of sofas are apart.
SCALE = 0.96
STRIDE = 0.6
WORRIED = Face("sad")
POUT = {"mouth": c.mouth("angry"), "marks": k.mirrored(k.cheek(40, 29, 14))}
GRUMPY = Face(look=(0.8, -0.4), brows="angry", **POUT)
FED_UP = Face(is_blinking=True, brows="angry", **POUT)
SWUNG_FORWARD = Limb((42, 110), (33, 124), is_fist=True)
SWUNG_BACK = Limb((46, 108), (58, 132), is_fist=True)
PUSHING_OFF = Limb((52, 108), (62, 136), turn=-40)
CROUCHING = Limb((27, 173), (18, 200))
KICKING = Limb((24, 166), (29, 184), turn=-22)
TAPPING = Limb((28, 157), (40, 166), turn=34, shows_sole=True)
SEATED = Pose(WORRIED, (f.ON_LAP, f.ON_CHEEK), (f.STUCK_OUT,) * 2, tilt=5, shift=(0, -5))


def walk(face, sore_arm=None):
    """Six steps: the body rises over the standing leg while the other knee comes up."""
    landed = Pose(face, (f.HANGING, sore_arm or f.HANGING), (Limb((20, 179), (19, 209)),) * 2)
    landed = landed.but(shift=(0, 3), nod=2)
    steps = [
        Pose(
            face,
            (arms[0], sore_arm or arms[1]),
            (f.STEPPING, Limb((16, 182), (13, 215)))[::side],
            tilt=-3 * side,
            lean=2.5 * side,
            shift=(3 * side, -3),
        )
        for side, arms in ((1, (SWUNG_BACK, SWUNG_FORWARD)), (-1, (SWUNG_FORWARD, SWUNG_BACK)))
    ]
    return [landed, steps[0], landed, steps[1]] * 3 + [landed]


def _hop(face):
    """The way between the floor and the cushion: standing, crouching, in the air."""
    return (
        Pose(face),
        Pose(face, (SWUNG_BACK,) * 2, (CROUCHING,) * 2, shift=(0, 12), nod=3),
        Pose(face, (PUSHING_OFF,) * 2, (KICKING,) * 2, shift=(0, -20)),
    )


def _sit_and_stand(rig, puppet):
    standing, crouching, flying = _hop(Face())
    landed = SEATED.but(arms=(PUSHING_OFF,) * 2, shift=(0, 0), tilt=0, nod=3)
    sit = rig.movement("sit_down", 0.9, blend=0.1)
    puppet.act(sit, {0: standing, 0.16: crouching, 0.38: flying, 0.56: landed, 0.9: SEATED})
    stand = rig.movement("stand_up", 0.8, blend=0.15)
    puppet.act(stand, {0: SEATED, 0.22: landed, 0.42: flying, 0.6: crouching, 0.8: standing})


def _wait(rig, puppet, model):
    """Each child keeps a time of its own, so that a full room does not move as one."""
    length = 3 + 0.15 * model
    sigh = SEATED.but(tilt=9, nod=3, arms=(f.ON_LAP, Limb((55, 106), (51, 68), turn=-10)))
    sob = sigh.but(face=Face("crying"))
    cry = rig.movement("cry", length, loop=True, blend=0.3)
    puppet.act(cry, [SEATED, sigh, SEATED, sob, sob.but(nod=-1, tilt=6), sob, SEATED, SEATED])
    puppet.blink(cry, WORRIED, 0.6)
    for start in (length * 3 / 7, length * 4.5 / 7):
        cry.move("tears", {start: (0, 0), start + 0.55: (0, 26), start + 0.56: (0, 0)}, "sineIn")
        cry.fade("tears", {start: 0, start + 0.1: 1, start + 0.4: 1, start + 0.55: 0})

    sulk = SEATED.but(face=GRUMPY, arms=(f.ON_HIP, f.ON_CHEEK), tilt=8)
    kicks = [sulk.but(legs=(TAPPING, f.STUCK_OUT)[::side], nod=side) for side in (1, -1)]
    cross = [kick.but(face=FED_UP, tilt=3) for kick in kicks]
    angry = rig.movement("angry", length, loop=True, blend=0.3)
    puppet.act(angry, [sulk, *kicks, *kicks, *cross, cross[0], sulk])
    puppet.blink(angry, GRUMPY, 1)
    for movement in (cry, angry):
        movement.pulse("torso", (1.035, 1.02), times=2)


@recipe(each=list(c.CHILDREN))
def patient(model):
    name = f"model_{model}"
    rig = Rig(f"WaitingRoomScene/{name}/{name}.ExportJson", origin=(0, c.TOP), scale=SCALE)
    rig.bone("shadow", (0, f.SOLES), k.ground_shadow(0, f.SOLES - 2, 56), opacity=0)
    puppet = f.Puppet(rig, f.Figure(c.CHILDREN[model]))
    rig.bone("tears", (0, 0), c.tears(), parent="head", opacity=0)
    for name, face, arm in (("move_calm", Face(), None), ("move_cry", WORRIED, f.ON_CHEEK)):
        steps = rig.movement(name, 3 * STRIDE, loop=True, blend=0.15).fade("shadow", 1)
        puppet.blink(puppet.act(steps, walk(face, arm)), face, 0.92)
    _sit_and_stand(rig, puppet)
    rig.movements["sit_down"].fade("shadow", [1, 0, 0])
    rig.movements["stand_up"].fade("shadow", [0, 0, 1])
    _wait(rig, puppet, model)
    yield rig
