#!/usr/bin/env bash
# Peak resident memory of the home tour (content/scripts/home_tour.txt: every room of the home
# at 1920x1080, each also shown at 1024x768 and 2340x1080), as a returning player: the data
# folder is the one the studio's first-launch tour leaves (privacy prompt accepted), made
# fresh here. Run from the project root after `make build-release`:
#   bash bench/tour-memory.sh [NESTWICK] [CORE]
# NESTWICK defaults to build/release/nestwick, CORE (the one core it is pinned to) to 3.
# Needs GNU time (/usr/bin/time, which scripts/setup installs) and taskset (util-linux).
set -euo pipefail
game=${1:-build/release/nestwick}
core=${2:-3}
export SDL_AUDIODRIVER=dummy
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cp -R content/scripts/studio_data/. "$data/"
"$game" --headless --seed 20261225 --content content --data-dir "$data" --screenshots "$data/shots-studio" > /dev/null 2>&1
/usr/bin/time -f "%M" -o "$data/peak" taskset -c "$core" "$game" --headless --seed 20261225 --no-ads --lang en \
    --content content --data-dir "$data" --screenshots "$data/shots-home" --script content/scripts/home_tour.txt > /dev/null 2>&1
kib=$(cat "$data/peak")
echo "home tour peak resident memory: $((kib / 1024)) MiB ($kib KiB)"
