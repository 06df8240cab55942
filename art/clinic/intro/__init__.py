"""The five pages of the introduction: the superheroes, the sweets robot and Doctor Pellin."""
