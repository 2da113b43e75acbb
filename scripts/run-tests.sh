#!/usr/bin/env bash
# Builds everything with the tests and runs them through ctest; tests that need a display
# run under a virtual X server. Then the Windows module and its hosted tests under Wine, and
# the sanitizer builds.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/tests"
jobs="$(nproc)"

# Lets ccache share results between checkouts in different folders.
export CCACHE_BASEDIR="$root"

"$root/scripts/install-dependencies.sh" --tests

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVO_BUILD_TESTS=ON > /dev/null
cmake --build "$build" --parallel "$jobs"

cd "$build"
ctest --output-on-failure --parallel "$jobs" --label-exclude display
xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" \
    ctest --output-on-failure --parallel "$jobs" --label-regex display

"$root/scripts/run-windows-tests.sh"

"$root/scripts/run-sanitizer-tests.sh"
