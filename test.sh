#!/usr/bin/env bash
# Builds everything with warnings as errors and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing_packages
cmake --preset test >/dev/null || fail "configure failed (cmake --preset test)"
cmake --build --preset test -j "$(nproc)" || fail "build failed"
status=0
ctest --preset test -j "$(nproc)" || status=$?
[ "$status" -eq 0 ] || echo "error: tests failed (ctest exit status $status)" >&2
exit "$status"
