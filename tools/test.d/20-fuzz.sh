#!/usr/bin/env bash
# A short fuzzing run of every engine target, 20 seconds each, with address
# and undefined-behaviour checks; tools/fuzz-long is the long run.
set -euo pipefail
root="${TAVRIN_ROOT:-$(cd "$(dirname "$0")/../.." && pwd)}"
# A fixed seed keeps the test command repeatable: it explores the same
# inputs every time, so it passes or fails for the code, not for chance.
# tools/fuzz-long without a seed keeps looking further.
exec "$root/tools/fuzz-long" --seconds "${TAVRIN_FUZZ_SECONDS:-20}" --seed "${TAVRIN_FUZZ_SEED:-20261216}"
