#!/usr/bin/env bash
# Remakes the README's pictures: builds the screenshot helper, then plays every window into
# a typical state on a virtual X display with a window manager and saves PNGs.
#
#   docs/screenshots.sh                 the pictures of the README, docs/*.png, at scale 1
#   docs/screenshots.sh 1 1.5 2         a set per scale factor, in build/screenshots/scale-F/
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

# A virtual display, and a light window manager so the windows get their frames and the
# background can be maximised.
SHOT_PACKAGES=(xvfb xauth openbox)
install_missing_packages "${SHOT_PACKAGES[@]}"

cmake --preset test >/dev/null || fail "configure failed (cmake --preset test)"
cmake --build --preset test -j "${ZUMPO_JOBS:-$(nproc)}" --target zumpo_screenshots || fail "build failed"
helper=build/test/docs/zumpo_screenshots

shoot() { # factor output-dir
    local factor=$1 out=$2
    # The screen grows with the factor, so the same desktop holds the windows.
    local width height
    width=$(awk -v f="$factor" 'BEGIN { printf "%d", 1024 * f }')
    height=$(awk -v f="$factor" 'BEGIN { printf "%d", 768 * f }')
    mkdir -p "$out"
    echo "== scale $factor: ${width}x${height} -> $out"
    xvfb-run -a -s "-screen 0 ${width}x${height}x24" bash -c '
        openbox --sm-disable >/dev/null 2>&1 &
        wm=$!
        sleep 1
        status=0
        QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$1" LC_ALL=C.UTF-8 "$2" "$3" || status=$?
        kill "$wm" 2>/dev/null || true
        exit "$status"
    ' shots "$factor" "$helper" "$out" || fail "screenshots at scale $factor failed"
}

if [ $# -eq 0 ]; then
    shoot 1 docs
else
    for factor in "$@"; do
        shoot "$factor" "build/screenshots/scale-$factor"
    done
fi
