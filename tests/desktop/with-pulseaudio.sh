#!/usr/bin/env bash
# Runs a command as a client of a PulseAudio server of its own whose one output is a null
# sink; "null.monitor" records what reaches it. SDL is left to choose its audio driver, as on
# a desktop.
#   with-pulseaudio.sh COMMAND [ARGS...]
# The command may take the server away and bring it back, as a crash and a restart would:
#   "$VIMBREL_SOUND_SERVER" kill | start
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
gone() { ! pactl info >/dev/null 2>&1; }

# Starts the server in $dir and waits until it answers; its process id in $dir/server.pid.
start_server() {
    # -n: none of the system's configuration, so no real sound card and no other sink.
    HOME="$dir" XDG_RUNTIME_DIR="$dir" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
        --use-pid-file=no -L module-null-sink \
        -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/native" >>"$dir/server.log" 2>&1 &
    echo $! >"$dir/server.pid"
    vimbrel_wait 5 pactl info && return 0
    cat "$dir/server.log" >&2
    echo "with-pulseaudio: the server did not start" >&2
    return 1
}

if [ -n "${VIMBREL_SOUND_DIR:-}" ] && { [ "${1:-}" = kill ] || [ "${1:-}" = start ]; }; then
    dir=$VIMBREL_SOUND_DIR
    if [ "$1" = start ]; then
        start_server
    else
        kill -9 "$(cat "$dir/server.pid")"
        # Gone once it no longer answers (the wrapper reaps it only at the end).
        vimbrel_wait 5 gone
    fi
    exit
fi

vimbrel_private_folder
dir=$vimbrel_tmp
stop_servers() {
    if [ -s "$dir/server.pid" ]; then vimbrel_stop "$(cat "$dir/server.pid")"; fi
}

export PULSE_SERVER="unix:$dir/native"
start_server
export VIMBREL_SOUND_DIR="$dir" VIMBREL_SOUND_SERVER
VIMBREL_SOUND_SERVER=$(realpath "$0")
unset SDL_AUDIODRIVER SDL_DISKAUDIOFILE
"$@"
