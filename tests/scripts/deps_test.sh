#!/usr/bin/env bash
# The package-install step of scripts/deps.sh, on a package database and an apt state of
# the test's own: which packages count as installed, and the wait for apt's lock.
set -euo pipefail
source "$(dirname "$0")/../../scripts/deps.sh"
source "$(dirname "$0")/../../scripts/lib.sh"
vimbrel_private_folder
tmp=$vimbrel_tmp
holder=""
stop_servers() { vimbrel_stop "$holder"; }

echo "== which packages count as installed"
mkdir -p "$tmp/dpkg/info" "$tmp/dpkg/updates"
# Each row: a package's Status line, and whether it counts as installed.
rows=(
    "install ok installed" yes
    "install ok triggers-pending" yes
    "install ok triggers-awaited" yes
    "hold ok installed" yes
    "install ok unpacked" no
    "install ok half-configured" no
    "deinstall ok config-files" no
)
expected=()
for ((i = 0; i < ${#rows[@]}; i += 2)); do
    name=p$i
    printf 'Package: %s\nStatus: %s\nMaintainer: Test <test@vimbrel.invalid>\nVersion: 1\nArchitecture: all\nDescription: test\n' \
        "$name" "${rows[i]}" >>"$tmp/dpkg/status"
    case "${rows[i]}" in *triggers-pending) echo "Triggers-Pending: test" >>"$tmp/dpkg/status" ;; esac
    case "${rows[i]}" in *triggers-awaited) echo "Triggers-Awaited: p0" >>"$tmp/dpkg/status" ;; esac
    echo >>"$tmp/dpkg/status"
    [ "${rows[i + 1]}" = no ] && expected+=("$name")
done
expected+=(absent)
missing=$(DPKG_ADMINDIR="$tmp/dpkg" vimbrel_missing_packages $(seq -f 'p%g' 0 2 $((${#rows[@]} - 2))) absent 2>/dev/null)
if [ "$missing" != "$(printf '%s\n' "${expected[@]}")" ]; then
    echo "counted as missing: $(echo $missing); wanted: ${expected[*]}"
    exit 1
fi
for ((i = 0; i < ${#rows[@]}; i += 2)); do echo "${rows[i]}: installed ${rows[i + 1]}"; done

echo "== apt-get waits for the lock another apt holds"
if [ "$(id -u)" -ne 0 ]; then echo "needs root, as apt-get does"; exit 77; fi
mkdir -p "$tmp/lists/partial" "$tmp/cache/archives/partial" "$tmp/parts" "$tmp/sources"
: >"$tmp/sources.list"
cat >"$tmp/apt.conf" <<CONF
Dir::State::Lists "$tmp/lists";
Dir::State::status "$tmp/dpkg/status";
Dir::Cache "$tmp/cache";
Dir::Etc::SourceList "$tmp/sources.list";
Dir::Etc::SourceParts "$tmp/sources";
CONF
export APT_CONFIG="$tmp/apt.conf"
export VIMBREL_APT_POLL=1 # a second between tries, not five: the same waits, sooner over
# Holds apt's lock on the lists (a POSIX lock, as apt takes it) for $1 seconds.
hold() {
    rm -f "$tmp/held" # the last hold's word is no sign of this one
    python3 -c 'import fcntl, sys, time
f = open(sys.argv[1], "a")
fcntl.lockf(f, fcntl.LOCK_EX | fcntl.LOCK_NB)
print("held", flush=True)
time.sleep(float(sys.argv[2]))' "$tmp/lists/lock" "$1" >"$tmp/held" &
    holder=$!
    vimbrel_wait 5 test -s "$tmp/held" || { echo "the lock was not taken"; exit 1; }
}
# Released within the bound: apt-get goes on once it is free, having said why it waited.
hold 2
VIMBREL_APT_WAIT=60 vimbrel_apt_get update -qq 2>"$tmp/out" || { cat "$tmp/out"; echo "apt-get failed though the lock was released"; exit 1; }
grep -q "Waiting for the package manager" "$tmp/out" || { cat "$tmp/out"; echo "no word while waiting"; exit 1; }
wait "$holder"
echo "released after 2 s: apt-get waited, then ran"
# Held beyond the bound: it gives up, and says why.
hold 60
if VIMBREL_APT_WAIT=2 vimbrel_apt_get update -qq 2>"$tmp/out"; then echo "apt-get ran though the lock was held"; exit 1; fi
grep -q "Gave up after 2 s" "$tmp/out" || { cat "$tmp/out"; echo "no word on giving up"; exit 1; }
echo "held beyond 2 s: apt-get gave up, saying so"
