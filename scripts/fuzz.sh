#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for the given number of seconds on its seed corpus
# (fuzz/corpus/NAME, and for SGF also the real records of the shared folder when it is there),
# with the dictionary fuzz/dict/NAME.dict when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shared=${KESTROW_SHARED_DIR:-../shared}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
shopt -s nullglob
for target in build/fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    name=${name#fuzz_}
    corpus=$(mktemp -d)
    [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$corpus/"
    if [ "$name" = sgf ] && [ -d "$shared/data" ]; then
        # The sample games and every twentieth real record: varied, and read within seconds.
        cp "$shared"/data/sgf-sample/*.sgf "$corpus/" 2>/dev/null || true
        ls "$shared"/data/sgf-real/*.sgf 2>/dev/null | awk 'NR % 20 == 0' |
            while read -r file; do cp "$file" "$corpus/"; done
    fi
    options=(-max_total_time="$seconds" -max_len=65536 -print_final_stats=0)
    [ -f "fuzz/dict/$name.dict" ] && options+=(-dict="fuzz/dict/$name.dict")
    echo "== fuzz_$name for ${seconds}s"
    "$target" "${options[@]}" "$corpus"
    rm -rf "$corpus"
done
