#!/usr/bin/env bash
# Installs what is missing, builds the editor and the stand-in voices, and starts the editor.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install_deps.sh"
"$root/scripts/build.sh"
build="${TAVRIN_BUILD_DIR:-$root/build}"
"$root/scripts/install_standins.sh" "$build"
if [ ! -x "$build/host/tavrin2" ] || [ ! -f "$build/host/libApp.so" ]; then
  echo "run_editor.sh: the build did not produce $build/host/tavrin2 and libApp.so" >&2
  exit 1
fi
exec "$build/host/tavrin2" "$@"
