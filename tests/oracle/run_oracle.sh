#!/usr/bin/env bash
# Installs the oracle's pinned packages when they are missing or stale
# (npm ci from package-lock.json), then checks the engine against it.
#   run_oracle.sh <oracle_driver> [check.mjs options...]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
driver="$1"
shift

command -v node >/dev/null 2>&1 || { echo "node not found: install the Debian package nodejs" >&2; exit 1; }

# Builds in several folders may run this at once: one installs while the
# others wait, and nobody reads node_modules while it is being replaced.
exec 9>"${TMPDIR:-/tmp}/tavrin-oracle-npm-$(id -u).lock"
flock -w 600 9 || { echo "timed out waiting for another oracle install" >&2; exit 1; }

stamp="$here/node_modules/.installed-package-lock.json"
if ! cmp -s "$here/package-lock.json" "$stamp" 2>/dev/null; then
    if ! command -v npm >/dev/null 2>&1; then
        # Debian ships npm apart from nodejs; a nodejs from elsewhere may
        # bundle it, and then the Debian package must not be installed.
        source "$here/../../tools/lib/common.sh"
        tavrin_install_packages <(echo npm)
    fi
    echo "installing the oracle's packages (npm ci)"
    (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$here/package-lock.json" "$stamp"
fi

flock -s 9
node "$here/check.mjs" "$driver" "$@"
