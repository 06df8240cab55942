"""A small notation for tunes and jingles, played by FluidSynth's General MIDI instruments.

A line of notes reads "C5 E5:.5 r:.5 C5+G5:2 | ...": a note, a rest or notes sounding together,
then its length in beats (1 when left out), with "|" between bars of four beats. Chords read
"C | Dm G7 | ...", sharing their bar evenly. An accompaniment is one bar of the same notation in
which digits stand for the notes of the current chord: 1 its root, 2 its third, 3 its fifth, 4 its
seventh or octave.
"""

import io
import re
from dataclasses import dataclass
from enum import IntEnum

import mido
import numpy as np

from art.baker import BakeError
from art.sound.programs import output_of
from art.sound.synth import RATE, fade, midi_key, samples, unit

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
BAR = 4
TICKS = 480
TAIL_SECONDS = 3
DRUM_CHANNEL = 9
VOLUME, PAN, REVERB = 7, 10, 91
CHORD_STEPS = {"": (0, 4, 7, 12), "m": (0, 3, 7, 12), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10)}
DRUM_KEYS = {
    "kick": 36,
    "rim": 37,
    "hat": 42,
    "tambourine": 54,
    "bongo": 60,
    "conga": 63,
    "shaker": 70,
    "block": 76,
    "lowblock": 77,
    "triangle": 81,
}


class Program(IntEnum):
    ELECTRIC_PIANO = 4
    CELESTA = 8
    GLOCKENSPIEL = 9
    VIBRAPHONE = 11
    MARIMBA = 12
    XYLOPHONE = 13
    NYLON_GUITAR = 24
    UPRIGHT_BASS = 32
    FINGER_BASS = 33
    PIZZICATO = 45
    HARP = 46
    STRINGS = 49
    TRUMPET = 56
    HORN = 60
    BASSOON = 70
    CLARINET = 71
    FLUTE = 73
    OCARINA = 79
    STEEL_DRUM = 114


@dataclass(frozen=True)
class Player:
    """`pan` runs from -1 (left) to 1, and `hold` is the share of its length that a note sounds."""

    program: int
    volume: int = 100
    pan: float = 0
    hold: float = 0.92


@dataclass(frozen=True)
class Section:
    chords: str
    melody: str


def steps(bar):
    """The (beat, length, names) of each step of a bar, rests included."""
    beat = 0
    for word in bar.split():
        names, _, length = word.partition(":")
        length = float(length or 1)
        yield beat, length, [] if names == "r" else names.split("+")
        beat += length


def full_bar(bar):
    result = list(steps(bar))
    if sum(length for _, length, _ in result) != BAR:
        raise BakeError(f'"{bar.strip()}" does not fill a bar')
    return result


def chord_keys(chord, lowest):
    """The four keys of a chord, with its root in the octave from the note `lowest` up."""
    root, kind = re.fullmatch(r"([A-G][#b]?)(.*)", chord).groups()
    key = midi_key(lowest) + (midi_key(root + "4") - midi_key(lowest)) % 12
    return [key + step for step in CHORD_STEPS[kind]]


class Score:
    """Sections are written one after another: `begin` one, then add what each player does in it.

    `swing` is the share of a beat by which the off-beats come late.
    """

    def __init__(self, tempo, swing=0):
        self.tempo = tempo
        self.swing = swing
        self.channels = {}
        self.events = []
        self.start = 0
        self.bars = []

    def begin(self, section):
        self.start += BAR * len(self.bars)
        self.bars = [bar.split() for bar in section.chords.split("|")]

    def melody(self, player, line, octave=0):
        for number, (bar, _) in enumerate(zip(line.split("|"), self.bars, strict=True)):
            for beat, length, names in full_bar(bar):
                keys = [midi_key(name) + 12 * octave for name in names]
                self._play(player, number * BAR + beat, length, keys)

    def accompany(self, player, pattern, lowest):
        for number, chords in enumerate(self.bars):
            for beat, length, names in full_bar(pattern):
                keys = chord_keys(chords[int(beat * len(chords) / BAR)], lowest)
                self._play(player, number * BAR + beat, length, [keys[int(n) - 1] for n in names])

    def drums(self, player, pattern, fill=None):
        """`fill` takes the pattern's place in the section's last bar."""
        bars = [pattern] * (len(self.bars) - 1) + [fill or pattern]
        self.channels[player] = DRUM_CHANNEL
        for number, bar in enumerate(bars):
            for beat, length, names in full_bar(bar):
                self._play(player, number * BAR + beat, length, [DRUM_KEYS[n] for n in names])

    def phrase(self, player, notes):
        """Notes that keep to no bars."""
        for beat, length, names in steps(notes):
            self._play(player, beat, length, [midi_key(name) for name in names])

    def render(self):
        """Stereo samples, up to the end of the last echo."""
        command = f"fluidsynth -niq -C0 -g 0.4 -r {RATE} -O float -T raw -E little".split()
        # An empty command file keeps the user's own FluidSynth settings out.
        command += ["-f", "/dev/null", "-F", "{out}", SOUND_FONT, "{in}"]
        return np.frombuffer(output_of(command, self._midi()), "<f4").reshape(-1, 2).astype(float)

    def loop(self):
        """Exactly the written bars, with what rings on after them laid over the beginning."""
        length = samples((self.start + BAR * len(self.bars)) * 60 / self.tempo)
        played = self.render()
        rounds = np.pad(played, ((0, -len(played) % length), (0, 0)))
        return rounds.reshape(-1, length, 2).sum(axis=0)

    def _play(self, player, beat, length, keys):
        if player not in self.channels:
            free = set(range(16)) - {DRUM_CHANNEL, *self.channels.values()}
            self.channels[player] = min(free)
        accent = 12 if beat % BAR == 0 else 6 if beat % 1 == 0 else 0
        on, off = self._tick(beat), self._tick(beat + length)
        for key in keys:
            note = {"channel": self.channels[player], "note": key}
            self.events.append((on, mido.Message("note_on", velocity=76 + accent, **note)))
            release = on + round((off - on) * player.hold)
            self.events.append((release, mido.Message("note_off", **note)))

    def _tick(self, beat):
        late = self.swing if beat % 1 == 0.5 else 0
        return round((self.start + beat + late) * TICKS)

    def _midi(self):
        track = mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(self.tempo))])
        for player, channel in self.channels.items():
            track.append(mido.Message("program_change", channel=channel, program=player.program))
            controls = {VOLUME: player.volume, PAN: round(64 + 63 * player.pan), REVERB: 50}
            for control, value in controls.items():
                setting = {"channel": channel, "control": control, "value": value}
                track.append(mido.Message("control_change", **setting))
        now = 0
        for tick, message in sorted(self.events, key=lambda event: event[0]):
            track.append(message.copy(time=tick - now))
            now = tick
        tail = round(TAIL_SECONDS * self.tempo / 60 * TICKS)
        track.append(mido.MetaMessage("end_of_track", time=tail))
        file = io.BytesIO()
        mido.MidiFile(tracks=[track], ticks_per_beat=TICKS).save(file=file)
        return file.getvalue()


def drummer(volume):
    return Player(program=0, volume=volume)


def jingle(tempo, seconds, *parts):
    """Pairs of a player and its notes, in mono and faded out by `seconds`."""
    score = Score(tempo)
    for player, notes in parts:
        score.phrase(player, notes)
    return fade(unit(score.render().mean(axis=1)[: samples(seconds)]), 0.002, seconds / 3)
