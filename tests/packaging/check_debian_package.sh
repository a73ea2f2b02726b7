#!/usr/bin/env bash
# Builds the .deb from the build tree, checks its contents and dependencies, unpacks it and
# starts the unpacked program in a private world (its own X server, bus and HOME) until its
# main menu is on screen.
set -euo pipefail
world=$(dirname "$0")/../support/private_world.py
# xwininfo prints window names in the locale's charset; the menu's title has an accented letter.
export LC_ALL=C.UTF-8
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 \
    || { cat "$tmp/cpack.log"; echo "cpack failed"; exit 1; }
deb=$(ls "$tmp"/out/*.deb)
echo "package: $(basename "$deb")"

depends=$(dpkg-deb --field "$deb" Depends)
echo "depends: $depends"
for need in libqt6widgets6 libqt6svg6 libqt6sql6-sqlite fonts-liberation2 fonts-dejavu-core; do
    grep -q "$need" <<<"$depends" || { echo "missing dependency: $need"; exit 1; }
done

dpkg-deb --contents "$deb" | awk '{print $6}' >"$tmp/contents"
for f in ./usr/bin/zumpo \
    ./usr/share/applications/org.example.zumpo.desktop \
    ./usr/share/metainfo/org.example.zumpo.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.example.zumpo.svg \
    ./usr/share/icons/hicolor/48x48/apps/org.example.zumpo.png; do
    grep -qx "$f" "$tmp/contents" || { echo "missing in package: $f"; exit 1; }
done

dpkg-deb --extract "$deb" "$tmp/root"
export ZUMPO_BIN="$tmp/root/usr/bin/zumpo"
/usr/bin/python3 "$world" -- bash -c '
    "$ZUMPO_BIN" & pid=$!
    for _ in $(seq 100); do
        if xwininfo -root -tree 2>/dev/null | grep -q -- "--- 11. lecke"; then
            echo "main menu on screen"
            kill "$pid"; exit 0
        fi
        sleep 0.1
    done
    kill "$pid" 2>/dev/null; echo "main menu never appeared"; exit 1'
