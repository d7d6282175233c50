#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test with ctest.
# The tests run under a German locale, which writes numbers with a decimal comma, so that every
# number the editor stores or hands to the engine is checked to keep its point.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install_deps.sh"
"$root/scripts/build.sh"
build="${TAVRIN_BUILD_DIR:-$root/build}"

test_locale=de_DE.UTF-8
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1 || true
fi
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "test.sh: cannot generate de_DE.UTF-8; the tests run under C.UTF-8 instead" >&2
  test_locale=C.UTF-8
fi
export LANG="$test_locale" LC_ALL="$test_locale"

cd "$build"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j "${TAVRIN_JOBS:-$(nproc)}" --timeout 600
