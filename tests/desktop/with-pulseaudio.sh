#!/usr/bin/env bash
# Runs a command as a client of a PulseAudio server of its own whose one output is a null
# sink; "null.monitor" records what reaches it. SDL is left to choose its audio driver, as on
# a desktop.
#   with-pulseaudio.sh COMMAND [ARGS...]
set -euo pipefail
dir=$(mktemp -d)
chmod 0700 "$dir"
source "$(dirname "$0")/stop.sh"
server=""
cleanup() {
    stop "$server"
    rm -rf "$dir"
}
trap cleanup EXIT

# -n: none of the system's configuration, so no real sound card and no other sink.
HOME="$dir" XDG_RUNTIME_DIR="$dir" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no -L module-null-sink \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/native" >"$dir/server.log" 2>&1 &
server=$!
export PULSE_SERVER="unix:$dir/native"
for _ in $(seq 250); do pactl info >/dev/null 2>&1 && break; sleep 0.02; done
pactl info >/dev/null 2>&1 || { cat "$dir/server.log" >&2; echo "with-pulseaudio: the server did not start" >&2; exit 1; }
unset SDL_AUDIODRIVER SDL_DISKAUDIOFILE
"$@"
