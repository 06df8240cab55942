"""The pictures and rigs of the mini-games, one module to a game."""
