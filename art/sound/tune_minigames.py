"""The mini-games: a bouncing chase in G major for xylophone and steel drum."""

from art.sound.score import Player, Program, Score, Section, drummer
from art.sound.writers import music

CHASE = Section(
    chords="G | G | C | D | G | Em | Am D7 | G",
    melody="""
        G4:.5 B4:.5 D5:.5 G5 D5:.5 B4        | D5:.5 D5:.5 E5:.5 D5:.5 B4 r  |
        C5:.5 E5:.5 G5:.5 A5 G5:.5 E5        | F#5:.5 F#5:.5 G5:.5 F#5:.5 D5 r |
        G4:.5 B4:.5 D5:.5 G5 A5:.5 B5        | G5:.5 G5:.5 F#5:.5 G5:.5 E5 r |
        A5:.5 G5:.5 E5:.5 C5:.5 D5:.5 F#5:.5 A5 | G5 D5 G5 r""",
)
BREATHER = Section(
    chords="Em | Bm | C | G | Am | Em | A7 | D7",
    melody="""
        E5:1.5 G5:1.5 B5  | F#5:1.5 D5:1.5 B4 | C5:1.5 E5:1.5 G5        | D5:.5 E5:.5 D5 B4 r |
        A4:1.5 C5:1.5 E5  | G5:1.5 E5:1.5 B4  | C#5:.5 E5:.5 A5 G5 E5   | F#5:.5 E5:.5 D5 C5 A4""",
)

XYLOPHONE = Player(Program.XYLOPHONE, 127, pan=0.15)
STEEL_DRUM = Player(Program.STEEL_DRUM, 100, pan=-0.1)
CLARINET = Player(Program.CLARINET, 70, pan=-0.2, hold=0.65)
PLUCKS = Player(Program.PIZZICATO, 54, pan=-0.4)
MARIMBA = Player(Program.MARIMBA, 62, pan=0.4)
BASS = Player(Program.FINGER_BASS, 72, hold=0.65)
DRUMS = drummer(68)

GALLOP = "kick:.5 hat:.5 rim:.5 hat:.5 kick:.5 kick+hat:.5 rim:.5 tambourine:.5"
CALYPSO = "kick:.5 shaker:.5 shaker:.5 conga:.5 kick:.5 shaker:.5 bongo:.5 shaker:.5"
FILL = "kick:.5 hat:.5 rim:.5 hat:.5 block:.25 block:.25 block:.5 lowblock:.5 lowblock:.5"


def chase(score, *leads):
    score.begin(CHASE)
    for lead in leads:
        score.melody(lead, CHASE.melody)
    score.accompany(PLUCKS, "r:.5 1+2+3:.5 " * 4, lowest="G3")
    score.accompany(BASS, "1 3 1 3", lowest="G1")
    score.drums(DRUMS, GALLOP, FILL)


def breather(score):
    score.begin(BREATHER)
    score.melody(STEEL_DRUM, BREATHER.melody)
    score.accompany(MARIMBA, "1:.5 2+3:.5 4:.5 2+3:.5 " * 2, lowest="G3")
    score.accompany(BASS, "1:1.5 2:1.5 3", lowest="G1")
    score.drums(DRUMS, CALYPSO, FILL)


# The chooser and the quieter games have little but this tune.
@music("MiniGames/Sounds/bg_minigame.mp3", quieter=-1.5)
def minigames():
    score = Score(tempo=140)
    chase(score, XYLOPHONE)
    chase(score, XYLOPHONE, CLARINET)
    breather(score)
    chase(score, STEEL_DRUM, XYLOPHONE)
    return score.loop()
