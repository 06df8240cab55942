"""Rigs, authored in one drawing: every bone has a pivot there, and its displays are drawn in place."""

from dataclasses import dataclass
from pathlib import PurePosixPath

from art.baker import atlas
from art.baker.movement import Movement
from art.baker.products import Packed
from art.baker.raster import as_picture
from art.baker.recipes import BakeError
from art.baker.widgets import pair


@dataclass(frozen=True)
class Emitter:
    """A display that is a particle system, at a point of the drawing or else at the pivot."""

    path: str
    at: tuple = None


@dataclass
class Bone:
    name: str
    pivot: tuple
    displays: dict
    parent: str
    show: object
    rotation: float
    scale: list
    opacity: float


class Rig(Packed):
    """An armature, named as its file unless `name` says otherwise.

    `origin` is the point of the drawing that the game places; `scale` resizes the whole drawing.
    """

    def __init__(self, path, origin=(0, 0), scale=1, name=None, texture=None):
        super().__init__(path, texture)
        self.name = name or PurePosixPath(path).stem
        self.origin = origin
        self.scale = scale
        self.bones = {}
        self.movements = {}

    def bone(self, name, pivot, *displays, parent=None, show=0, rotation=0, scale=1, opacity=1):
        """Adds a bone in front of the others and returns its name.

        Displays are drawings, `Picture`s or `Emitter`s, or one dict that names them.
        """
        if name in self.bones:
            raise BakeError(f"{self.path}: two bones are called {name}")
        is_named = len(displays) == 1 and isinstance(displays[0], dict)
        displays = displays[0] if is_named else dict(enumerate(displays))
        show = show if displays else None
        self.bones[name] = Bone(name, pivot, displays, parent, show, rotation, pair(scale), opacity)
        return name

    def movement(self, name, duration, loop=False, blend=0):
        if name in self.movements:
            raise BakeError(f"{self.path}: two movements are called {name}")
        self.movements[name] = Movement(name, duration, loop, blend)
        return self.movements[name]

    def files(self):
        images = {}
        bones = [self._describe_bone(bone, images) for bone in self.bones.values()]
        movements = [self._describe_movement(movement) for movement in self.movements.values()]
        image, frames = atlas.pack(images)
        return self.packed_files(
            image, name=self.name, frames=frames, bones=bones, movements=movements
        )

    def references(self):
        displays = (display for bone in self.bones.values() for display in bone.displays.values())
        return [([display.path], None) for display in displays if isinstance(display, Emitter)]

    def _find(self, name, user):
        if name not in self.bones:
            raise BakeError(f"{self.path}: {user} names the bone {name}, which does not exist")
        return self.bones[name]

    def _offset(self, point, base):
        return [(point[0] - base[0]) * self.scale, (base[1] - point[1]) * self.scale]

    def _describe_bone(self, bone, images):
        self._check_ancestry(bone)
        rest = {
            "position": (0, 0),
            "rotation": 0,
            "scale": 1,
            "opacity": bone.opacity,
            "display": bone.show,
        }
        return {
            "name": bone.name,
            **({"parent": bone.parent} if bone.parent else {}),
            **{quantity: self._value(bone, quantity, value) for quantity, value in rest.items()},
            "displays": [self._describe_display(bone, key, images) for key in bone.displays],
        }

    def _check_ancestry(self, bone):
        seen = set()
        while bone.parent:
            if bone.name in seen:
                raise BakeError(f"{self.path}: the bone {bone.name} is its own ancestor")
            seen.add(bone.name)
            bone = self._find(bone.parent, bone.name)

    def _describe_display(self, bone, key, images):
        display = bone.displays[key]
        if isinstance(display, Emitter):
            position = self._offset(display.at or bone.pivot, bone.pivot)
            return {"particles": display.path, "position": position}
        frame = f"{bone.name}/{key}"
        images[frame], centre = as_picture(display, self.scale).render()
        return {"frame": frame, "position": self._offset(centre, bone.pivot)}

    def _describe_movement(self, movement):
        return {
            "name": movement.name,
            "duration": movement.duration,
            "loop": movement.loop,
            "blend": movement.blend,
            "tracks": [
                self._describe_track(self._find(bone, movement.name), quantity, keys)
                for (bone, quantity), keys in movement.tracks.items()
            ],
            "events": sorted(movement.events, key=lambda event: event["time"]),
        }

    def _describe_track(self, bone, quantity, keys):
        described = []
        for time, key in sorted(keys.items()):
            if described and key.ease != "linear":
                described[-1]["ease"] = key.ease
            described.append({"time": time, "value": self._value(bone, quantity, key.value)})
        # A key for the opacity or the display also undoes what the game has set, so those all stay.
        if quantity not in ("opacity", "display"):
            described = _without_idle_keys(described)
        return {"bone": bone.name, "property": quantity, "keys": described}

    def _value(self, bone, quantity, value):
        """What the file holds for an offset from rest."""
        if quantity == "position":
            base = self.bones[bone.parent].pivot if bone.parent else self.origin
            return self._offset((bone.pivot[0] + value[0], bone.pivot[1] + value[1]), base)
        if quantity == "rotation":
            return bone.rotation + value
        if quantity == "scale":
            return [rest * factor for rest, factor in zip(bone.scale, pair(value))]
        if quantity == "opacity":
            return round(255 * min(max(value, 0), 1))
        return self._display_index(bone, value)

    def _display_index(self, bone, display):
        if display is None or display == -1:
            return -1
        if display in bone.displays:
            return list(bone.displays).index(display)
        if isinstance(display, int) and 0 <= display < len(bone.displays):
            return display
        raise BakeError(f"{self.path}: the bone {bone.name} has no display {display}")


def _without_idle_keys(keys):
    """Leaves out those in the middle of a hold, which only make the file slower to read."""
    return keys[:1] + [
        key
        for before, key, after in zip(keys, keys[1:], keys[2:] + keys[-1:])
        if not before["value"] == key["value"] == after["value"]
    ]
