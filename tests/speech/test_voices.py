"""Whether a listener can make out the baked voice lines, and whether they sound like who speaks
them. A speech recogniser stands in for the listener; Festival's own voice, untreated, saying the
same texts in the same run, is what it is held to.

The recogniser learnt its sounds from grown-ups. A child's vocal tract is shorter, so every
formant of a child's vowel lies higher, and the recogniser takes it for another sound. A person
does not: they hear how big the speaker is and hear the same vowel all the same. So the listener
here does as a person does. It measures each speaker's size from the sound of all that speaker
says, against a grown-up saying a fixed passage, and hears that speaker with its filters laid that
much higher. It does the same for every speaker, the untreated voice included, and never looks at
the words it should hear, nor at how many it gets right. The plain recogniser, which takes every
speaker for a grown-up, is heard beside it."""

import functools
import os
import re
import subprocess
import tempfile
import unittest
import wave as wavefile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import numpy as np

import measures
from art.sound.voices import LINES

RESOURCES = Path(os.environ.get("VEXAL_RESOURCES", "build/Resources"))
# The story lines are the children's; every other line is the dentist's.
CHILDREN = "story"

SHARE_OF_ALL = 0.8
SHARE_OF_A_STORY = 0.5
WORDS_LOST = 1
CHILD_PITCH = 260
ABOVE_THE_DENTIST = 60
# A child's vocal tract is shorter than a grown-up's, so a child's formants lie at least 10% higher.
CHILD_FORMANTS = 1.10
DENTIST_SWING = 8
DENTIST_PACE = 2.6
FIT_SLACK = 1.02
SHIFTS = (0, 0.0033, 0.0067)
# The quiet that every signal is heard after, baked and untreated alike. The recogniser misses the
# first word of a sound that starts at once: trimmed to its first sound as the baked lines are, the
# untreated voice's "Keep all the tools" is heard as "a long until then", and after 0.05 s of
# quiet as it is said. The untreated voice comes with a fifth of a second of its own.
LEAD_IN = 0.25
# The grown-up whose size the listener takes as its own.
REFERENCE = (
    "The North Wind and the Sun were disputing which was the stronger, when a traveler came along "
    "wrapped in a warm cloak. They agreed that the one who first succeeded in making the traveler "
    "take his cloak off should be considered stronger than the other. Then the North Wind blew as "
    "hard as he could, but the more he blew the more closely did the traveler fold his cloak around "
    "him; and at last the North Wind gave up the attempt. Then the Sun shined out warmly, and "
    "immediately the traveler took off his cloak. And so the North Wind was obliged to confess that "
    "the Sun was the stronger of the two."
)
# A size is taken in steps: over all of one speaker's lines the measure holds to about 2%, and no
# listener hears a grown-up as another size for that. A single line is too short to tell: one
# word can read anything from 0.8 to 1.35. Nobody is heard as larger than a grown-up, as the
# recogniser learnt from grown-ups of every size, men included.
SIZE_STEP = 0.05
# A grown-up's lines made this much higher, as a shorter speaker would say them, which the listener
# must hear as the same speaker made smaller.
SMALLER = 1.15


def words(text):
    return re.findall(r"[a-z']+", text.lower())


def understood(reference, heard):
    """How many words of the reference the hearer got right, in order."""
    best = [[0] * (len(heard) + 1) for _ in range(len(reference) + 1)]
    for i, said in enumerate(reference, 1):
        for j, word in enumerate(heard, 1):
            match = best[i - 1][j - 1] + (said == word)
            best[i][j] = max(match, best[i - 1][j], best[i][j - 1])
    return best[-1][-1]


