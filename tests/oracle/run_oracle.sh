#!/usr/bin/env bash
# Checks the engine against the oracle with the oracle's pinned node
# packages, which tools/test installs beside the copy of check.mjs in the
# build folder (npm ci from package-lock.json). Without them the check is
# skipped (status 77), never fetched from here.
#   run_oracle.sh <oracle folder in the build> <tavrin-calc> [check.mjs options...]
set -euo pipefail

dir="$1"
shift

command -v node >/dev/null 2>&1 || { echo "node not found: install the Debian package nodejs" >&2; exit 1; }

if ! cmp -s "$dir/package-lock.json" "$dir/node_modules/.installed-package-lock.json" 2>/dev/null; then
    echo "skipped: the oracle's node packages are not installed (or are stale) in $dir;" \
         "tools/test installs them, or run: (cd $dir && npm ci) && cp $dir/package-lock.json $dir/node_modules/.installed-package-lock.json"
    exit 77
fi

exec node "$dir/check.mjs" "$@"
