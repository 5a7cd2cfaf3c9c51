#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang and runs each for the
# given number of seconds (default 60), starting from the seed corpus in the
# repository. New inputs go to build-fuzz/corpus/<target>, never into the
# repository; a failing input is left as build-fuzz/crash-* and the script
# fails. Turn such an input into a case of the ordinary tests.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz.sh: clang++ is missing (Debian: clang, libclang-rt-14-dev)" >&2
    exit 1
fi

launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CXX=clang++ cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j2

status=0
for seeds in tests/fuzz/corpus/*/; do
    target="$(basename "$seeds")"
    work="build-fuzz/corpus/$target"
    mkdir -p "$work"
    echo "== $target: ${seconds}s"
    if ! (cd build-fuzz && "./$target" -max_total_time="$seconds" -max_len=4096 \
            -print_final_stats=0 -artifact_prefix="$PWD/crash-$target-" \
            "corpus/$target" "../$seeds" 2>"$target.log"); then
        echo "fuzz.sh: $target failed; see build-fuzz/$target.log" >&2
        tail -n 30 "build-fuzz/$target.log" >&2
        status=1
    else
        grep -E "^(#[0-9]+ +DONE|Done)" "build-fuzz/$target.log" || tail -n 1 "build-fuzz/$target.log"
    fi
done
exit $status
