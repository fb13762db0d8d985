#!/usr/bin/env bash
# Builds the fuzz targets with clang in a sub-build of their own (kept between runs, so later
# runs only rebuild what changed) and runs each for a few seconds from its seed corpus.
# Usage: smoke.sh <source dir> <sub-build dir> [cmake generator]
# Exit 77 (skipped) when clang or libFuzzer is not available.
set -euo pipefail
src="$1"
build="$2"
generator="${3:-Ninja}"
seconds="${FUZZ_SMOKE_SECONDS:-3}"
jobs="${FUZZ_SMOKE_JOBS:-4}"

if ! command -v clang++ >/dev/null || ! command -v clang >/dev/null; then
  echo "fuzz smoke: clang/clang++ not found; skipped (scripts/setup installs them)"
  exit 77
fi
mkdir -p "$build"
# First run only: check that libFuzzer links, then configure. Later runs build incrementally
# (the build re-configures by itself when a CMakeLists.txt changed).
if [ ! -f "$build/CMakeCache.txt" ]; then
probe="$build/probe.cpp"
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$probe"
if ! clang++ -fsanitize=fuzzer,address "$probe" -o "$build/probe" 2>"$build/probe.log"; then
  echo "fuzz smoke: clang++ cannot link libFuzzer here; skipped"
  cat "$build/probe.log"
  exit 77
fi

cmake -S "$src" -B "$build" -G "$generator" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DBRISOLEN_FUZZ=ON -DBRISOLEN_SANITIZE=ON -DBRISOLEN_BUILD_BENCH=OFF -DBRISOLEN_BUILD_TESTS=ON >"$build/configure.log" \
  || { cat "$build/configure.log"; rm -f "$build/CMakeCache.txt"; exit 1; }
fi
cmake --build "$build" --target fuzz_save_file fuzz_cjson -j "$jobs" >"$build/build.log" 2>&1 \
  || { tail -50 "$build/build.log"; exit 1; }

status=0
for target in save_file cjson; do
  work="$build/corpus-$target"
  artifacts="$build/artifacts-$target"
  mkdir -p "$work" "$artifacts"
  echo "fuzz smoke: fuzz_$target for ${seconds}s"
  if ! "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
       -artifact_prefix="$artifacts/" "$work" "$src/tests/fuzz/corpus/$target" 2>"$build/fuzz_$target.log"; then
    tail -40 "$build/fuzz_$target.log"
    echo "fuzz smoke: fuzz_$target failed; the input is in $artifacts"
    status=1
  else
    grep -E '^Done [0-9]+ runs' "$build/fuzz_$target.log" || tail -2 "$build/fuzz_$target.log"
  fi
done
exit $status
