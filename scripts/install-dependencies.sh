#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; quick and quiet when they are present.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config
    juce-modules-source
    libfreetype-dev libx11-dev libxext-dev libxinerama-dev libxrandr-dev libxcursor-dev libxss-dev
    libasound2-dev libflac-dev libvorbis-dev libogg-dev
)

for option in "$@"; do
    case "$option" in
        # The tests, the benchmark, the virtual display and the sanitizer builds.
        --tests)
            packages+=(
                googletest libgtest-dev libbenchmark-dev
                xvfb xauth libxtst-dev libxcomposite-dev
                clang libclang-rt-dev
            )
            ;;
        # The Windows cross-build: the compiler, zlib, and dpkg-source for the image libraries'
        # source packages.
        --windows)
            packages+=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev)
            ;;
        # Its tests run under Wine on the virtual display; GoogleTest builds from its sources.
        --windows-tests)
            packages+=(wine wine64 xvfb xauth googletest)
            ;;
        *)
            echo "usage: $0 [--tests] [--windows] [--windows-tests]" >&2
            exit 2
            ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if (( ${#missing[@]} == 0 )); then
    exit 0
fi

echo "Installing ${missing[*]}"
# env carries the setting past sudo, which would otherwise reset the environment.
as_root=(env DEBIAN_FRONTEND=noninteractive)
if (( EUID != 0 )); then
    as_root=(sudo "${as_root[@]}")
fi

"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" > /dev/null
