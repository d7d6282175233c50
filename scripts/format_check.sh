#!/usr/bin/env bash
# Checks every C++ file of the repository against .clang-format; with --fix, formats them in place.
# The stand-in engine (standin/morvek_engine) keeps its own four-space style and is left out.
# Run by ctest as format_check, so CI checks the format of every file.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
format="$(command -v clang-format || command -v clang-format-14 || true)"
if [ -z "$format" ]; then
  echo "format_check: clang-format is missing (apt-get install clang-format)" >&2
  exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- \
    '*.cpp' '*.h' '*.hpp' '*.cc' ':!standin/morvek_engine')
else
  mapfile -t files < <(find src host tests bench fuzz tools standin -path standin/morvek_engine -prune -o \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' \) -print)
fi
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$format" -i
  exit 0
fi
report="$(mktemp)"
trap 'rm -f "$report"' EXIT
if ! printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$format" --dry-run --Werror 2>"$report"; then
  grep -E "^[^ ].*: (error|warning):" "$report" | cut -d: -f1 | sort -u | sed 's/^/format_check: not formatted: /' >&2
  echo "format_check: fix with: bash scripts/format_check.sh --fix" >&2
  exit 1
fi
echo "format_check: ${#files[@]} files match .clang-format"
