#!/usr/bin/env bash
# Long random play, outside CI: the release game (make build-release) plays TOUCHES touches
# (default 100000) for each seed from FIRST (default 1) on, JOBS (default 4) seeds at a time,
# until TOTAL touches (default 1000000) have been played or MINUTES (default 60) have passed.
# Each seed plays on a fresh data folder. A run that ends with a non-zero status, or that logs
# an error line, is kept under build/monkey-long/seed-<S>.log and listed at the end.
#
#   TOUCHES=100000 TOTAL=1000000 MINUTES=60 tools/monkey-long.sh [--content DIR ...]
#
# CHECKS are the random-play checks each run makes (default: a reload check every 50 touches
# and a check of every S key's save; add --check-sizes to play each seed at four screen sizes):
#   CHECKS="--check-reload 50 --check-saves" tools/monkey-long.sh
# A run whose check finds something ends with status 1 and its "... check:" line is listed.
#
# GAME names another build of the game, e.g. the sanitizer build of make build-test:
#   GAME=build/test/nestwick JOBS=2 TOUCHES=50000 tools/monkey-long.sh
# (a million touches over 20 seeds took about 42 minutes that way on the shared machine).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${GAME:-$root/build/release/nestwick}"
touches="${TOUCHES:-100000}"
total="${TOTAL:-1000000}"
minutes="${MINUTES:-60}"
seed="${FIRST:-1}"
jobs="${JOBS:-4}"
out="$root/build/monkey-long"
content=("$@")
default_checks="--check-reload 50 --check-saves"
read -r -a checks <<< "${CHECKS-$default_checks}"
[ ${#content[@]} -eq 0 ] && content=(--content "$root/content")
[ -x "$game" ] || { echo "no game at $game (make build-release)"; exit 2; }
mkdir -p "$out"
rm -f "$out"/seed-*.log
deadline=$(( $(date +%s) + minutes * 60 ))
played=0
seeds=0
failed=()
while [ $played -lt $total ] && [ "$(date +%s)" -lt $deadline ]; do
  pids=()
  batch=()
  for _ in $(seq 1 "$jobs"); do
    [ $(( played + ${#batch[@]} * touches )) -ge $total ] && break
    log="$out/seed-$seed.log"
    data="$(mktemp -d)"
    ( SDL_AUDIODRIVER=dummy "$game" "${content[@]}" --monkey "$touches" --seed "$seed" "${checks[@]}" --data-dir "$data" >"$log" 2>&1
      echo "exit status $?" >>"$log"; rm -rf "$data" ) &
    pids+=($!)
    batch+=("$seed")
    seed=$((seed + 1))
  done
  [ ${#pids[@]} -eq 0 ] && break
  wait "${pids[@]}"
  for s in "${batch[@]}"; do
    log="$out/seed-$s.log"
    seeds=$((seeds + 1))
    played=$((played + touches))
    if ! grep -q '^exit status 0$' "$log" || grep -qiE 'error|runtime error|AddressSanitizer|Assertion' "$log"; then
      failed+=("$s")
    else
      rm -f "$log"
    fi
  done
  echo "random play: $played touches over $seeds seeds so far"
done
echo "random play: $played touches over $seeds seeds (seeds from ${FIRST:-1}), ${#failed[@]} with findings"
for s in "${failed[@]}"; do
  echo "  seed $s: $(grep -m3 -iE 'check:|error|exit status [1-9]|Assertion' "$out/seed-$s.log" | tr '\n' ' ')"
done
