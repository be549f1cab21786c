#!/bin/sh
# Starts Quilterama from the folder that holds it with its asset folders.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/quilterama/quilterama" "$@"
