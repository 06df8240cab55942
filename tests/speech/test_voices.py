"""Whether a listener can make out the baked voice lines: a speech recogniser stands in for one."""

import os
import re
import subprocess
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from art.sound.voices import LINES

RESOURCES = Path(os.environ.get("VEXAL_RESOURCES", "build/Resources"))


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


def hear(path):
    """What the recogniser makes of a file, heard as on a phone: 16 kHz mono."""
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, "line.wav")
        subprocess.run(
            ["ffmpeg", "-v", "error", "-i", path, "-ar", "16000", "-ac", "1", wave], check=True
        )
        result = subprocess.run(
            ["pocketsphinx_continuous", "-infile", wave, "-logfn", "/dev/null"],
            capture_output=True,
            text=True,
            check=True,
        )
    return result.stdout


class VoicesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scores = {}
        lines = [(group, line) for group, lines in LINES.items() for line in lines]
        with ThreadPoolExecutor(4) as pool:
            heard = pool.map(lambda pair: words(hear(RESOURCES / pair[1].path)), lines)
        for (group, line), said in zip(lines, heard):
            reference = words(line.text)
            cls.scores[line.path] = (group, understood(reference, said), len(reference))
            print(f"{line.path}: {' '.join(said)!r}")

    def share(self, paths):
        right = sum(self.scores[path][1] for path in paths)
        return right / sum(self.scores[path][2] for path in paths)

    def test_most_words_are_understood(self):
        for group in LINES:
            paths = [path for path, score in self.scores.items() if score[0] == group]
            print(f"{group}: {self.share(paths):.0%} of the words understood")
        print(f"all lines: {self.share(self.scores):.0%} of the words understood")
        self.assertGreaterEqual(self.share(self.scores), 0.7)

    def test_every_story_is_half_understood(self):
        for line in LINES["story"]:
            with self.subTest(line.path):
                self.assertGreaterEqual(self.share([line.path]), 0.5)


if __name__ == "__main__":
    unittest.main()
