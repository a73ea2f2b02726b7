#!/usr/bin/env bash
# Builds the program in release mode and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing_packages
cmake --preset release >/dev/null || fail "configure failed (cmake --preset release)"
cmake --build --preset release -j "$(nproc)" || fail "build failed"
exec ./build/release/zumpo "$@"
