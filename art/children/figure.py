"""A whole child in any pose, as a still drawing (`Figure.draw`) or as bones of a rig (`Puppet`).

The head's centre is the origin, and the soles of a standing child are at y = `SOLES`. A limb's
points count x outwards from the body's middle, so that the same limb suits either side.
"""

import math
from dataclasses import dataclass, replace

from art import children as c
from art import kit as k
from art.children.wardrobe import Outfit, everyday

SOLES = 232
SEAT = (0, 146)
_NECK = (0, 58)
_SHOULDER = (28, 83)
_HIP = (16, 146)
_ARM, _LEG = 17, 21
_PALM = 9
_BONE_LENGTH = 32
# Left out of an arm, so that it grows from the shoulder without a seam.
_ARMPIT = k.path("M3 -20L1 -4L-20 6V-20Z", k.WHITE)
_TORSO = "M-14 68H14Q33 70 34 92L36 144Q0 154 -36 144L-34 92Q-33 70 -14 68Z"


@dataclass(frozen=True)
class Limb:
    """An arm or leg through its elbow or knee to its wrist or ankle.

    `turn` bends the hand or tips the shoe, and a leg that `shows_sole` points its shoe at us. A hand
    closes round what it `holds`, which stays upright.
    """

    joint: tuple
    end: tuple
    turn: float = 0
    is_fist: bool = False
    shows_sole: bool = False
    holds: str = ""

    def holding(self, thing):
        return replace(self, holds=thing, is_fist=True)


HANGING = Limb((41, 112), (47, 138))
ON_CHEEK = Limb((55, 104), (53, 63), turn=-6)
ON_LAP = Limb((45, 114), (33, 138))
ON_TUMMY = Limb((50, 112), (24, 124))
ON_HIP = Limb((60, 106), (42, 130), is_fist=True)
SHOWING = Limb((54, 110), (82, 92))
WAVING = Limb((62, 90), (84, 62))
CHEERING = Limb((62, 70), (88, 42))
OUTSTRETCHED = Limb((60, 90), (92, 82))
STANDING = Limb((17, 180), (17, 212))
ASTRIDE = Limb((25, 180), (31, 212))
STEPPING = Limb((22, 170), (18, 195), turn=14)
DANGLING = Limb((25, 166), (24, 198), turn=8)
STUCK_OUT = Limb((27, 160), (35, 174), turn=16, shows_sole=True)
SPRAWLING = Limb((39, 160), (58, 176), turn=28, shows_sole=True)


@dataclass(frozen=True)
class Face:
    """`mouth` is a drawing and `brows` a mood to use instead; `marks` lie on the skin."""

    mood: str = "calm"
    look: tuple = (0, 0)
    is_blinking: bool = False
    mouth: str = ""
    marks: str = ""
    brows: str = None


@dataclass(frozen=True)
class Pose:
    """Pairs are (left, right) as we see them. `lean` turns the whole body about its seat."""

    face: Face = Face()
    arms: tuple = (HANGING, HANGING)
    legs: tuple = (STANDING, STANDING)
    tilt: float = 0
    lean: float = 0
    shift: tuple = (0, 0)
    nod: float = 0

    def but(self, **changes):
        return replace(self, **changes)


@dataclass(frozen=True)
class _Bone:
    """A drawing around its pivot, which is `offset` from its parent's. Limbs have a `length`."""

    name: str
    parent: str
    offset: tuple = (0, 0)
    turn: float = 0
    drawing: str = ""
    length: float = None


