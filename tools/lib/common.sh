# Steps shared by the project's commands (tools/run, tools/test, tools/screenshot).
# Source it from bash after `set -euo pipefail`; it defines functions only,
# plus TAVRIN_ROOT, the top of the source tree.

TAVRIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export TAVRIN_ROOT

tavrin_log() {
    printf '\n==> %s\n' "$*"
}

tavrin_die() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# Runs a command as root: directly when we are root, through sudo otherwise.
tavrin_as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        tavrin_die "installing packages needs root, and sudo is not available: run as root"
    fi
}

# Prints the package names of a list file: one a line, "#" starts a comment.
tavrin_package_names() {
    sed -e 's/#.*//' -e 's/[[:space:]]//g' "$1" | grep -v '^$' || true
}

# Installs the Debian packages of a list file that are not installed yet.
# The package index is refreshed only when something is missing, so a
# machine that has everything is never touched. Nothing may prompt: the
# commands also run unattended, without a terminal.
tavrin_install_packages() {
    local list="$1" name
    local -a missing=()
    while IFS= read -r name; do
        if ! dpkg-query -W -f='${db:Status-Status}\n' "$name" 2>/dev/null | grep -qx 'installed'; then
            missing+=("$name")
        fi
    done < <(tavrin_package_names "$list")
    if [[ ${#missing[@]} -eq 0 ]]; then
        tavrin_log "All packages of $(basename "$list") are installed"
        return 0
    fi
    tavrin_log "Installing missing packages: ${missing[*]}"
    command -v apt-get >/dev/null 2>&1 ||
        tavrin_die "apt-get not found: install these packages by hand: ${missing[*]}"
    tavrin_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    tavrin_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
        -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold \
        "${missing[@]}" </dev/null
}

# Configures (Ninja) and builds the tree into a build folder.
#   tavrin_build <build dir> <build type> [extra cmake arguments...]
tavrin_build() {
    local dir="$1" type="$2"
    shift 2
    tavrin_log "Configuring $type build in ${dir#"$TAVRIN_ROOT"/}"
    cmake -S "$TAVRIN_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
    tavrin_log "Building"
    cmake --build "$dir" --parallel "$(nproc 2>/dev/null || echo 2)"
}

# Installs the oracle's pinned node packages (npm ci from its
# package-lock.json) into the oracle folder of a configured build, unless
# the same lock file is installed there already. The oracle test only
# uses them.
#   tavrin_install_oracle_packages <build dir>
tavrin_install_oracle_packages() {
    local dir="$1/tests/oracle"
    [[ -f $dir/package-lock.json ]] || tavrin_die "$dir holds no package-lock.json: configure the build first"
    if cmp -s "$dir/package-lock.json" "$dir/node_modules/.installed-package-lock.json" 2>/dev/null; then
        return 0
    fi
    if ! command -v npm >/dev/null 2>&1; then
        # Debian ships npm apart from nodejs; a nodejs from elsewhere may
        # bundle it, and then the Debian package must not be installed.
        tavrin_install_packages <(echo npm)
    fi
    tavrin_log "Installing the oracle's node packages (npm ci) in ${dir#"$TAVRIN_ROOT"/}"
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$dir/package-lock.json" "$dir/node_modules/.installed-package-lock.json"
}
