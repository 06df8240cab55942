"""Bakes small packages of recipes with the real command, and reads what it wrote."""

import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from textwrap import dedent

from PIL import Image

ART = Path(__file__).resolve().parents[2] / "art"
PREAMBLE = """\
from art import kit as k
from art.baker import *
from art.baker import widgets as w
DOT = k.circle(0, 0, 10, k.PINK)
"""


class BakerTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        self.toys = self.root / "art/toys"
        self.toys.mkdir(parents=True)
        for folder in ("baker", "kit"):
            shutil.copytree(ART / folder, self.root / "art" / folder)
        for file in ("__init__.py", "__main__.py"):
            shutil.copy(ART / file, self.root / "art")

    def recipe(self, module, body, imports=""):
        lines = "".join(f"    {line}\n" for line in dedent(body).strip().splitlines())
        (self.toys / f"{module}.py").write_text(
            f"{PREAMBLE}{imports}\n@recipe\ndef make():\n{lines}"
        )

    def bake(self, *filters, status=0):
        command = [sys.executable, "-B", "-m", "art", "-j2", "--out", self.out, *filters]
        result = subprocess.run(command, cwd=self.root, capture_output=True, text=True)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stdout + result.stderr

    def read(self, path):
        return json.loads((self.out / path).read_text())

    def test_redoes_only_what_changed_or_went_missing(self):
        (self.toys / "deep.py").write_text("WORD = 'one'")
        (self.toys / "near.py").write_text("from .deep import WORD")
        self.recipe("a", "yield Bytes('a.txt', near.WORD)", "from art.toys import near")
        self.recipe("b", "yield Bytes('b.txt', 'b')")
        self.bake()
        self.assertEqual(self.bake(), "")
        (self.toys / "deep.py").write_text("WORD = 'two'")
        self.assertEqual(self.bake(), "[1/1] art.toys.a.make\n")
        self.assertEqual((self.out / "a.txt").read_text(), "two")
        (self.out / "b.txt").unlink()
        self.assertEqual(self.bake(), "[1/1] art.toys.b.make\n")

    def test_a_whole_bake_removes_its_own_leftovers_and_nothing_else(self):
        self.recipe("a", "yield Bytes('old.txt', 'a')")
        self.bake()
        (self.out / "foreign.txt").touch()
        self.recipe("a", "yield Bytes('new.txt', 'a')")
        self.bake("toys.a")
        self.assertTrue((self.out / "old.txt").exists())
        self.bake()
        self.assertEqual({path.name for path in self.out.iterdir()}, {"new.txt", "foreign.txt"})

    def test_a_mistake_fails_every_bake_and_names_its_source(self):
        self.recipe("good", "yield Sheet('s.plist', {'dot.png': DOT})")
        rig = "rig = Rig('r.ExportJson'); rig.bone('b', (0, 0), DOT); {}; yield rig"
        mistakes = [
            ("gone.png", "yield Layout('l.ExportJson', ['s.plist'], w.image('i', 'gone.png'))"),
            ("gone.png", "yield Table('t.csv', ['f'], [['gone.png']], frames={'f': 's.plist'})"),
            ("gone.png", "yield Particles('p.plist', 'gone.png', life=1)"),
            ("bone tail", rig.format("rig.movement('m', 1).turn('tail', 5)")),
            ("no display 1", rig.format("rig.movement('m', 1).show('b', 1)")),
            ("own ancestor", rig.format("rig.bone('c', (0, 0), parent='c')")),
            ("made by both", "yield Bytes('s.png', '')"),
            ("outside", "yield Bytes('../escape', '')"),
            ("ZeroDivisionError", "yield 1 / 0"),
        ]
        for message, body in mistakes:
            with self.subTest(body):
                self.recipe("bad", body)
                for _ in range(2):
                    self.assertRegex(
                        self.bake(status=1), rf"(?s)error:(?=.*art.toys.bad).*{message}"
                    )

    def test_frames_are_trimmed_kept_apart_and_the_same_every_time(self):
        self.recipe(
            "a",
            """
            frames = {f"{n}": k.box(0, 0, 9 * n, 90 - 7 * n, 0, f"#{n}{n}0", 0) for n in range(1, 10)}
            frames["tile"] = Picture(k.box(0, 0, 16, 16, 0, "#00f", 0), (0, 0, 16, 16))
            frames["small"] = Picture(k.box(30, 10, 8, 6, 0, "#f00", 0), (0, 0, 100, 50))
            yield Sheet("s.plist", frames)
            """,
        )
        self.bake()
        frames, texture = self.read("s.plist")["frames"], Image.open(self.out / "s.png")
        small = frames["small"]
        self.assertEqual(
            (small["size"], small["offset"], small["rect"][2:]), ([100, 50], [29, 9], [10, 8])
        )
        self.assertEqual(texture.getpixel(tuple(small["rect"][:2])), (255, 0, 0, 0))
        x, y = frames["tile"]["rect"][:2]
        self.assertEqual(
            texture.crop((x - 1, y - 1, x + 17, y + 17)).getcolors(), [(324, (0, 0, 255, 255))]
        )
        for n in range(1, 10):
            x, y, width, height = frames[str(n)]["rect"]
            inside = texture.crop((x + 1, y + 1, x + width - 1, y + height - 1))
            self.assertEqual(inside.getcolors(), [(9 * n * (90 - 7 * n), (17 * n, 17 * n, 0, 255))])
        first = [(self.out / name).read_bytes() for name in ("s.plist", "s.png")]
        self.out = self.root / "again"
        self.bake()
        self.assertEqual([(self.out / name).read_bytes() for name in ("s.plist", "s.png")], first)

    def test_a_rig_drawn_in_place_is_written_relative_to_parents_with_y_up(self):
        self.recipe(
            "a",
            """
            rig = Rig("doll.ExportJson", origin=(100, 300))
            rig.bone("body", (100, 200))
            rig.bone("head", (110, 150), k.box(100, 100, 40, 20, 0, k.PINK, 0), parent="body")
            rig.movement("hop", 2).move("head", [(0, 0), eased((5, -30), "backOut"), (0, 0)])
            yield rig
            """,
        )
        self.bake()
        rig = self.read("doll.ExportJson")
        body, head = rig["bones"]
        self.assertEqual((body["position"], body["display"]), ([0, 100], -1))
        self.assertEqual((head["position"], head["displays"][0]["position"]), ([10, 50], [10, 40]))
        self.assertEqual(
            rig["movements"][0]["tracks"][0]["keys"],
            [
                {"time": 0, "value": [10, 50], "ease": "backOut"},
                {"time": 1, "value": [15, 80], "ease": "sineInOut"},
                {"time": 2, "value": [10, 50]},
            ],
        )

    def test_tables_have_cr_lf_line_ends_and_quote_commas(self):
        self.recipe("a", "yield Table('t.csv', ['id', 'at'], [[1, '3,4']])")
        self.bake()
        self.assertEqual((self.out / "t.csv").read_bytes(), b'id,at\r\n1,"3,4"\r\n')
