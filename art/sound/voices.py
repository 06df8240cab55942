"""Every spoken line. The dentist praises and explains; the children tell what happened."""

from dataclasses import dataclass

from art.baker import recipe
from art.sound.speech import (
    ASKING,
    BRISK,
    CHEERING,
    CHILD,
    DENTIST,
    PLAIN,
    PLAIN_SLOWLY,
    SORRY,
    SORRY_SLOWER,
    SORRY_SLOWLY,
    Speaker,
)
from art.sound.writers import voice

# A praise comes together with the chime of a finished tool, and waits for the chime to ring out.
PRAISE_LEAD = 0.3


@dataclass(frozen=True)
class Line:
    """A file that says pairs of a text and its tone, and must be over in `longest` seconds."""

    path: str
    longest: float
    speaker: Speaker
    phrases: tuple
    lead: float = 0

    @property
    def text(self):
        return " ".join(text for text, *_ in self.phrases)


def praise(name, text):
    return Line(f"Sounds/Voice/{name}.mp3", 1.5, DENTIST, ((text, CHEERING),), PRAISE_LEAD)


def story(name, seconds, *phrases):
    """`seconds` is how long the story's picture stays up while the child speaks."""
    return Line(f"Levels/VoiceOver/{name}.mp3", seconds, CHILD, phrases)


# The rules popup speaks once it has grown in, and a tap starts the count-down and silences the
# rules at any moment, so a child who knows them need not wait for their end. 9 s lets the longest
# rules keep to the dentist's pace with a long breath between their parts, rather than by drawing
# out every syllable; much longer, and a child waiting to play stops listening.
RULES_LONGEST = 9


def rules(name, *phrases):
    return Line(f"Levels/VoiceOver/{name}.mp3", RULES_LONGEST, DENTIST, phrases)


LINES = {
    "praise": (
        praise("goodjob", "Good job!"),
        praise("welldone", "Well done!"),
        praise("muchbetter", "Much better!"),
        praise("Amazing", "Amazing!"),
        praise("Fantastic", "Fantastic!"),
        praise("Gorgeous", "Gorgeous!"),
        praise("great", "Great!"),
    ),
    # Every picture shows a child with a sore tooth, so none of them cheers.
    "story": (
        story("story1", 3, ("Oh no!", SORRY), ("I forgot to brush my teeth!", PLAIN_SLOWLY)),
        story("story2_1", 4, ("Oops!", SORRY), ("I ate too many sweets and lollipops!", SORRY)),
        story("story2_2", 4, ("Oh dear!", SORRY), ("I had too much cake and ice cream!", SORRY)),
        story("story2_3", 4, ("Oh my!", SORRY), ("I drank too much fizzy soda!", SORRY_SLOWER)),
        story("story3", 3, ("I bit a hard nut.", SORRY), ("Now it hurts so much!", SORRY_SLOWER)),
        story(
            "story4_1",
            4,
            ("I fell", SORRY_SLOWLY),
            ("and chipped my teeth.", SORRY_SLOWLY),
            ("I want a pretty smile!", PLAIN),
        ),
    ),
    # The rules as the popup prints them, with a pause where a grown-up talking to a child takes
    # one, but the flying hero is "our hero" aloud. A phrase's third item is a longer pause.
    "rules": (
        rules(
            "mini_1",
            ("Watch out!", CHEERING),
            ("Hit the bad guy", PLAIN),
            ("and be careful bombs!", PLAIN),
        ),
        rules(
            "mini_2",
            ("You can jump left or right", PLAIN),
            ("to get the food as fast as possible.", PLAIN),
        ),
        rules(
            "mini_3",
            ("Our hero is saving the world!", CHEERING),
            ("Tap the screen", PLAIN),
            ("to make our hero fly as far as possible.", PLAIN),
        ),
        rules(
            "mini_4",
            ("Keep all the tools in right order.", BRISK, 0.5),
            # A long breath while the child finds the items.
            ("Sort out the items", PLAIN, 1.6),
            ("and make sure they all put into the right order.", PLAIN_SLOWLY),
        ),
    ),
    "prompt": (
        Line("Sounds/Voice/tryanothertool.mp3", 2, DENTIST, (("Try another tool!", CHEERING),)),
        Line("Levels/VoiceOver/app_name.mp3", 2, DENTIST, (("Vexal Dental!", CHEERING),)),
        Line("Levels/VoiceOver/ready.mp3", 1, DENTIST, (("Ready?", ASKING),)),
        Line("Levels/VoiceOver/go.mp3", 1, DENTIST, (("Go!", CHEERING),)),
    ),
}


@recipe(each=[line for group in LINES.values() for line in group])
def spoken(line):
    yield voice(line.path, line.longest, line.speaker, *line.phrases, lead=line.lead)
