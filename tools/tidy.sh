#!/usr/bin/env bash
# Runs clang-tidy over the given folders, or over all but the tests: tools/tidy.sh [FOLDER...]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh release
(($#)) || set -- src host tools bench

# clang cannot read the headers that gcc has precompiled, so it gets the compile commands with their plain text.
database=$(mktemp -d)
trap 'rm -r "$database"' EXIT
cp build/release/CMakeFiles/qt-headers.dir/cmake_pch.hxx "$database/headers.h"
sed -E "s|-include [^ ]*cmake_pch.hxx|-include $database/headers.h|" build/release/compile_commands.json \
    >"$database/compile_commands.json"

git ls-files -- "$@" | grep '\.cpp$' | xargs -P "${JOBS:-$(nproc)}" -n 1 clang-tidy -p "$database" --quiet \
    --extra-arg=-Wno-error 2> >(grep -v 'generated\.$' >&2)
