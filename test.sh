#!/usr/bin/env bash
# Installs what is missing, checks the format, builds with the sanitizers and runs every test.
# Options go to ctest: ./test.sh -R DecayRepair
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/install-packages.sh

find Classes engine host tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run --Werror
black --check --quiet --diff art tests/art tests/speech

[ -f build/asan/build.ninja ] || cmake --preset asan
cmake --build --preset asan
env -u DISPLAY -u WAYLAND_DISPLAY ctest --preset asan --parallel "$(nproc)" "$@"