def decoded(path):
    """A sound file as a listener on a phone gets it: mono at the measures' rate."""
    command = ["ffmpeg", "-v", "error", "-i", path, "-ac", "1", "-ar", str(measures.RATE)]
    raw = subprocess.run(command + ["-f", "f32le", "-"], capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<f4").astype(float)


def size(reference, signals):
    """How much higher one speaker's formants lie than the reference's, over all the speaker's
    signals, and the size that the listener takes from it: in SIZE_STEPs, and never below a
    grown-up's."""
    found = measures.formant_shift(reference, np.concatenate(signals))
    return found, max(1, round(round(found / SIZE_STEP) * SIZE_STEP, 3))


def resampled(signal, stretch):
    """The signal played `stretch` times as fast: every frequency that much higher."""
    return np.interp(np.arange(0, len(signal) - 1, stretch), np.arange(len(signal)), signal)


def understood_heard(text, signal, stretch=1):
    """How many of the text's words are right, on average over SHIFTS."""
    return np.mean([understood(words(text), heard) for heard in hear(signal, stretch)])


def hear(signal, stretch=1):
    """The words that the recogniser makes of a signal, once for each of SHIFTS: it hears in
    frames of 10 ms, and a word that it makes out at one placing of its frames and not at another
    is only half heard. Its filters lie `stretch` times higher than for a grown-up."""
    return [
        hear_once(np.pad(signal, (round((LEAD_IN + shift) * measures.RATE), 0)), stretch)
        for shift in SHIFTS
    ]


def hear_once(signal, stretch=1):
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, "line.wav")
        sound = np.clip(np.round(signal * 32767), -32768, 32767).astype("<i2").tobytes()
        subprocess.run(
            ["sox", "-t", "s16", "-r", str(measures.RATE), "-c", "1", "-", wave],
            input=sound,
            check=True,
        )
        result = subprocess.run(
            ["pocketsphinx_continuous", "-infile", wave, "-logfn", "/dev/null"]
            + ([] if stretch == 1 else filters(stretch, Path(folder, "feat.params"))),
            capture_output=True,
            text=True,
            check=True,
        )
    return words(result.stdout)


def filters(stretch, path):
    """The recogniser's settings that lay all its filters `stretch` times higher. Its warp alone
    moves only the bend of its scale: the model's own feature settings hold the lowest and highest
    frequency of the filters, and those move with it here. The highest stays under half the rate."""
    settings = []
    for setting in recogniser_features().splitlines():
        name, *value = setting.split() or [""]
        if name in ("-lowerf", "-upperf"):
            moved = min(float(value[0]) * stretch, measures.RATE / 2 - 1)
            setting = f"{name} {moved:.2f}"
        settings.append(setting)
    path.write_text("\n".join(settings) + "\n")
    warp = ["-warp_type", "inverse_linear", "-warp_params", str(stretch)]
    return ["-featparams", str(path)] + warp


