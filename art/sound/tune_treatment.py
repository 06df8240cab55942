"""The treatment rooms: an easy swing in F major, as if the dentist were whistling at work."""

from art.sound.score import Player, Program, Score, Section, drummer
from art.sound.writers import music

VERSE = Section(
    chords="F | Dm | Gm7 | C7 | F | Bb | Gm7 C7 | F",
    melody="""
        r:.5 C5:.5 F5:.5 G5:.5 A5:1.5 F5:.5  | D5:.5 F5 D5:.5 A4:2            |
        r:.5 Bb4:.5 D5:.5 F5:.5 G5:1.5 F5:.5 | E5:.5 G5 E5:.5 C5:2            |
        r:.5 C5:.5 F5:.5 A5:.5 C6:1.5 A5:.5  | Bb5:.5 A5:.5 G5:.5 F5:.5 D5:2  |
        G5 Bb5:.5 G5:.5 E5 G5:.5 E5:.5       | F5:3 r""",
)
BRIDGE = Section(
    chords="Bb | C7 | Am | Dm | Gm7 | Am | G7 | C7",
    melody="""
        D5:2 F5 Bb5   | G5:1.5 E5:.5 C5:2 | C5:2 E5 A5           | F5:1.5 E5:.5 D5:2 |
        Bb4 D5 G5 F5  | E5 C5:.5 E5:.5 A5:2 | G5 F5:.5 D5:.5 B4 D5 | C5:2 E5 r""",
)

WHISTLE = Player(Program.OCARINA, 77)
VIBES = Player(Program.VIBRAPHONE, 97, pan=0.2)
CLARINET = Player(Program.CLARINET, 92, pan=-0.15)
PIANO = Player(Program.ELECTRIC_PIANO, 55, pan=-0.35, hold=0.8)
CELESTA = Player(Program.CELESTA, 70, pan=0.4)
BASS = Player(Program.UPRIGHT_BASS, 96)
DRUMS = drummer(72)

BEAT = "kick+hat rim:.5 hat:.5 hat rim:.5 hat:.5"
FILL = "kick+hat rim:.5 hat:.5 block:.5 block:.5 lowblock"


def play(score, section, lead, bass, octave=0):
    score.begin(section)
    score.melody(lead, section.melody, octave)
    score.accompany(PIANO, "1+2+3:1.5 2+3+4:.5 r 2+3+4", lowest="E3")
    score.accompany(BASS, bass, lowest="F1")
    score.drums(DRUMS, BEAT, FILL)


# Under the tools and the praise that come every few seconds, a little below the other tunes.
@music("Sounds/StartPage/careless-whistler.mp3", quieter=2)
def treatment():
    score = Score(tempo=100, swing=1 / 6)
    play(score, VERSE, WHISTLE, bass="1:2 1 3")
    play(score, VERSE, VIBES, bass="1 3 1 2")
    play(score, BRIDGE, CLARINET, bass="1 2 3 2", octave=-1)
    score.accompany(CELESTA, "r:2 1:.5 2:.5 3:.5 4:.5", lowest="G4")
    play(score, VERSE, WHISTLE, bass="1 3 1 2")
    return score.loop()
