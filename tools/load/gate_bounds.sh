#!/usr/bin/env bash
# Measures the game port's bounds on a release stand-in, twice each, with the load average beside each run:
#   - 600 clients that never sign in, then 400 that do, each sending all but the last byte of the longest frame;
#     the stand-in's memory should end within 64 MiB of where it began;
#   - 20,000 connections that say nothing beside a few honest players, whose heartbeats should be answered within
#     100 ms while the idle ones are accepted, held and cut at their sign-in time.
# Usage: tools/load/gate_bounds.sh [build folder, by default build/release]
set -euo pipefail
bin="${1:-build/release}/bin"
# The idle connections need descriptors on both sides: as many as may be had.
ulimit -n "$(ulimit -Hn)"
for run in 1 2; do
    for signed in "" --partial-signed-in; do
        echo "== partial frames ${signed:-before signing in}, run $run: $(uptime)"
        clients=600
        [[ -n $signed ]] && clients=400
        "$bin/mahjong-load" --start-standin --clients 0 --partial-frames "$clients" $signed
    done
done
for run in 1 2; do
    echo "== 20000 idle connections, run $run: $(uptime)"
    "$bin/mahjong-load" --start-standin --clients 4 --beat 0.25 --seconds 50 --idle-links 20000 --idle-after 3
done
