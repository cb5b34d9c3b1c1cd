#!/usr/bin/env bash
# Installs what is missing, builds, and starts the host with the plug-in.
set -euo pipefail
root=$(dirname "$0")
"$root/tools/build.sh" release
exec "$root/build/release/bin/halvane" "$@"
