#!/usr/bin/env bash
# Cross-builds the Windows module with its hosted tests and runs them through ctest under Wine,
# on a virtual display, in a Wine prefix of their own that is removed afterwards.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/windows"

"$root/scripts/build-windows.sh" --tests "$build"

WINEPREFIX="$(mktemp -d)"
export WINEPREFIX
# No prompts to install Wine's .NET and HTML engines, which the tests do not need.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2> /dev/null || true; rm -rf "$WINEPREFIX"' EXIT

# One after another: the tests share the prefix's settings and common files folders. The
# whole run is bounded too, as a Windows process left behind holds ctest's output open.
cd "$build"
timeout --kill-after=10 900 xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" \
    bash -c 'wineboot --init > /dev/null 2>&1 && ctest --output-on-failure'