@functools.cache
def recogniser_features():
    """The feature settings of the recogniser's model, found where the recogniser says it is."""
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, "silence.wav")
        with wavefile.open(str(wave), "wb") as silence:
            silence.setparams((1, 2, measures.RATE, 0, "NONE", "not compressed"))
            silence.writeframes(bytes(2 * measures.RATE // 10))
        result = subprocess.run(
            ["pocketsphinx_continuous", "-infile", wave],
            capture_output=True,
            text=True,
            check=True,
        )
    model = re.search(r"^-hmm\s+(\S+)", result.stderr, re.MULTILINE).group(1)
    return Path(model, "feat.params").read_text()


def untreated(text):
    """Festival's voice as it comes, with nothing moved."""
    with tempfile.TemporaryDirectory() as folder:
        source, wave = Path(folder, "line.txt"), Path(folder, "line.wav")
        source.write_text(text)
        subprocess.run(
            ["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-o", wave, source],
            capture_output=True,
            check=True,
        )
        return decoded(wave)


@dataclass
class Heard:
    group: str
    path: str
    words: int
    # Words right with the listener that hears each speaker's size, and with the plain one.
    right: float
    right_untreated: float
    right_plain: float
    right_untreated_plain: float
    size: float
    size_untreated: float
    pitch: float
    swing: float
    pace: float
    formants: float
    seconds: float
    fastest: float


def listen(group, line, baked, own, size_baked, size_own):
    """What is heard of a line, baked and untreated, each signal from a speaker of the size given."""
    said = words(line.text)
    seconds = measures.spoken_seconds(baked)
    plain = understood_heard(line.text, baked), understood_heard(line.text, own)
    return Heard(
        group,
        line.path,
        len(said),
        # The plain listener is the one for a speaker of a grown-up's size.
        plain[0] if size_baked == 1 else understood_heard(line.text, baked, size_baked),
        plain[1] if size_own == 1 else understood_heard(line.text, own, size_own),
        *plain,
        size_baked,
        size_own,
        measures.median_pitch(baked),
        measures.swing(baked),
        len(said) / seconds,
        measures.formant_shift(own, baked),
        seconds,
        # A line that cannot fit at the dentist's pace may go as fast as filling its time asks.
        max(DENTIST_PACE, FIT_SLACK * len(said) / (line.longest - line.lead)),
    )


class VoicesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        lines = [(group, line) for group, lines in LINES.items() for line in lines]
        children = [group == CHILDREN for group, _ in lines]

        def sizes(voice, signals):
            """Each line's speaker's size: the children tell the stories, the dentist says the
            rest, whichever voice says them."""
            size_of = {}
            for child, name in ((True, "children"), (False, "dentist")):
                said = [signal for signal, c in zip(signals, children) if c == child]
                found, size_of[child] = size(cls.reference, said)
                print(
                    f"{voice} {name}: formants {found:.3f} times the reference's, heard at {size_of[child]}"
                )
            return [size_of[child] for child in children]

        with ThreadPoolExecutor(4) as pool:
            cls.reference = untreated(REFERENCE)
            baked = list(pool.map(lambda pair: decoded(RESOURCES / pair[1].path), lines))
            own = list(pool.map(lambda pair: untreated(pair[1].text), lines))
            heard = zip(*zip(*lines), baked, own, sizes("baked", baked), sizes("untreated", own))
            cls.lines = list(pool.map(lambda each: listen(*each), heard))
        cls.untreated_stories = [
            (line, signal) for (group, line), signal in zip(lines, own) if group == CHILDREN
        ]
        cls.children = [line for line in cls.lines if line.group == CHILDREN]
        cls.dentist = [line for line in cls.lines if line.group != CHILDREN]
        frames = [measures.pitches(signal) for signal, child in zip(baked, children) if not child]
        cls.dentist_pitch = float(np.median(np.concatenate(frames)))
        print(
            f"{'line':34} words plain untreated plain  size untreated  pitch swing  pace seconds"
            " formants"
        )
        for line in cls.lines:
            print(
                f"{line.path:34} {line.right:4.1f}/{line.words:<2} {line.right_plain:4.1f}"
                f" {line.right_untreated:9.1f} {line.right_untreated_plain:5.1f}"
                f" {line.size:5.2f} {line.size_untreated:9.2f} {line.pitch:6.0f} {line.swing:5.1f}"
                f" {line.pace:5.2f} {line.seconds:7.2f} {line.formants:8.3f}"
            )
        print(f"the dentist's median pitch: {cls.dentist_pitch:.0f} Hz")
        for name, group in (("all lines", cls.lines), ("stories", cls.children)):
            print(
                f"{name}: {cls.share(group, 'right'):.0%} of the words understood "
                f"({cls.share(group, 'right_plain'):.0%} by the plain listener), against "
                f"{cls.share(group, 'right_untreated'):.0%} from the untreated voice "
                f"({cls.share(group, 'right_untreated_plain'):.0%})"
            )

    @staticmethod
    def share(lines, field):
        return sum(getattr(line, field) for line in lines) / sum(line.words for line in lines)

    def test_the_words_are_understood_about_as_well_as_from_the_untreated_voice(self):
        self.assertGreaterEqual(self.share(self.lines, "right"), SHARE_OF_ALL)
        for line in self.lines:
            with self.subTest(line.path):
                self.assertGreaterEqual(line.right, line.right_untreated - WORDS_LOST)
        for line in self.children:
            with self.subTest(line.path):
                self.assertGreaterEqual(line.right / line.words, SHARE_OF_A_STORY)

    def test_the_listener_takes_a_grown_up_for_one_and_a_smaller_speaker_for_smaller(self):
        for line in self.dentist:
            with self.subTest(line.path):
                self.assertEqual(line.size, 1)
        for line in self.lines:
            with self.subTest(line.path):
                self.assertEqual(line.size_untreated, 1)
        # The untreated voice's stories, every frequency made higher as a smaller speaker's, are
        # heard nearly as well as they are from the untreated voice itself.
        lines, signals = zip(*self.untreated_stories)
        smaller = [resampled(signal, SMALLER) for signal in signals]
        _, found = size(self.reference, smaller)

        def heard(stretch):
            with ThreadPoolExecutor(4) as pool:
                said = zip((line.text for line in lines), smaller)
                return sum(pool.map(lambda pair: understood_heard(*pair, stretch), said))

        plain, fair = heard(1), heard(found)
        own = sum(line.right_untreated for line in self.children)
        print(
            f"the untreated stories {SMALLER} times higher: size {found}, {fair:.1f} words "
            f"right against {plain:.1f} by the plain listener and {own:.1f} unmade"
        )
        self.assertAlmostEqual(found, SMALLER, delta=SIZE_STEP)
        self.assertGreaterEqual(fair, SHARE_OF_ALL * own)

    def test_the_children_speak_well_above_the_dentist_from_a_shorter_tract(self):
        for line in self.children:
            with self.subTest(line.path):
                self.assertGreaterEqual(line.pitch, CHILD_PITCH)
                self.assertGreaterEqual(line.pitch, self.dentist_pitch + ABOVE_THE_DENTIST)
                self.assertGreaterEqual(line.formants, CHILD_FORMANTS)

    def test_the_dentist_swings_wide_and_speaks_slowly(self):
        for line in self.dentist:
            with self.subTest(line.path):
                self.assertGreaterEqual(line.swing, DENTIST_SWING)
                self.assertLessEqual(line.pace, line.fastest)


class MeasuresTest(unittest.TestCase):
    """The meters on signals whose answers are known."""

    def test_pitch_swing_and_formants_of_made_signals(self):
        rate, time = measures.RATE, np.arange(measures.RATE) / measures.RATE
        frequency = 220 * 2 ** (np.linspace(-4, 4, len(time)) / 12)
        glide = np.sin(2 * np.pi * np.cumsum(frequency) / rate) + 0.3 * np.sin(
            4 * np.pi * np.cumsum(frequency) / rate
        )
        self.assertAlmostEqual(measures.median_pitch(glide), 220, delta=3)
        self.assertAlmostEqual(measures.swing(glide), 7.2, delta=0.3)
        self.assertAlmostEqual(measures.spoken_seconds(np.pad(glide, 8000)), 1, delta=0.01)

        def vowel(stretch):
            """A buzz at 150 Hz through resonances at 700, 1200 and 2600 Hz, falling 12 dB an
            octave as a voice's spectrum does, the whole shape `stretch` times higher."""
            buzz = np.zeros(rate)
            buzz[:: rate // 150] = 1
            hertz = np.fft.rfftfreq(rate, 1 / rate) / stretch
            formants = [1 / (1 + ((hertz - f) / 80) ** 2) for f in (700, 1200, 2600)]
            tilt = 1 / (1 + (hertz / 200) ** 2)
            return np.fft.irfft(np.fft.rfft(buzz) * tilt * (0.01 + sum(formants)), rate)

        # The falling spectrum stands higher once stretched, which a meter that only moves the
        # shape sideways takes for a smaller stretch.
        for stretch in (1, 1.1, 1.15, 1.2):
            with self.subTest(stretch=stretch):
                self.assertAlmostEqual(
                    measures.formant_shift(vowel(1), vowel(stretch)), stretch, delta=0.01
                )


if __name__ == "__main__":
    unittest.main()
