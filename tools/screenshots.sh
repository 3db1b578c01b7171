#!/usr/bin/env bash
# Saves a picture of every screen and overlay of the app, at phone and at tablet size, with
# the demo member's full sample data and with empty lists:
#   tools/screenshots.sh [OUT [WALK...]]   (default OUT: var/screenshots)
# WALK is phone, phone-empty, tablet or tablet-empty (default: all four); each picture is
# OUT/WALK-NN-name.png, and OUT/WALK-texts.txt lists the texts each one shows.
# It builds the walk and the stand-in server (the release build, as ./run does; set
# QUILLORY_PRESET=dev to use the dev build), starts a server with fresh state for each walk,
# and runs the app in an OpenGL window: on the display given, else on a virtual X screen.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/tools/packages.sh"
out="$(realpath -m "${1:-$root/var/screenshots}")"
walks=("${@:2}")
[ "${#walks[@]}" -gt 0 ] || walks=(phone phone-empty tablet tablet-empty)
preset="${QUILLORY_PRESET:-release}"
build="$root/build/$preset"

quillory_install_packages "$root"
# An OpenGL window needs a display: without one, the walk runs on a virtual X screen.
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x2400x24" "$0" "$@"
fi
quillory_configure "$root" "$preset"
cmake --build "$build" --target quillory-screenshots quillory-demo-server quillory_demo_media

work="$(mktemp -d)"
server_pid=""
cleanup() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The empty set: the sample data without projects, news, messages or achievements.
mkdir -p "$work/empty-data"
cp "$root"/demo/data/*.json "$work/empty-data/"
for list in projects news messages achievements; do
    echo '[]' >"$work/empty-data/$list.json"
done

rm -rf "$out"/*.png "$out"/*-texts.txt "$out/logs"
status=0
mkdir -p "$out/logs"
export QT_QPA_PLATFORM=xcb
unset QT_QUICK_BACKEND

# walk NAME SIZE DATA [--empty]
walk() {
    local name="$1" size="$2" data="$3" ready="$work/$1.ready" gateway
    shift 3
    "$build/demo/quillory-demo-server" --port 0 --state "$work/$name-state" --data "$data" \
        --ready-file "$ready" >"$out/logs/$name-server.log" 2>&1 &
    server_pid=$!
    for _ in $(seq 1 100); do
        [ -s "$ready" ] && break
        sleep 0.1
    done
    gateway="$(head -n 1 "$ready")"
    echo "== $name ($size)"
    "$build/tools/screenshots/quillory-screenshots" --out "$out" --prefix "$name-" "$@" \
        --email maya.lindqvist@quillory.example --password Sunrise-42 --site "${gateway%/api/}" \
        --video "$build/demo/media/why-join.webm" --gateway "$gateway" --storage "$work/$name-storage" \
        --size "$size" 2>"$out/logs/$name-app.log" || {
        status=1
        echo "the $name walk missed stops; see $out/logs/$name-app.log" >&2
    }
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    server_pid=""
}

for name in "${walks[@]}"; do
    case "$name" in
    phone) walk phone 540x960 "$root/demo/data" ;;
    phone-empty) walk phone-empty 540x960 "$work/empty-data" --empty ;;
    tablet) walk tablet 768x1024 "$root/demo/data" ;;
    tablet-empty) walk tablet-empty 768x1024 "$work/empty-data" --empty ;;
    *) echo "no such walk: $name (phone, phone-empty, tablet, tablet-empty)" >&2 && status=1 ;;
    esac
done
echo "$(find "$out" -name '*.png' | wc -l) screenshots in $out"
exit "$status"
