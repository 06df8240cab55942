"""Who the children are."""

from dataclasses import dataclass

from art import kit as k


@dataclass(frozen=True)
class Child:
    model: int
    hairstyle: str
    is_girl: bool
    skin: str
    hair: str
    iris: str
    shirt: str
    trousers: str
    shoes: str
    accent: str
    has_freckles: bool = False

    @property
    def skin_shade(self):
        return k.shade(self.skin, 0.13)

    @property
    def crease(self):
        """The colour of lines drawn on the skin."""
        return k.shade(self.skin, 0.34)

    @property
    def brow_colour(self):
        return k.mix(self.hair, k.INK, 0.3)


# fmt: off
CHILDREN = {child.model: child for child in (
    #     hairstyle    girl   skin       hair       iris       shirt     trousers   shoes     accent
    Child(1, "buns",   True,  "#f7c39b", "#8a4a32", "#3fa6a0", k.YELLOW, "#5fb4e8", k.PINK,   k.PINK),
    Child(2, "curls",  False, "#a86f4a", "#35263a", "#6b4034", k.GREEN,  "#4f74c9", k.ORANGE, k.YELLOW),
    Child(3, "spikes", False, "#ffdcc2", "#f28c3b", "#4f9be0", k.BLUE,   "#7a6bb5", k.RED,    k.YELLOW, True),
    Child(4, "bob",    True,  "#eebf8f", "#3a3760", "#7a4a36", k.PINK,   "#8f68dd", k.YELLOW, k.YELLOW),
    Child(5, "cap",    False, "#c98b5e", "#5a3a2e", "#6cae4a", k.PURPLE, "#3f8f9c", k.BLUE,   k.ORANGE),
)}
# fmt: on
