#!/usr/bin/env bash
# Starts the program once in an OpenGL window on a virtual X screen, lets it run a few
# seconds and closes it. A crash, a refusal to start or an unclean exit fails.
set -euo pipefail
program="$1"
seconds="${SMOKE_SECONDS:-4}"
storage="$(mktemp -d)"
log="$storage/run.log"
trap 'rm -rf "$storage"' EXIT

export QT_QPA_PLATFORM=xcb
unset QT_QUICK_BACKEND
export QSG_INFO=1
# Memory errors fail the run; leaks are the tests' business. Under X the system's GL driver
# and bus libraries keep memory past exit from modules that are already unloaded, which
# no suppression can name.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$1" --storage "$2" --size 414x736 >"$3" 2>&1 &
    pid=$!
    sleep "$4"
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"; echo "the program ended by itself (exit $?)"; exit 1
    fi
    kill -TERM "$pid"
    wait "$pid"
' smoke "$program" "$storage" "$log" "$seconds" || {
    status=$?
    echo "The program failed under Xvfb (exit $status). Its output:" >&2
    cat "$log" >&2
    exit 1
}
if ! grep -q "OpenGL VENDOR" "$log"; then
    echo "The program did not draw with OpenGL. Its output:" >&2
    cat "$log" >&2
    exit 1
fi
echo "ran ${seconds}s on $(grep -m1 "OpenGL VENDOR" "$log" | sed 's/.*RENDERER: *//; s/ VERSION.*//'), exited cleanly"
