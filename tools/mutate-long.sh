#!/usr/bin/env bash
# Mutated files played, outside CI: ROUNDS (default 200) rounds, JOBS (default 3) at a time, each
# on a fresh copy of content/ and a fresh data folder holding a played save. Each round mutates,
# from its seed, one shipped scene, one prefab, one text table, the stored cross-promotion
# description and the play-state and home saves (tools/mutate.py), then plays TOUCHES (default
# 3000) random touches on the sanitizer build (build/test/nestwick, with float-cast-overflow).
# A finding is a sanitizer report, an assertion, a crash or a run that had to be ended after 10
# minutes; a designer error logged is not one. Findings keep their folder under
# build/mutate-long/round-<n>/ (the mutated files and the log).
#
#   ROUNDS=200 TOUCHES=3000 tools/mutate-long.sh
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${GAME:-$root/build/test/nestwick}"
rounds="${ROUNDS:-200}"
touches="${TOUCHES:-3000}"
jobs="${JOBS:-3}"
first="${FIRST:-1}"
out="$root/build/mutate-long"
[ -x "$game" ] || { echo "no game at $game (make build-test)"; exit 2; }
mkdir -p "$out"
# A played data folder to mutate the saves of.
seed_data="$out/played-data"
if [ ! -f "$seed_data/zrldata.txt" ]; then
  rm -rf "$seed_data"
  mkdir -p "$seed_data/crosspromo"
  SDL_AUDIODRIVER=dummy "$game" --content "$root/content" --monkey 3000 --seed 1 --data-dir "$seed_data" >/dev/null 2>&1
  printf '%s' '{"banners":[{"img":"https://example.org/a.png","url":"market://details?id=a"}],"popups":[{"img":"https://example.org/b.png","url":"https://example.org/b"}],"m_lastTime":0}' >"$seed_data/crosspromo.txt"
fi
# The n-th file (modulo their count) under a folder, by its path from there.
pick() {
  local files
  files="$(cd "$1" && find . -type f | sort)"
  echo "$files" | sed -n "$(( $2 % $(echo "$files" | wc -l) + 1 ))p"
}
run_round() {
  local n="$1" dir="$out/round-$1"
  rm -rf "$dir"
  mkdir -p "$dir"
  cp -r "$root/content" "$dir/content"
  cp -r "$seed_data" "$dir/data"
  rm -f "$dir/data/.lock"
  local s=$((n * 7919))
  local mutated=(
    "$dir/content/scenes/$(pick "$root/content/scenes" $s)"
    "$dir/content/prefabs/$(pick "$root/content/prefabs" $((s / 3)))"
    "$dir/content/locale/$(pick "$root/content/locale" $((s / 5)))"
    "$dir/data/crosspromo.txt" "$dir/data/zrldata.txt")
  [ -f "$dir/data/nestwick.txt" ] && mutated+=("$dir/data/nestwick.txt")
  local i=0
  for f in "${mutated[@]}"; do
    python3 "$root/tools/mutate.py" "$f" $((s + i)) $((1 + (s + i) % 4))
    i=$((i + 1))
  done
  printf '%s\n' "${mutated[@]#$dir/}" >"$dir/mutated.txt"
  SDL_AUDIODRIVER=dummy timeout 600 "$game" --content "$dir/content" --monkey "$touches" --seed "$n" --data-dir "$dir/data" \
    >"$dir/log.txt" 2>&1
  local status=$?
  echo "exit status $status" >>"$dir/log.txt"
  if [ $status -eq 124 ] || [ $status -ge 128 ] || grep -qE 'runtime error|AddressSanitizer|LeakSanitizer|Assertion|terminate called' "$dir/log.txt"; then
    echo "round $n: FINDING (status $status; $(grep -m1 -E 'runtime error|ERROR: AddressSanitizer|Assertion|terminate' "$dir/log.txt"))"
  else
    echo "round $n: fine (status $status, $(grep -c '\[error\]' "$dir/log.txt") designer/data lines)"
    rm -rf "$dir"
  fi
}
for n in $(seq "$first" $((first + rounds - 1))); do
  run_round "$n" &
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
done
wait
echo "mutation: $rounds rounds from $first, $(ls -d "$out"/round-* 2>/dev/null | wc -l) with findings (kept under $out)"
