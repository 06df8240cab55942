import unittest

import numpy as np

from art.baker import BakeError
from art.sound import mastering, synth
from art.sound.programs import decode_mp3
from art.sound.score import Player, Program, Score, Section


def hum(seconds):
    return synth.tone(synth.curve(seconds, 440))


class SoundTest(unittest.TestCase):
    def test_a_line_over_its_limit_fails_the_bake(self):
        mastering.master_voice(hum(0.9), longest=1)
        with self.assertRaisesRegex(BakeError, "must fit in 1 s"):
            mastering.master_voice(hum(1.1), longest=1)

    def test_a_spike_is_held_under_the_ceiling(self):
        spiky = synth.mix(0.02 * hum(0.5), (0.2, synth.swell(hum(0.005))))
        decoded = decode_mp3(mastering.master_effect(spiky))
        self.assertLessEqual(np.abs(decoded).max(), mastering.EFFECT.ceiling)

    def test_a_loop_keeps_its_length_and_rings_on_over_its_beginning(self):
        section = Section(chords="C", melody="r:3 C5")
        score = Score(tempo=240)
        score.begin(section)
        score.melody(Player(Program.VIBRAPHONE, hold=1), section.melody)
        loop = decode_mp3(mastering.master_music(score.loop())).reshape(-1, 2)
        self.assertEqual(len(loop), synth.RATE)
        self.assertGreater(loop[:441].std(), loop[-441:].std() / 2)
