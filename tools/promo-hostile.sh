#!/usr/bin/env bash
# The cross promotion against a misbehaving server, outside CI: LAUNCHES (default 40) headless
# launches of the game (default the sanitizer build, build/test/nestwick) on one data folder,
# each FRAMES frames (default 900, 15 s of play) in the menu, whose description comes from
# tools/hostile_promo_server.py on 127.0.0.1 in each of its modes in turn (slow, huge, lying,
# redirect, mixed). A launch must end by itself with status 0, log no sanitizer finding, and
# leave in crosspromo/ only PNG icons of at most 1024 pixels a side and no half-written file.
#
#   LAUNCHES=40 FRAMES=900 tools/promo-hostile.sh
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${GAME:-$root/build/test/nestwick}"
launches="${LAUNCHES:-40}"
frames="${FRAMES:-900}"
port="${PORT:-18765}"
out="$root/build/promo-hostile"
[ -x "$game" ] || { echo "no game at $game (make build-test)"; exit 2; }
mkdir -p "$out"
rm -f "$out"/launch-*.log
data="$(mktemp -d)"
modes=(slow huge lying redirect mixed)
failed=0
for i in $(seq 1 "$launches"); do
  mode="${modes[$(( (i - 1) % ${#modes[@]} ))]}"
  log="$out/launch-$i-$mode.log"
  rm -f "$data"/crosspromo.txt*  # so that every launch downloads, whatever the interval
  python3 "$root/tools/hostile_promo_server.py" "$port" "$mode" 100 300 &
  server=$!
  sleep 0.5
  # A launch that hangs is a finding: it is ended after 10 minutes.
  SDL_AUDIODRIVER=dummy timeout 600 "$game" --headless --content "$root/content" --scene menu --frames "$frames" \
    --data-dir "$data" --promo-url "http://127.0.0.1:$port/promo.json" >"$log" 2>&1
  status=$?
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  problem=""
  [ $status -ne 0 ] && problem="exit status $status"
  grep -qE 'runtime error|AddressSanitizer|LeakSanitizer|Assertion' "$log" && problem="$problem sanitizer finding"
  for f in "$data"/crosspromo/*; do
    [ -e "$f" ] || continue
    case "$f" in *.tmp-*) problem="$problem half-written $(basename "$f")";; esac
    size=$(python3 -c 'import struct,sys; b=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", b[16:24])) if b[:8]==b"\x89PNG\r\n\x1a\n" else print("not-png")' "$f")
    case "$size" in
      not-png) problem="$problem not-a-png $(basename "$f")";;
      *) set -- $size; { [ "$1" -gt 1024 ] || [ "$2" -gt 1024 ]; } && problem="$problem $(basename "$f") is $1x$2";;
    esac
  done
  if [ -n "$problem" ]; then
    failed=$((failed + 1))
    echo "launch $i ($mode): $problem (log $log)"
  else
    echo "launch $i ($mode): fine, $(grep -c 'cross promo' "$log") promotion lines, icons kept: $(ls "$data/crosspromo" 2>/dev/null | wc -l)"
    rm -f "$log"
  fi
done
rm -rf "$data"
echo "promotion against a hostile server: $launches launches, $failed with findings"
