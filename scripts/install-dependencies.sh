#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; quick and quiet when they are present.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache pkg-config
    juce-modules-source
    libfreetype-dev libx11-dev libxext-dev libxinerama-dev libxrandr-dev libxcursor-dev libxss-dev
    libasound2-dev libflac-dev libvorbis-dev libogg-dev
    googletest libgtest-dev libbenchmark-dev
    xvfb xauth
)

if [[ "${1:-}" == "--tests" ]]; then
    packages+=(clang libclang-rt-dev libxtst-dev libxcomposite-dev)
fi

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
sudo=()
if (( EUID != 0 )); then
    sudo=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" > /dev/null
