#!/usr/bin/env bash
# Runs one command with a private null-sink sound server, for tests that need a sound device.
set -euo pipefail
source "$(dirname "$0")/null_sink.sh"
trap stop_null_sink_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
start_null_sink_server
"$@"
