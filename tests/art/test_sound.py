import unittest

import numpy as np

from art.baker import BakeError
from art.sound import intonation, mastering, speech, synth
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

    def test_an_effect_that_cannot_reach_its_loudness_fails_the_bake(self):
        click = np.zeros(synth.samples(0.5))
        click[100] = 1
        with self.assertRaisesRegex(BakeError, "LU from its loudness"):
            mastering.master_effect(click)

    def test_a_raised_voice_keeps_its_formants(self):
        text = "I forgot to brush my teeth, and I ate too many sweets."
        own, raised = speech.festival(text), speech.festival(text, pitch=1.24)
        self.assertAlmostEqual(
            np.median(pitches(raised)) / np.median(pitches(own)), 1.24, delta=0.04
        )
        self.assertAlmostEqual(best_warp(own, raised), 1, delta=0.04)

    def test_a_shorter_vocal_tract_raises_the_formants_and_not_the_pitch_nor_the_timing(self):
        text = "I forgot to brush my teeth, and I ate too many sweets."
        own = speech.festival(text)
        for tract in (0.9, 0.83):
            with self.subTest(tract=tract):
                child = speech.festival(text, tract=tract)
                pitch = np.median(pitches(child)) / np.median(pitches(own))
                self.assertAlmostEqual(pitch, 1, delta=0.04)
                self.assertAlmostEqual(best_warp(own, child), 1 / tract, delta=0.03)
                self.assertAlmostEqual(len(child), len(own), delta=synth.samples(0.01))

    def test_a_melody_leads_the_pitch_and_keeps_the_timing(self):
        spoken = speech.festival("Fantastic, wonderful!", pitch=1.2)
        led = intonation.follow(spoken, ((0, 5), (1, -5)))
        self.assertEqual(len(led), len(spoken))
        found = np.log2(pitches(led)) * 12
        quarter = len(found) // 4
        self.assertGreater(np.median(found[:quarter]) - np.median(found[-quarter:]), 6)


def best_warp(own, other):
    """The stretch of the frequency axis that best lays one envelope over the other."""
    frequency = np.fft.rfftfreq(2048, 1 / synth.RATE)
    formants = (frequency > 300) & (frequency < 4000)
    warps = np.arange(0.85, 1.3, 0.005)
    errors = [
        np.mean(
            (np.interp(frequency, frequency * warp, envelope(own)) - envelope(other))[formants] ** 2
        )
        for warp in warps
    ]
    return warps[np.argmin(errors)]


def voiced_frames(signal, size, hop):
    for start in range(0, len(signal) - size, hop):
        frame = signal[start : start + size] * np.hanning(size)
        if np.sqrt(np.mean(frame**2)) > 0.03:
            yield frame


def pitches(signal):
    """The pitch of each clearly voiced frame, from its autocorrelation."""
    size, found = synth.samples(0.04), []
    shortest, longest = synth.RATE // 600, synth.RATE // 80
    for frame in voiced_frames(signal, size, synth.samples(0.01)):
        correlation = np.correlate(frame, frame, "full")[size - 1 :]
        lag = shortest + np.argmax(correlation[shortest:longest])
        if correlation[lag] > 0.5 * correlation[0]:
            found.append(synth.RATE / lag)
    return found


def envelope(signal, order=40):
    """The average shape of the spectrum, in which the formants are the peaks."""
    shapes = []
    for frame in voiced_frames(signal, 2048, 512):
        cepstrum = np.fft.irfft(np.log(np.abs(np.fft.rfft(frame)) + 1e-9))
        cepstrum[order:-order] = 0
        shapes.append(np.fft.rfft(cepstrum).real)
    return np.mean(shapes, axis=0)
