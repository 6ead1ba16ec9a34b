#!/usr/bin/env bash
# Runs a command as a client of a PulseAudio server of its own whose one output is a null
# sink; "null.monitor" records what reaches it. SDL is left to choose its audio driver, as on
# a desktop.
#   with-pulseaudio.sh COMMAND [ARGS...]
# The command may take the server away and bring it back, as a crash and a restart would, or
# hold it still, as a hung session does (it goes on by itself after SECONDS, or at "cont"):
#   "$VIMBREL_SOUND_SERVER" kill | start | stop SECONDS | cont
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

if [ -n "${VIMBREL_SOUND_DIR:-}" ] && [[ "${1:-}" =~ ^(kill|start|stop|cont)$ ]]; then
    dir=$VIMBREL_SOUND_DIR
    case "$1" in
    start) start_server ;;
    kill)
        kill -9 "$(cat "$dir/server.pid")"
        # Gone once it no longer answers (the wrapper reaps it only at the end).
        vimbrel_wait 5 gone
        ;;
    stop)
        pid=$(cat "$dir/server.pid")
        kill -STOP "$pid"
        # Goes on by itself even when the caller cannot say "cont" (its thread waits on it).
        (sleep "$2" && kill -CONT "$pid") </dev/null >/dev/null 2>&1 &
        echo $! >"$dir/resume.pid"
        ;;
    cont)
        # An earlier stop's own end must not end a later one.
        if [ -s "$dir/resume.pid" ]; then kill "$(cat "$dir/resume.pid")" 2>/dev/null || true; fi
        kill -CONT "$(cat "$dir/server.pid")"
        ;;
    esac
    exit
fi

vimbrel_private_folder
dir=$vimbrel_tmp
stop_servers() {
    [ -s "$dir/server.pid" ] || return 0
    kill -CONT "$(cat "$dir/server.pid")" 2>/dev/null || true # a stopped one cannot end
    vimbrel_stop "$(cat "$dir/server.pid")"
}

export PULSE_SERVER="unix:$dir/native"
start_server
export VIMBREL_SOUND_DIR="$dir" VIMBREL_SOUND_SERVER
VIMBREL_SOUND_SERVER=$(realpath "$0")
unset SDL_AUDIODRIVER SDL_DISKAUDIOFILE
"$@"
