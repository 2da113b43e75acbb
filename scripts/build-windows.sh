#!/usr/bin/env bash
# Cross-builds the Windows x64 VST3 module in Release with Debian's MinGW-w64 and leaves the
# bundle at BUILD_FOLDER/VaskebrinKelvo2_artefacts/Release/VST3/VaskebrinKelvo2.vst3.
# With --tests it also builds the hosted tests, which scripts/run-windows-tests.sh runs.
#
#   scripts/build-windows.sh [--tests] [BUILD_FOLDER]     (default: build-windows)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tests=OFF
if [[ "${1:-}" == "--tests" ]]; then
    tests=ON
    shift
fi
build="$(realpath -m "${1:-$root/build-windows}")"
jobs="$(nproc)"
toolchain="$root/cmake/WindowsCrossToolchain.cmake"

# Debian's framework leaves libpng and libjpeg to the system, and Debian has no MinGW build of
# them: they are cross-built from Debian's own source packages and kept here between runs.
libraries="$build/libraries"
apt_state="$build/apt"

export CCACHE_BASEDIR="$root"

install_options=(--windows)
if [[ "$tests" == ON ]]; then
    install_options+=(--windows-tests)
fi
"$root/scripts/install-dependencies.sh" "${install_options[@]}"

# apt with a private state: the machine's own archives, as source entries, and lists and
# downloads of its own, so nothing of the system's apt set-up changes.
private_apt() {
    local options=(
        -o "Dir::Etc::SourceList=$apt_state/sources.list"
        -o "Dir::Etc::SourceParts=$apt_state/sources.list.d"
        -o "Dir::State::Lists=$apt_state/lists"
        -o "Dir::Cache=$apt_state/cache"
        -o "APT::Sandbox::User=$(id -un)"
    )
    apt-get "${options[@]}" "$@"
}

write_source_entries() {
    rm -rf "$apt_state"
    mkdir -p "$apt_state/sources.list.d" "$apt_state/lists/partial" "$apt_state/cache/archives/partial"

    local list
    : > "$apt_state/sources.list"
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        if [[ -f "$list" ]]; then
            sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$list" >> "$apt_state/sources.list"
        fi
    done
    for list in /etc/apt/sources.list.d/*.sources; do
        if [[ -f "$list" ]]; then
            sed 's/^Types:.*/Types: deb-src/' "$list" > "$apt_state/sources.list.d/$(basename "$list")"
        fi
    done
}

# Configures, builds and installs one library's CMake project into the libraries folder.
build_library() {
    local source="$1"
    shift
    cmake -S "$source" -B "$source/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$libraries" -Wno-dev "$@" > /dev/null
    cmake --build "$source/build" --parallel "$jobs" > /dev/null
    cmake --install "$source/build" > /dev/null
}

build_image_libraries() {
    local sources="$build/sources"
    rm -rf "$sources" "$libraries"
    mkdir -p "$sources"

    write_source_entries
    private_apt update -qq
    (cd "$sources" && private_apt source -qq libpng1.6 libjpeg-turbo > /dev/null)

    build_library "$(echo "$sources"/libpng1.6-*/)" \
        -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
    local jpeg
    jpeg="$(echo "$sources"/libjpeg-turbo-*/)"
    build_library "$jpeg" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF

    # The framework reads jpeglib.h with its internal declarations, as Debian's own package
    # installs them, and inside a namespace of its own after windows.h, where the Windows
    # jconfig.h would leave that namespace without its boolean type.
    cp "$jpeg/jpegint.h" "$libraries/include/"
    sed -i 's|^#ifndef __RPCNDR_H__.*|#if 1|' "$libraries/include/jconfig.h"

    rm -rf "$sources" "$apt_state"
}

if [[ ! -f "$libraries/lib/libpng16.a" || ! -f "$libraries/lib/libjpeg.a" ]]; then
    echo "Cross-building libpng and libjpeg from Debian's source packages"
    build_image_libraries
fi

juce_config="$(dirname "$(dpkg-query -L juce-modules-source | grep '/JUCEConfig.cmake$' | head -n 1)")"

# The toolchain's find root hides the build machine's packages, the framework's among them.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DKELVO_WINDOWS_LIBRARIES="$libraries" -DJUCE_DIR="$juce_config" -DKELVO_BUILD_TESTS="$tests" > /dev/null

targets=(--target VaskebrinKelvo2_VST3)
if [[ "$tests" == ON ]]; then
    targets=()
fi
cmake --build "$build" --parallel "$jobs" "${targets[@]}"

echo "Built $build/VaskebrinKelvo2_artefacts/Release/VST3/VaskebrinKelvo2.vst3"
