#!/usr/bin/env bash
# Builds everything with warnings as errors and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing_packages "${ZUMPO_TEST_PACKAGES[@]}"
# ZUMPO_JOBS caps the parallel jobs of the build and of CTest (by default one per core).
jobs=${ZUMPO_JOBS:-$(nproc)}
status=0
# The suite runs twice: a normal build, then one under AddressSanitizer and UBSan.
for preset in test asan; do
    echo "== $preset build"
    cmake --preset "$preset" >/dev/null || fail "configure failed (cmake --preset $preset)"
    cmake --build --preset "$preset" -j "$jobs" || fail "build failed (preset $preset)"
    echo "== $preset tests"
    rc=0
    ctest --preset "$preset" -j "$jobs" || rc=$?
    if [ "$rc" -ne 0 ]; then
        echo "error: $preset tests failed (ctest exit status $rc)" >&2
        status=$rc
    fi
done
exit "$status"