@dataclass(frozen=True)
class Figure:
    """`behind` lies behind the head (braids), `mask` under its eyes, and `over` on its hair."""

    child: c.Child
    outfit: Outfit = None
    line: float = 3.4
    behind: str = ""
    mask: str = ""
    over: str = ""
    head_scale: float = 1

    def __post_init__(self):
        object.__setattr__(self, "outfit", self.outfit or everyday(self.child))

    def draw(self, pose, between=""):
        """`between` lies over the body and under the head and arms: a table, a blanket."""
        bones = {bone.name: bone for bone in self.bones(pose)}

        def placed(bone):
            drawing = bone.drawing
            while bone:
                drawing = k.place(drawing, *bone.offset, turn=bone.turn)
                bone = bones.get(bone.parent)
            return drawing

        return k.group(
            (bone.name == "head" and between, placed(bone))
            for bone in bones.values()
            if bone.drawing
        )

    def bones(self, pose, length=None):
        """From back to front. With `length`, the pieces of the limbs are all drawn that long."""
        seat = (SEAT[0] + pose.shift[0], SEAT[1] + pose.shift[1])
        yield _Bone("body", None, seat, pose.lean)
        legs = [
            *_sided(-1, self._leg(pose.legs[0], length)),
            *_sided(1, self._leg(pose.legs[1], length)),
        ]
        yield from (bone for bone in legs if not bone.name.endswith("shoe"))
        yield _Bone("torso", "body", drawing=k.place(self._torso(), 0, -SEAT[1]))
        yield from (bone for bone in legs if bone.name.endswith("shoe"))
        head = k.place(k.place(self.head(pose.face), 0, -_NECK[1]), scale=self.head_scale)
        yield _Bone("head", "body", (0, _NECK[1] - SEAT[1] + pose.nod), pose.tilt, head)
        for side, arm in zip((-1, 1), pose.arms):
            yield from _sided(side, self._arm(arm, length, side))

    def head(self, face):
        child = self.child
        return k.group(
            self.behind,
            c.back_hair(child, self.line),
            c.face(child, self.line),
            face.marks,
            self.mask,
            c.lids(child) if face.is_blinking else c.eyes(child, face.mood, face.look),
            face.mood == "crying" and c.tears(),
            face.mouth or c.mouth(face.mood),
            c.brows(child, face.brows or face.mood),
            c.front_hair(child, self.line),
            self.over,
        )

    def _torso(self):
        outfit, line = self.outfit, self.line
        neck = k.path("M-11 50V69Q0 82 11 69V50Z", self.child.skin_shade, line * 0.8)
        shirt = k.shaded(k.path(_TORSO, outfit.top, line), outfit.motif, depth=(7, 3))
        if not outfit.skirt:
            seat = k.box(-31, 130, 62, 32, 14, outfit.shorts or outfit.trousers, line)
            return seat + shirt + neck
        hem = outfit.hem
        skirt = k.shaded(
            k.path(f"M-35 134H35L50 {hem - 4}Q0 {hem + 12} -50 {hem - 4}Z", outfit.skirt, line),
            k.stroke(f"M-50 {hem - 11}Q0 {hem + 5} 50 {hem - 11}", k.tint(outfit.skirt, 0.7), 4),
            k.mirrored(k.stroke(f"M14 142L19 {hem - 12}", k.shade(outfit.skirt, 0.25), 2)),
            depth=(8, 0),
        )
        return shirt + skirt + neck

    def _piece(self, length, width, colour, is_joined=False):
        """A piece of a limb. A joined one has no outline at its top, so that no seam shows."""
        shape = k.limb(f"M0 0V{length}", width, colour, self.line)
        outline = shape.behind
        if is_joined:
            outline = k.clip(k.box(-40, 2, 80, 200, fill=k.WHITE), outline)
        shadow = k.stroke(f"M{width * 0.34} 2V{length}", k.shade(colour, 0.08), width * 0.3)
        return outline + shape.silhouette() + shadow

    def _cuff(self, length, width, colour):
        """A short sleeve, or a leg of a pair of shorts."""
        half = width / 2
        d = f"M{-half} 0A{half} {half} 0 0 1 {half} 0L{half + 1} {length}Q0 {length + 5} {-half - 1} {length}Z"
        return k.shaded(k.path(d, colour, self.line), depth=(4, 0))

    def _arm(self, arm, length, side):
        outfit = self.outfit
        (turn, upper), (bend, lower) = _angles(_SHOULDER, arm)
        colour = outfit.top if outfit.has_long_sleeves else self.child.skin
        width = _ARM + 2 * outfit.has_long_sleeves
        yield _Bone("shoulder", "body", (_SHOULDER[0], _SHOULDER[1] - SEAT[1]), turn)
        drawing = k.cut(_ARMPIT, self._piece(length or upper, width, colour))
        yield _Bone("upper_arm", "shoulder", drawing=drawing, length=upper)
        if not outfit.has_long_sleeves:
            sleeve = k.cut(_ARMPIT, self._cuff(17, _ARM + 7, outfit.top))
            yield _Bone("sleeve", "shoulder", drawing=sleeve)
        yield _Bone("elbow", "shoulder", (0, upper), bend)
        drawing = self._piece(length or lower, width, colour, is_joined=True)
        yield _Bone("forearm", "elbow", drawing=drawing, length=lower)
        held = arm.holds if side > 0 or not arm.holds else k.mirror(arm.holds)
        yield _Bone("held", "hand", (0, _PALM), -turn - bend - arm.turn, held)
        yield _Bone("hand", "elbow", (0, lower), arm.turn, self._hand(arm.is_fist))

    def _hand(self, is_fist):
        skin = self.outfit.gloves or self.child.skin
        crease, line = k.shade(skin, 0.4), self.line * 0.85
        if is_fist:
            thumb = k.limb("M-7 4L-11 10", 8, skin)
            fist = k.union(k.ellipse(0, _PALM, 12.5, 12, skin), thumb, line=line)
            return fist + k.stroke("M-4 14v5M2 15v5M7 13v4", crease, 1.6)
        # Fingers side by side, so that an open hand is soft and round rather than spread.
        tips = ((-6.8, 25), (-2.3, 29), (2.3, 28.5), (6.8, 24.5))
        fingers = (k.limb(f"M{x * 0.8} 12L{x} {y}", 6, skin) for x, y in tips)
        thumb = k.limb("M-7 5L-14.5 12", 6.8, skin)
        hand = k.union(k.ellipse(0, _PALM, 10.5, 10.5, skin), *fingers, thumb, line=line)
        return hand + k.stroke("M-4.5 21V26M0 22V28M4.5 21V25.5", crease, 1.3)

    def _leg(self, leg, length):
        outfit = self.outfit
        (turn, upper), (bend, lower) = _angles(_HIP, leg)
        colour = outfit.trousers or self.child.skin
        width = _LEG + (4 if outfit.trousers and not outfit.skirt else 0)
        yield _Bone("hip", "body", (_HIP[0], 0), turn)
        drawing = self._piece(length or upper, width, colour)
        yield _Bone("thigh", "hip", drawing=drawing, length=upper)
        yield _Bone("knee", "hip", (0, upper), bend)
        drawing = self._piece(length or lower, width, outfit.boots or colour, not outfit.boots)
        yield _Bone("shin", "knee", drawing=drawing, length=lower)
        shoe = self._sole() if leg.shows_sole else self._shoe()
        yield _Bone("shoe", "knee", (0, lower), leg.turn - turn - bend, shoe)
        if outfit.shorts:
            drawing = self._cuff((length or upper) * 0.85, _LEG + 9, outfit.shorts)
            yield _Bone("shorts", "hip", drawing=drawing, length=upper)

    def _sole(self):
        """A shoe that points at us: its toe cap, the laces above it and the rubber below."""
        outfit, line = self.outfit, self.line
        upper = "M-14 -13Q0 -17 14 -13C20 -5 23 8 23 17H-23C-23 8 -20 -5 -14 -13Z"
        tongue = "M-8 -14Q0 -16 8 -14L9 4Q0 7 -9 4Z"
        laces = "M-7 -9L7 -5M7 -9L-7 -5M-8 -1L8 3M8 -1L-8 3"
        shoe = k.shaded(
            k.path(upper, outfit.shoes, line),
            k.path(tongue, k.tint(outfit.shoes, 0.4), line * 0.6),
            k.stroke(laces, k.WHITE, 2.4),
            k.path("M-17 14Q0 3 17 14Z", k.WHITE, 0),
            depth=(4, 0),
            shine="M-17 6Q-16 -3 -12 -8",
            shine_width=3,
        )
        sole = k.box(-25, 13, 50, 12, 6, k.WHITE, line) + k.stroke(
            "M-18 19H18", k.shade(k.WHITE, 0.14), 2
        )
        has_socks = not (outfit.trousers or outfit.boots)
        sock = has_socks and k.box(-12, -24, 24, 17, 4, k.WHITE, line * 0.8)
        return k.group(sock, shoe, sole)

    def _shoe(self):
        outfit = self.outfit
        d = "M-12 0Q0 4 11 -1C16 4 27 5 27 15Q27 20 20 20H-9Q-15 20 -15 13Z"
        shoe = k.shaded(
            k.path(d, outfit.shoes, self.line),
            k.box(-20, 14, 50, 8, 0, k.WHITE, 1.5),
            k.stroke("M6 7l5 -3M12 10l4 -3", k.WHITE, 2),
            depth=(0, 0),
        )
        has_socks = not (outfit.trousers or outfit.boots)
        return k.group(has_socks and k.box(-12, -9, 24, 14, 3, k.WHITE, self.line * 0.8), shoe)


