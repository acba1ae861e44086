#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and starts Kestrow.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ -x build/release/src/app/kestrow ]; then
    # Choosing the player "Game" starts Game1 from PATH.
    PATH="$PWD/build/release/tools/kestrow-gtp:$PATH" exec build/release/src/app/kestrow "$@"
fi
exec build/release/tools/kestrow-tool "$@"
