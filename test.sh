#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Arguments go to ctest: ./test.sh -L blocks
set -euo pipefail
cd "$(dirname "$0")"
tools/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"
