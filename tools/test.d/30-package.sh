#!/usr/bin/env bash
# Builds the Debian package from a Release build, installs it with apt-get,
# checks that its files are where its menu entry says, starts the installed
# program from that entry on a private X desktop, then removes the package
# and checks that its files are gone. The machine is left as it was found,
# also when a step fails.
#
# It changes the system's packages, so it runs only in CI (CI set) or when
# asked for with TAVRIN_TEST_PACKAGE=1; otherwise it skips (status 77).
set -euo pipefail

if [[ -z ${CI:-} && ${TAVRIN_TEST_PACKAGE:-} != 1 ]]; then
    reason="installs and removes a system package: runs in CI or with TAVRIN_TEST_PACKAGE=1"
    echo "skipped: $reason"
    [[ -z ${TAVRIN_STAGE_NOTE:-} ]] || echo "$reason" >"$TAVRIN_STAGE_NOTE"
    exit 77
fi

root="${TAVRIN_ROOT:-$(cd "$(dirname "$0")/../.." && pwd)}"
source "$root/tools/lib/common.sh"
build="$root/build/package"

if dpkg-query -W -f='${db:Status-Status}' tavrin 2>/dev/null | grep -qx installed; then
    tavrin_die "a tavrin package is installed already: remove it first (apt-get remove tavrin); this stage installs and removes its own"
fi

installed=0
cleanup() {
    local status=$?
    if [[ $installed -eq 1 ]]; then
        tavrin_log "Removing the package again"
        tavrin_as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q tavrin </dev/null || status=1
    fi
    exit $status
}
trap cleanup EXIT
trap 'exit 130' INT TERM

tavrin_build "$build" Release -DTAVRIN_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr

tavrin_log "Building the package"
rm -f "$build"/tavrin_*.deb
(cd "$build" && cpack -G DEB)
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
deb="$build/tavrin_${version}_$(dpkg --print-architecture).deb"
[[ -f $deb ]] || tavrin_die "cpack made no $(basename "$deb"): $(ls "$build"/*.deb 2>/dev/null)"

tavrin_log "Checking the package's control data"
dpkg-deb --field "$deb" Package Version Section Maintainer Depends
[[ $(dpkg-deb --field "$deb" Package) == tavrin ]] || tavrin_die "package name"
[[ $(dpkg-deb --field "$deb" Version) == "$version" ]] || tavrin_die "package version"
# dpkg-shlibdeps found the libraries the program links.
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' || tavrin_die "no dependency on Qt Widgets"
dpkg-deb --field "$deb" Depends | grep -q 'libc6' || tavrin_die "no dependency on the C library"

tavrin_log "Installing $(basename "$deb")"
installed=1
tavrin_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" </dev/null

tavrin_log "Checking the installed files"
mapfile -t files < <(dpkg-query -L tavrin | while read -r path; do [[ -f $path ]] && echo "$path"; done)
printf '  %s\n' "${files[@]}"
entry=/usr/share/applications/tavrin.desktop
for path in /usr/bin/tavrin /usr/bin/tavrin-calc "$entry" /usr/share/tavrin/EP_US.htm /usr/share/tavrin/EP_BR.htm \
    /usr/share/icons/hicolor/16x16/apps/tavrin.png /usr/share/icons/hicolor/32x32/apps/tavrin.png \
    /usr/share/metainfo/io.github.tavrin.Tavrin.metainfo.xml /usr/share/doc/tavrin/LICENSE; do
    [[ -f $path ]] || tavrin_die "$path is missing"
done
exec_path="$(sed -n 's/^Exec=//p' "$entry")"
manual_dir="$(sed -n 's/^Path=//p' "$entry")"
[[ -x $exec_path ]] || tavrin_die "the menu entry starts $exec_path, which is not there"
[[ -f $manual_dir/EP_US.htm ]] || tavrin_die "the menu entry starts in $manual_dir, which holds no manual"
desktop-file-validate "$entry"
appstreamcli validate --no-net /usr/share/metainfo/io.github.tavrin.Tavrin.metainfo.xml

tavrin_log "Running the installed command-line program"
[[ $(/usr/bin/tavrin-calc --version) == "tavrin-calc $version" ]] || tavrin_die "tavrin-calc --version"
[[ $(/usr/bin/tavrin-calc solve installment --present-value 10000 --periods 12 --rate 1) == 888.49 ]] ||
    tavrin_die "tavrin-calc solve"

tavrin_log "Starting the installed program from its menu entry"
/usr/bin/python3 "$root/tests/packaging/check_installed_program.py" "$entry"

tavrin_log "Removing the package"
tavrin_as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q tavrin </dev/null
installed=0
for path in "${files[@]}"; do
    [[ ! -e $path ]] || tavrin_die "$path is still there after removal"
done
[[ ! -e /usr/share/tavrin ]] || tavrin_die "/usr/share/tavrin is still there after removal"
tavrin_log "The package installs, runs and removes cleanly"
