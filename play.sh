#!/usr/bin/env bash
# Installs what is missing, builds, bakes and starts the game. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

# In a shell of its own, so that a relative --save-dir still counts from the caller's folder.
(
    cd "$root"
    tools/install-packages.sh
    [ -f build/release/build.ninja ] || cmake --preset release
    cmake --build --preset release
) >&2

exec "$root/build/release/vexal" "$@"
