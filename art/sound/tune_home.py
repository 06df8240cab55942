"""The title screen and the waiting room: a sunny stroll in C major for marimba and flute."""

from art.sound.score import Player, Program, Score, Section, drummer
from art.sound.writers import music

VERSE = Section(
    chords="C | Am | F | G | C | Am | Dm G | C",
    melody="""
        E5 G5:.5 E5:.5 C5 G4         | A4:.5 C5:.5 E5 E5:1.5 r:.5   |
        F5 A5:.5 F5:.5 C5 A4         | B4:.5 D5:.5 G5 G5:1.5 r:.5   |
        E5 G5:.5 E5:.5 C6 G5         | A5:.5 G5:.5 E5 C5:1.5 E5:.5  |
        F5:.5 E5:.5 D5 G5:.5 F5:.5 D5 | C5:2 r:.5 G4:.5 C5:.5 D5:.5""",
)
BRIDGE = Section(
    chords="F | G | Em | Am | F | C | D7 | G7",
    melody="""
        A5:1.5 G5:.5 F5 C5     | D5:1.5 E5:.5 D5 B4  |
        G5:1.5 F5:.5 E5 B4     | C5:1.5 D5:.5 E5:2   |
        A5 A5:.5 B5:.5 C6 A5   | G5 E5:.5 F5:.5 G5:2 |
        F#5 A5 F#5:.5 E5:.5 D5 | G5:1.5 F5:.5 D5 r""",
)

MARIMBA = Player(Program.MARIMBA, 127, pan=0.1)
FLUTE = Player(Program.FLUTE, 80, pan=-0.1)
BELLS = Player(Program.GLOCKENSPIEL, 72, pan=0.4)
GUITAR = Player(Program.NYLON_GUITAR, 60, pan=-0.4, hold=0.7)
HARP = Player(Program.HARP, 52, pan=0.35)
STRINGS = Player(Program.STRINGS, 46, pan=-0.25, hold=0.98)
BASS = Player(Program.UPRIGHT_BASS, 96)
DRUMS = drummer(78)

STRUM = "r:.5 1+2+3:.5 2+3+4 r:.5 1+2+3:.5 2+3+4"
BEAT = "kick:.5 shaker:.5 rim:.5 shaker:.5 kick:.5 shaker:.5 rim:.5 shaker:.5"
FILL = "kick:.5 shaker:.5 rim:.5 shaker:.5 bongo:.5 bongo:.5 conga:.5 conga:.5"


def verse(score, *leads):
    score.begin(VERSE)
    for lead in leads:
        score.melody(lead, VERSE.melody)
    score.accompany(GUITAR, STRUM, lowest="F3")
    score.accompany(BASS, "1:1.5 3:.5 1 3", lowest="F1")
    score.drums(DRUMS, BEAT, FILL)


def bridge(score):
    score.begin(BRIDGE)
    score.melody(FLUTE, BRIDGE.melody)
    score.accompany(HARP, "1:.5 3:.5 4:.5 3:.5 2:.5 3:.5 4:.5 3:.5", lowest="F3")
    score.accompany(STRINGS, "1+2+3:4", lowest="F3")
    score.accompany(BASS, "1:2 3:2", lowest="F1")
    score.drums(DRUMS, "kick shaker:.5 shaker:.5 triangle shaker", FILL)


# The title and the waiting room have little but this tune.
@music("Sounds/StartPage/bgm_home.mp3", quieter=-0.7)
def home():
    score = Score(tempo=112)
    verse(score, MARIMBA)
    verse(score, FLUTE, BELLS)
    bridge(score)
    verse(score, MARIMBA, BELLS)
    return score.loop()
