"""Runs the command-line programs that the sounds are made with."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from art.baker import BakeError
from art.sound.synth import RATE


def output_of(command, source):
    """Runs a command whose "{in}" file holds `source`, and returns its "{out}" file's bytes."""
    with tempfile.TemporaryDirectory() as folder:
        files = {"{in}": Path(folder, "in"), "{out}": Path(folder, "out")}
        files["{in}"].write_bytes(source)
        arguments = [str(files.get(word, word)) for word in command]
        result = subprocess.run(arguments, capture_output=True, text=True)
        if result.returncode != 0 or not files["{out}"].exists():
            raise BakeError(f"{command[0]} failed: {result.stderr}")
        return files["{out}"].read_bytes()


def read_wav(wav):
    """The samples of a WAV file at RATE, the channels interleaved."""
    raw = output_of(f"sox -R -D -t wav {{in}} -t f32 -r {RATE} {{out}}".split(), wav)
    return np.frombuffer(raw, "<f4").astype(float)


def encode_mp3(signal, kilobits):
    """The file's header records the encoder's padding, so a decoder gives the exact length."""
    mode = "m" if signal.ndim == 1 else "j"
    command = f"lame --quiet -r -s 44.1 --resample 44.1 -m {mode} -b {kilobits} {{in}} {{out}}"
    return output_of(command.split(), np.round(signal * 32767).astype("<i2").tobytes())


def decode_mp3(mp3):
    return read_wav(output_of("lame --quiet --mp3input --decode {in} {out}".split(), mp3))
