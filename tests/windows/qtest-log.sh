#!/usr/bin/env bash
# Runs a QtTest program under the emulator with its log in a file beside it (PROGRAM.log, kept
# when a test times out), then prints the log: a Windows program with no console sends
# QtTest's standard output to the debugger instead.
#   qtest-log.sh EMULATOR... PROGRAM.exe [TEST FUNCTIONS...]
set -uo pipefail
args=("$@")
program=""
for a in "${args[@]}"; do [[ "$a" == *.exe ]] && program="$a"; done
log="${program%.exe}.log"
rm -f "$log"
"$@" -o "Z:$log,txt"
status=$?
cat "$log"
exit $status
