#!/usr/bin/env bash
# Long fuzz runs, outside CI: each libFuzzer target for SECONDS (default 600) from its seed
# corpus, JOBS (default 4) at a time. The targets are those of the fuzz smoke run's clang
# sub-build (make build-test builds them into build/test/tests/fuzz/smoke).
#
#   tools/fuzz-long.sh [SECONDS] [target...]
#
# Grown corpora are kept under build/fuzz-long/corpus-<target> (later runs go on from them),
# crashing inputs under build/fuzz-long/artifacts-<target>/. Prints, per target: executions,
# coverage (edges and features at the end) and whether it crashed.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
shift || true
bin="$root/build/test/tests/fuzz/smoke/tests/fuzz"
out="$root/build/fuzz-long"
jobs="${JOBS:-4}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(save_file cjson scene_file script text_table crosspromo home_save)
fi
mkdir -p "$out"
run_one() {
  local t="$1"
  mkdir -p "$out/corpus-$t" "$out/artifacts-$t"
  if [ ! -x "$bin/fuzz_$t" ]; then
    echo "$t: not built (make build-test builds the fuzz tree when clang is there)"
    return
  fi
  "$bin/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/artifacts-$t/" \
    "$out/corpus-$t" "$root/tests/fuzz/corpus/$t" >"$out/$t.log" 2>&1
  local status=$?
  local runs cov ft
  runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$out/$t.log" | grep -oE '[0-9]+$')
  cov=$(grep -oE 'cov: [0-9]+' "$out/$t.log" | tail -1 | grep -oE '[0-9]+')
  ft=$(grep -oE 'ft: [0-9]+' "$out/$t.log" | tail -1 | grep -oE '[0-9]+')
  local verdict="no crash"
  [ $status -ne 0 ] && verdict="FAILED (status $status; inputs in $out/artifacts-$t, log $out/$t.log)"
  echo "$t: ${runs:-?} executions, coverage ${cov:-?} edges / ${ft:-?} features, $verdict"
}
export -f run_one
export out bin seconds root
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
