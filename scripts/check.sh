#!/usr/bin/env bash
# Checks for a developer to run before stopping work (not part of CI):
#  1. clang-format (by .clang-format) over the C++ lines changed against main, committed or not;
#  2. every target's sources compiled as one unit (syntax only), so a clash of names local to two
#     .cpp files of one target shows before the unity build happens to batch them together;
#  3. the whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/.
# Options: --format-only, --unity-only, --sanitize-only; TAVRIN_CHECK_BASE names another base than main,
# TAVRIN_KEEP_ASAN=1 keeps build-asan/ afterwards (it is deleted by default to save disk).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

run_format=1
run_unity=1
run_sanitize=1
for arg in "$@"; do
  case "$arg" in
    --format-only) run_unity=0; run_sanitize=0 ;;
    --unity-only) run_format=0; run_sanitize=0 ;;
    --sanitize-only) run_format=0; run_unity=0 ;;
    *) echo "usage: $0 [--format-only|--unity-only|--sanitize-only]" >&2; exit 2 ;;
  esac
done

status=0

if [ "$run_format" = 1 ]; then
  if ! command -v clang-format-diff >/dev/null && ! command -v clang-format-diff-14 >/dev/null; then
    echo "clang-format is missing (apt-get install clang-format)" >&2
    exit 1
  fi
  format_diff="$(command -v clang-format-diff || command -v clang-format-diff-14)"
  base="$(git merge-base HEAD "${TAVRIN_CHECK_BASE:-main}")"
  # Only the lines changed since the base: files written before .clang-format are left as they are.
  # New files count once they are added to git. The stand-in engine keeps its own four-space style.
  fixes="$(git diff -U0 --no-color "$base" -- '*.cpp' '*.h' '*.hpp' '*.cc' ':!standin/morvek_engine' |
    "$format_diff" -p1 || true)"
  if [ -n "$fixes" ]; then
    printf '%s\n' "$fixes"
    echo "format: changed lines differ from .clang-format; fix with:" >&2
    echo "  git diff -U0 $base | $format_diff -p1 -i" >&2
    status=1
  else
    echo "format: changed lines are clean"
  fi
fi

if [ "$run_unity" = 1 ]; then
  # Reads the compile commands of the normal build (configured by scripts/build.sh).
  build="${TAVRIN_BUILD_DIR:-$root/build}"
  if [ ! -f "$build/compile_commands.json" ]; then
    TAVRIN_BUILD_DIR="$build" bash scripts/build.sh
  fi
  if ! python3 scripts/unity_clash_check.py "$build" "${TAVRIN_JOBS:-$(nproc)}"; then
    status=1
  fi
fi

if [ "$run_sanitize" = 1 ]; then
  build="$root/build-asan"
  jobs="${TAVRIN_JOBS:-$(nproc)}"
  TAVRIN_BUILD_DIR="$build" TAVRIN_BUILD_TYPE=Debug TAVRIN_JOBS="$jobs" bash scripts/build.sh \
    -DTAVRIN_SANITIZE=address,undefined -DTAVRIN_BUILD_BENCH=OFF
  # Any finding fails its test: UBSan aborts instead of going on, ASan reports leaks too.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_init_order=1"
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export QT_QPA_PLATFORM=offscreen
  if ! (cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 1200); then
    status=1
  fi
  if [ "${TAVRIN_KEEP_ASAN:-0}" != 1 ]; then
    rm -rf "$build"
  fi
fi

exit "$status"
