"""Every spoken line. The dentist praises and explains; the children tell what happened."""

from art.baker import recipe
from art.sound.speech import ASKING, CHEERING, CHILD, DENTIST, PLAIN, SORRY, Speaker
from art.sound.writers import voice

# A word or two on their own are drawn out, or they would be over before a child listens.
CHEERER = Speaker(pitch=1.1, pace=0.72)

PRAISE = {
    "goodjob": "Good job!",
    "welldone": "Well done!",
    "muchbetter": "Much better!",
    "Amazing": "Amazing!",
    "Fantastic": "Fantastic!",
    "Gorgeous": "Gorgeous!",
    "great": "Great!",
}

# The seconds for which the story's picture stays up, and what the child says meanwhile.
STORIES = {
    "story1": (3, ("Oh no!", SORRY), ("I forgot to brush my teeth!", PLAIN)),
    "story2_1": (4, ("Oops!", CHEERING), ("I ate too many sweets and lollipops!", SORRY)),
    "story2_2": (4, ("Oh dear!", SORRY), ("I had too much cake and ice cream!", PLAIN)),
    "story2_3": (4, ("Oh my!", CHEERING), ("I drank too much fizzy soda!", SORRY)),
    "story3": (3, ("I bit a hard nut.", PLAIN), ("My back tooth hurts!", SORRY)),
    "story4_1": (4, ("I fell and chipped my teeth.", SORRY), ("I want a pretty smile!", CHEERING)),
}

RULES = {
    "mini_1": (("Watch out!", CHEERING), ("Hit the bad guys, but be careful of the bombs!", PLAIN)),
    "mini_2": (("Jump left or right, to get the food as fast as you can!", PLAIN),),
    "mini_3": (
        ("Our hero is saving the world!", CHEERING),
        ("Tap the screen, to make our hero fly as far as possible.", PLAIN),
    ),
    "mini_4": (
        ("Keep all the tools in order!", CHEERING),
        ("Sort the items, and put each one in the right box.", PLAIN),
    ),
}


@recipe(each=PRAISE)
def praise(name):
    yield voice(f"Sounds/Voice/{name}.mp3", 1.5, CHEERER, (PRAISE[name], CHEERING))


@recipe(each=STORIES)
def story(name):
    seconds, *phrases = STORIES[name]
    yield voice(f"Levels/VoiceOver/{name}.mp3", seconds, CHILD, *phrases)


@recipe(each=RULES)
def rules(name):
    yield voice(f"Levels/VoiceOver/{name}.mp3", 7, DENTIST, *RULES[name])


@recipe
def prompts():
    yield voice("Sounds/Voice/tryanothertool.mp3", 2, DENTIST, ("Try another tool!", PLAIN))
    yield voice("Levels/VoiceOver/app_name.mp3", 2, CHEERER, ("Vexal Dental!", CHEERING))
    yield voice("Levels/VoiceOver/ready.mp3", 1, CHEERER, ("Ready?", ASKING))
    yield voice("Levels/VoiceOver/go.mp3", 1, CHEERER, ("Go!", CHEERING))
