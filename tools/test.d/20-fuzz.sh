#!/usr/bin/env bash
# A short fuzzing run of every engine target, 20 seconds each, with address
# and undefined-behaviour checks; tools/fuzz-long is the long run.
set -euo pipefail
root="${TAVRIN_ROOT:-$(cd "$(dirname "$0")/../.." && pwd)}"
exec "$root/tools/fuzz-long" --seconds "${TAVRIN_FUZZ_SECONDS:-20}"
