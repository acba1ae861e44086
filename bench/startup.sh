#!/bin/sh
# Runs the start-up benchmark on a private Xvfb screen: kestrow and a bare Qt window painting a
# board, side by side in one run, then kestrow with a record of 300 moves open.
#   bench/startup.sh [BUILD-FOLDER]   (default build/release)
set -eu
build=${1:-build/release}
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/bench/startup_bench" --benchmark_counters_tabular=true
