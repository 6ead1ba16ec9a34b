#!/usr/bin/env bash
# Runs a command in a KDE Plasma-like session of its own: KWin headless as the Wayland
# compositor, with XWayland, on a session bus of its own.
#   with-kwin.sh COMMAND [ARGS...]
# The command sees WAYLAND_DISPLAY, DISPLAY and XDG_RUNTIME_DIR, as a Plasma Wayland session
# gives them, and KWin's own window rules and frames.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
vimbrel_private_folder
runtime=$vimbrel_tmp
vimbrel_bus="" session=""
stop_servers() {
    vimbrel_stop "$session"
    vimbrel_stop "$vimbrel_bus"
}
vimbrel_private_session
# The packaged binary carries a file capability (cap_sys_resource) that a container may not
# grant, and then fails to start; a copy without it runs the same.
cp "$(command -v kwin_wayland)" "$runtime/kwin_wayland"
# KWin runs the command once XWayland is up, with DISPLAY set, and ends with it.
cat >"$runtime/session.sh" <<'INNER'
#!/usr/bin/env bash
# KWin gives its own output to its children: the command's goes where with-kwin's went.
status=0
"$@" >&3 2>&4 || status=$?
echo "$status" >"$XDG_RUNTIME_DIR/status"
INNER
chmod +x "$runtime/session.sh"
printf '%q ' "$runtime/session.sh" "$@" >"$runtime/command"
"$runtime/kwin_wayland" --virtual --xwayland --width 1920 --height 1080 --socket vimbrel-test \
    --exit-with-session="$(cat "$runtime/command")" 3>&1 4>&2 >"$runtime/kwin.log" 2>&1 &
session=$!
wait "$session" || true
session=""
if [ ! -s "$runtime/status" ]; then
    cat "$runtime/kwin.log" >&2
    echo "with-kwin: KWin did not run the command" >&2
    exit 1
fi
exit "$(cat "$runtime/status")"
