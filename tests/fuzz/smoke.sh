#!/usr/bin/env bash
# The fuzz smoke run, in two steps.
#   smoke.sh build <source dir> <sub-build dir> [cmake generator] [werror ON|OFF]
#     builds the fuzz targets with clang in a sub-build of their own (kept between runs, so
#     later builds only rebuild what changed), with FUZZ_SMOKE_JOBS jobs (default 4), warnings
#     as errors when werror is ON (default OFF). Part of
#     the build (`make build-test` builds the target fuzz_tree); prints a note and succeeds
#     when clang or libFuzzer is missing.
#   smoke.sh run <source dir> <sub-build dir>
#     runs each built target for FUZZ_SMOKE_SECONDS seconds (default 3) from its seed corpus
#     (the test fuzz_smoke). Exit 77 (skipped) when the targets were not built.
set -euo pipefail
mode="$1"
src="$2"
build="$3"
targets=(save_file cjson scene_file script text_table crosspromo home_save)

if [ "$mode" = build ]; then
  generator="${4:-Unix Makefiles}"
  werror="${5:-OFF}"
  jobs="${FUZZ_SMOKE_JOBS:-4}"
  if ! command -v clang++ >/dev/null || ! command -v clang >/dev/null; then
    echo "fuzz tree: clang/clang++ not found; not built (scripts/setup installs them)"
    exit 0
  fi
  mkdir -p "$build"
  # First build only: check that libFuzzer links, then configure. Later builds are incremental
  # (the sub-build re-configures by itself when a CMakeLists.txt changed).
  if [ ! -f "$build/CMakeCache.txt" ]; then
    probe="$build/probe.cpp"
    echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > "$probe"
    if ! clang++ -fsanitize=fuzzer,address "$probe" -o "$build/probe" 2>"$build/probe.log"; then
      echo "fuzz tree: clang++ cannot link libFuzzer here; not built"
      cat "$build/probe.log"
      exit 0
    fi
    cmake -S "$src" -B "$build" -G "$generator" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g" \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DBRISOLEN_FUZZ=ON -DBRISOLEN_SANITIZE=ON -DBRISOLEN_BUILD_BENCH=OFF -DBRISOLEN_BUILD_TESTS=ON \
      -DBRISOLEN_WERROR="$werror" >"$build/configure.log" \
      || { cat "$build/configure.log"; rm -f "$build/CMakeCache.txt"; exit 1; }
  elif ! grep -qx "BRISOLEN_WERROR:BOOL=$werror" "$build/CMakeCache.txt"; then
    # The outer build switched warnings as errors on or off since this tree was configured.
    cmake "$build" -DBRISOLEN_WERROR="$werror" >"$build/configure.log" \
      || { cat "$build/configure.log"; exit 1; }
  fi
  echo "fuzz tree: building ${targets[*]/#/fuzz_} with $jobs jobs"
  cmake --build "$build" --target "${targets[@]/#/fuzz_}" -j "$jobs" >"$build/build.log" 2>&1 \
    || { tail -50 "$build/build.log"; exit 1; }
  exit 0
fi

[ "$mode" = run ] || { echo "usage: smoke.sh build|run <source dir> <sub-build dir> [generator]"; exit 2; }
seconds="${FUZZ_SMOKE_SECONDS:-3}"
for target in "${targets[@]}"; do
  if [ ! -x "$build/tests/fuzz/fuzz_$target" ]; then
    echo "fuzz smoke: fuzz_$target is not built (clang or libFuzzer missing, or the build step was skipped: make build-test); skipped"
    exit 77
  fi
done
status=0
for target in "${targets[@]}"; do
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
