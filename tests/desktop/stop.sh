# Sourced by the desktop wrappers: stop PID ends a process, forcibly if it has not gone
# within two seconds, so a wrapper never waits on a server that will not end.
stop() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.02; done
    kill -9 "$1" 2>/dev/null || true
}
