#!/usr/bin/env bash
# Runs one command with a private null-sink sound server, for tests that need a sound device.
set -euo pipefail
here=$(dirname "$0")
source "$here/../support/session.sh"
source "$here/null_sink.sh"
start_session
start_null_sink_server
"$@"
