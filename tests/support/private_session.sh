#!/bin/sh
# Runs a command in a session bus of its own, with a runtime folder of its own: services the session
# starts, such as the accessibility bus, put their sockets there, where a test running beside it
# cannot take them over. Without one they would all share ~/.cache.
runtime=$(mktemp -d) || exit 1
XDG_RUNTIME_DIR="$runtime" dbus-run-session -- "$@"
status=$?
rm -rf "$runtime"
exit "$status"
