#!/usr/bin/env bash
# Builds the sanitizer trees and runs them: the fuzzers of the state chunk, of preset files, of
# the settings file and of typed parameter texts (clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) for a bounded time each, side by side, the unit and file tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the threading test under
# ThreadSanitizer. A crash, hang, leak, undefined behaviour or race report fails the run.
# Each tree builds only the targets it runs.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
fuzz_seconds="${KELVO_FUZZ_SECONDS:-60}"
fuzz="$root/build/fuzz"
tsan="$root/build/tsan"
asan="$root/build/asan"

export CCACHE_BASEDIR="$root"

"$root/scripts/install-dependencies.sh" --tests

cmake -S "$root" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DKELVO_BUILD_TESTS=OFF -DKELVO_BUILD_FUZZERS=ON > /dev/null
cmake --build "$fuzz" --parallel "$jobs" --target KelvoStateFuzzer KelvoPresetFuzzer KelvoSettingsFuzzer KelvoTypedTextFuzzer

cmake -S "$root" -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVO_SANITIZER=thread > /dev/null
cmake --build "$tsan" --parallel "$jobs" --target KelvoPresetThreadTests

cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVO_SANITIZER="address,undefined" > /dev/null
cmake --build "$asan" --parallel "$jobs" --target KelvoUnitTests KelvoPresetTests

echo "ThreadSanitizer: state calls against preset loads and automation"
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "$tsan/tests/KelvoPresetThreadTests" --gtest_brief=1

# Some faults, such as a copy that overruns its buffer by a few bytes, show only under a sanitizer.
echo "AddressSanitizer and UndefinedBehaviorSanitizer: unit and file tests"
for name in KelvoUnitTests KelvoPresetTests; do
    (cd "$asan/tests" && env -u DISPLAY UBSAN_OPTIONS="halt_on_error=1 print_stacktrace=1" "./$name" --gtest_brief=1)
done

# Starts a fuzzer in the background with a fresh corpus beside the checked-in seeds; its
# output goes to a log that is shown when it fails.
start_fuzzer() {
    local name="$1" seeds="$2" dictionary="$3"
    shift 3
    local work="$fuzz/runs/$name"
    rm -rf "$work"
    mkdir -p "$work/corpus" "$work/artifacts"
    (cd "$work" && "$@" "$fuzz/tests/fuzz/$name" \
        -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
        -dict="$root/tests/fuzz/$dictionary" -artifact_prefix="$work/artifacts/" \
        corpus "$root/tests/fuzz/seeds/$seeds" > "$work/log" 2>&1)
}

# The report says where the undefined behaviour happened, not only that it did.
export UBSAN_OPTIONS="print_stacktrace=1"

echo "libFuzzer: state chunk, preset files, settings file and typed texts, ${fuzz_seconds} s each"
start_fuzzer KelvoStateFuzzer state xml.dict env -u DISPLAY &
state_fuzzer=$!
# A preset of another product opens a warning window, so that one needs a display.
start_fuzzer KelvoPresetFuzzer preset xml.dict xvfb-run --auto-servernum &
preset_fuzzer=$!
start_fuzzer KelvoSettingsFuzzer settings xml.dict env -u DISPLAY &
settings_fuzzer=$!
start_fuzzer KelvoTypedTextFuzzer typed-text typed-text.dict env -u DISPLAY &
typed_text_fuzzer=$!

failed=0
for run in "KelvoStateFuzzer $state_fuzzer" "KelvoPresetFuzzer $preset_fuzzer" "KelvoSettingsFuzzer $settings_fuzzer" \
    "KelvoTypedTextFuzzer $typed_text_fuzzer"; do
    read -r name pid <<< "$run"
    if wait "$pid"; then
        grep -E "^Done [0-9]+ runs" "$fuzz/runs/$name/log" | sed "s/^/$name: /"
    else
        echo "$name failed; its input is in $fuzz/runs/$name/artifacts" >&2
        tail -n 60 "$fuzz/runs/$name/log" >&2
        failed=1
    fi
done

exit "$failed"
