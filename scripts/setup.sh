#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
# Sourced by run.sh and test.sh; EXTRA_PACKAGES adds more names.
set -euo pipefail

ZUMPO_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev libqt6sql6-sqlite libxcb1-dev
    fonts-liberation2 fonts-dejavu-core
)
# What the tests use besides the build: validators, packaging, a virtual X server, and for
# the learner from outside the process and for listening with a screen reader: a window
# manager, real X keys, Python's X library, Orca, the AT-SPI bus and a session bus; for the
# window tests on Wayland: two nested Wayland desktops (weston, and mutter as GNOME runs it)
# and Qt's Wayland platform; for the start-up benchmark, built with the tests: callgrind and
# its client requests; setpriv, which runs the read-only record test as an unprivileged user;
# and hunspell with its Hungarian dictionary, which checks the spelling of the drill's extra
# noun forms.
ZUMPO_TEST_PACKAGES=(
    desktop-file-utils appstream dpkg-dev file xvfb xauth x11-utils
    openbox xdotool python3 python3-xlib
    orca at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0
    weston mutter qt6-wayland
    valgrind util-linux
    hunspell hunspell-hu
)

fail() {
    echo "error: $*" >&2
    exit 1
}

install_missing_packages() {
    local wanted=("${ZUMPO_PACKAGES[@]}" "$@") missing=() p
    for p in "${wanted[@]}"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    command -v apt-get >/dev/null 2>&1 || fail "missing packages (${missing[*]}) and no apt-get to install them"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 || fail "missing packages (${missing[*]}); run as root or install sudo"
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq || fail "apt-get update failed"
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" \
        || fail "could not install: ${missing[*]}"
}
