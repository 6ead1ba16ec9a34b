#!/usr/bin/env bash
# Runs a QtTest program under the emulator with its log in a file (LOG, the test's own, kept
# when a test times out), then prints the log: a Windows program with no console sends
# QtTest's standard output to the debugger instead.
#   qtest-log.sh LOG EMULATOR... PROGRAM.exe [TEST FUNCTIONS...]
set -uo pipefail
log="$1"
shift
mkdir -p "$(dirname "$log")"
rm -f "$log"
"$@" -o "Z:$log,txt"
status=$?
cat "$log"
exit $status
