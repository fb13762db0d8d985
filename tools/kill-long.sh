#!/usr/bin/env bash
# Kills, outside CI, on the sanitizer build (make build-test):
#  1. the save-loop harness of the test DurableFileKillTest, REPEAT (default 30) times: each
#     time 140 savers killed, half at each step of a durable write in turn, half by SIGKILL at
#     a random moment; after every kill the file must read as a whole generation between the
#     last one done and the one being handed over, and nothing may be set aside as damaged;
#  2. the game itself, GAME_KILLS (default 200) times on one data folder: random play killed
#     a random 0.3 to 4 s after it catches its quit signals, by SIGKILL, SIGTERM, SIGHUP or
#     SIGINT in turn. A quit signal must end the game with status 0 and its save; after every
#     kill each save file (or, when a kill fell between the two renames of a write, its
#     complete ".new") must parse as JSON, and the next launch must find nothing damaged.
#
#   REPEAT=30 GAME_KILLS=200 tools/kill-long.sh
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$root/build/test}"
repeat="${REPEAT:-30}"
kills="${GAME_KILLS:-200}"
out="$root/build/kill-long"
mkdir -p "$out"

"$build/tests/test_zarlo" --gtest_filter='DurableFileKillTest.*' --gtest_repeat="$repeat" >"$out/harness.log" 2>&1
status=$?
passed=$(grep -c '^\[       OK \] DurableFileKillTest' "$out/harness.log")
echo "save-loop harness: $repeat runs of 140 kills ($((repeat * 140)) kills, $((repeat * 70)) at a write step), $passed runs passed, status $status"

data="$out/game-data"
rm -rf "$data"
mkdir -p "$data"
signals=(KILL TERM HUP INT)
bad=0
quit_saved=0
for i in $(seq 1 "$kills"); do
  sig="${signals[$(( (i - 1) % 4 ))]}"
  log="$out/game-$i.log"
  SDL_AUDIODRIVER=dummy "$build/nestwick" --content "$root/content" --monkey 100000000 --seed "$i" --data-dir "$data" >"$log" 2>&1 &
  pid=$!
  # Wait until the game catches its quit signals (SIGHUP is caught by nothing else it loads), so
  # a signal tests the game and not what a shell's background job inherits: SIGINT ignored, and
  # the other signals' default of ending the process unsaved.
  for _ in $(seq 1 600); do
    caught=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
    [ -z "$caught" ] && break
    (( (16#$caught & 1) != 0 )) && break
    sleep 0.05
  done
  sleep "$(python3 -c "import random; print(random.Random($i).uniform(0.3, 4))")"
  kill -s "$sig" "$pid" 2>/dev/null
  wait "$pid"
  status=$?
  problem=""
  if [ "$sig" != KILL ]; then
    if [ $status -eq 0 ] && grep -q "ended by signal" "$log"; then quit_saved=$((quit_saved + 1))
    elif [ $status -ne 0 ]; then problem="SIG$sig ended it with status $status"
    fi
  fi
  grep -qE 'runtime error|AddressSanitizer|Assertion' "$log" && problem="$problem sanitizer finding"
  # What the previous kill left, as this launch found it.
  grep -qE 'cannot be read|moved aside|set aside' "$log" && problem="$problem $(grep -m1 -E 'cannot be read|moved aside|set aside' "$log")"
  for f in zrldata.txt nestwick.txt ratedata.txt privacypolicy.txt crosspromo.txt; do
    file="$data/$f"
    [ -f "$file" ] || file="$data/$f.new"
    [ -f "$file" ] || continue
    python3 -c 'import json,sys; json.load(open(sys.argv[1], encoding="utf-8"))' "$file" 2>/dev/null || problem="$problem $(basename "$file") does not parse"
  done
  if [ -n "$problem" ]; then
    bad=$((bad + 1))
    echo "kill $i (SIG$sig): $problem (log $log)"
    cp -r "$data" "$out/game-data-after-$i"
  else
    rm -f "$log"
  fi
done
SDL_AUDIODRIVER=dummy "$build/nestwick" --headless --content "$root/content" --frames 10 --data-dir "$data" >"$out/last.log" 2>&1
damaged=$(grep -cE 'cannot be read|moved aside|set aside' "$out/last.log")
echo "game kills: $kills (SIGKILL, SIGTERM, SIGHUP, SIGINT in turn), $quit_saved quit signals ended with their save, $bad with findings; files set aside at the end: $damaged"
