#!/usr/bin/env bash
# scripts/fuzz.sh NAME SECONDS: builds the libFuzzer harness fuzz_NAME (fuzz/NAME_fuzz.cpp) with clang and
# AddressSanitizer into build-fuzz/ (or $TAVRIN_FUZZ_BUILD_DIR) and runs
# it for SECONDS from the seeds in fuzz/corpus/NAME. (UndefinedBehaviorSanitizer is left out: clang 14
# cannot build the coroutines of the code with it.) Inputs it finds are kept in a scratch folder
# (printed at the end); those that reach code the corpus did not are then merged into fuzz/corpus/NAME
# (libFuzzer's -merge=1), so a run leaves the corpus grown by what it learnt and no more. An input that
# crashes, leaks or times out is written to fuzz/corpus/NAME/ as crash-*, leak-* or timeout-*, where
# the ordinary test run replays it from then on.
# scripts/fuzz.sh list: the harness names. scripts/fuzz.sh seeds: rewrites the seed corpora with the
# project's own writers.
# clang is installed here rather than by install_deps.sh, so that CI stays lean.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
name="${1:-}"
seconds="${2:-300}"

if [ "$name" = "list" ]; then
  ls "$root/fuzz" | sed -n 's/_fuzz\.cpp$//p'
  exit 0
fi
if [ -z "$name" ] || { [ "$name" != "seeds" ] && [ ! -f "$root/fuzz/${name}_fuzz.cpp" ]; }; then
  echo "usage: scripts/fuzz.sh NAME SECONDS | list | seeds   (NAME one of: $(ls "$root/fuzz" | sed -n 's/_fuzz\.cpp$//p' | tr '\n' ' '))" >&2
  exit 2
fi

missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

build="${TAVRIN_FUZZ_BUILD_DIR:-$root/build-fuzz}"
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DTAVRIN_FUZZ=ON -DTAVRIN_SANITIZE=address \
    -DTAVRIN_BUILD_TESTS=OFF -DTAVRIN_BUILD_BENCH=OFF >/dev/null
fi
if [ "$name" = "seeds" ]; then
  cmake --build "$build" -j "${TAVRIN_JOBS:-$(nproc)}" --target fuzz_make_seeds
  ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/fuzz_make_seeds" "$root"
  exit 0
fi
cmake --build "$build" -j "${TAVRIN_JOBS:-$(nproc)}" --target "fuzz_$name"

corpus="$root/fuzz/corpus/$name"
mkdir -p "$corpus"
found="$(mktemp -d "${TMPDIR:-/tmp}/tavrin_fuzz_${name}_XXXXXX")"
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export QT_QPA_PLATFORM=offscreen
"$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -print_final_stats=1 -artifact_prefix="$corpus/" "$found" "$corpus"
echo "New inputs of this run: $found ($(ls "$found" | wc -l) files)"
before=$(ls "$corpus" | wc -l)
# Edge coverage only (no hit counts): the corpus stays a few hundred files, so its replay stays quick.
"$build/fuzz/fuzz_$name" -merge=1 -use_counters=0 -timeout=10 -rss_limit_mb=2048 "$corpus" "$found" \
  2>"$found.merge.log" ||
  { tail -n 20 "$found.merge.log" >&2; exit 1; }
echo "Corpus fuzz/corpus/$name: $before -> $(ls "$corpus" | wc -l) files, $(du -sh "$corpus" | cut -f1)"