def _angles(root, limb):
    """The turn and length of a limb's upper piece, and the bend and length of its lower one."""

    def aim(start, end):
        return math.degrees(math.atan2(start[0] - end[0], end[1] - start[1]))

    turn = aim(root, limb.joint)
    bend = (aim(limb.joint, limb.end) - turn + 180) % 360 - 180
    return (turn, math.dist(root, limb.joint)), (bend, math.dist(limb.joint, limb.end))


def _sided(side, bones):
    """A right limb's bones, named for their side and mirrored for the left."""
    prefix = "right_" if side > 0 else "left_"
    for bone in bones:
        yield _Bone(
            prefix + bone.name,
            bone.parent if bone.parent == "body" else prefix + bone.parent,
            (bone.offset[0] * side, bone.offset[1]),
            bone.turn * side,
            bone.drawing and k.place(bone.drawing, scale=(side, 1)),
            bone.length,
        )


class Puppet:
    """A figure's bones in a rig, with its head's centre `at` a point of the rig's drawing."""

    def __init__(self, rig, figure, name="", at=(0, 0), scale=1, parent=None):
        self.rig, self.figure, self.name, self.scale = rig, figure, name, scale
        self.rest = {bone.name: bone for bone in figure.bones(Pose(), _BONE_LENGTH)}
        self.pivots = {None: at}
        self.pictures = {name: {} for name in self.rest}
        for bone in self.rest.values():
            owner = self.bone(bone.parent) if bone.parent else parent
            rig.bone(self.bone(bone.name), self.pivot(bone.name), parent=owner)
            rig.bones[self.bone(bone.name)].show = self._display(bone)

    def bone(self, part):
        """The rig's name for one of the figure's bones."""
        return self.name + part

    def pivot(self, part):
        if part not in self.pivots:
            bone = self.rest[part]
            base = self.pivot(bone.parent)
            self.pivots[part] = tuple(b + o * self.scale for b, o in zip(base, bone.offset))
        return self.pivots[part]

    def act(self, movement, poses, ease="sineInOut"):
        """Moves through poses, given as `{time: pose}` or spread evenly as a list."""
        if isinstance(poses, list):
            step = movement.duration / (len(poses) - 1)
            poses = {index * step: pose for index, pose in enumerate(poses)}
        for time, pose in poses.items():
            for bone in self.figure.bones(pose, _BONE_LENGTH):
                name = self.bone(bone.name)
                if bone.length:
                    movement.scale(name, {time: (1, bone.length / _BONE_LENGTH)}, ease)
                    continue
                rest = self.rest[bone.name].offset
                offset = tuple((now - then) * self.scale for now, then in zip(bone.offset, rest))
                movement.move(name, {time: offset}, ease).turn(name, {time: bone.turn}, ease)
                movement.show(name, {time: self._display(bone)})
        return movement

    def blink(self, movement, face, *times):
        """Shuts the eyes of `face` for a moment at each time."""
        for time in times:
            for delay, is_blinking in ((0, True), (0.12, False)):
                pose = Pose(replace(face, is_blinking=is_blinking))
                head = next(bone for bone in self.figure.bones(pose) if bone.name == "head")
                movement.show(self.bone("head"), {time + delay: self._display(head)})

    def _display(self, bone):
        """The index of the bone's drawing, which joins its displays when it is new."""
        if not bone.drawing:
            return None
        known = self.pictures[bone.name]
        index = known.setdefault(bone.drawing, len(known))
        placed = k.place(bone.drawing, *self.pivot(bone.name), self.scale)
        self.rig.bones[self.bone(bone.name)].displays[index] = placed
        return index
