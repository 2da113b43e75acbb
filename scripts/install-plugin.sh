#!/usr/bin/env bash
# Builds the plug-in in Release and installs the VST3 bundle where hosts look for it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/release"

# Lets ccache share results between checkouts in different folders.
export CCACHE_BASEDIR="$root"

"$root/scripts/install-dependencies.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVO_BUILD_TESTS=OFF > /dev/null
cmake --build "$build" --target VaskebrinKelvo2_VST3

bundle="$build/VaskebrinKelvo2_artefacts/Release/VST3/VaskebrinKelvo2.vst3"
destination="$HOME/.vst3"

mkdir -p "$destination"
rm -rf "$destination/VaskebrinKelvo2.vst3"
cp -R "$bundle" "$destination/"

echo "Installed $destination/VaskebrinKelvo2.vst3"
