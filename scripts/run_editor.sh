#!/usr/bin/env bash
# Installs what is missing, builds the editor and the stand-in voices, and starts the editor.
# The user's program is built on its own (build-editor/) without the tests, so it carries none of
# the hooks that the test build compiles in.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install_deps.sh"
build="${TAVRIN_EDITOR_BUILD_DIR:-$root/build-editor}"
TAVRIN_BUILD_DIR="$build" "$root/scripts/build.sh" -DTAVRIN_BUILD_TESTS=OFF -DTAVRIN_BUILD_BENCH=OFF
"$root/scripts/install_standins.sh" "$build"
if [ ! -x "$build/host/tavrin2" ] || [ ! -f "$build/host/libApp.so" ]; then
  echo "run_editor.sh: the build did not produce $build/host/tavrin2 and libApp.so" >&2
  exit 1
fi
exec "$build/host/tavrin2" "$@"
