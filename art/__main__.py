"""Bakes the game's resources: `python3 -m art --out build/Resources [module ...]`."""

import argparse
import os
import sys
from pathlib import Path

from art.baker.bake import bake


def main():
    parser = argparse.ArgumentParser(prog="python3 -m art", description="Bakes the resources.")
    parser.add_argument("filters", nargs="*", metavar="module", help="such as ui or clinic.home")
    parser.add_argument("--out", type=Path, default=Path("build/Resources"))
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    errors = bake(Path(__file__).parent, options.out, options.filters, max(options.jobs or 1, 1))
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
