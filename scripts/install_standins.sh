#!/usr/bin/env bash
# Installs the stand-in engine, resampler and audio libraries, the "standard" language dictionary,
# the info-file password and the stand-in voices into the application-support folder, so a new
# user's first start speaks at once. Safe to run again: everything it installs is replaced.
# Usage: install_standins.sh [build folder]   (default: $TAVRIN_BUILD_DIR or <repository>/build)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-${TAVRIN_BUILD_DIR:-$root/build}}"
support="${XDG_DATA_HOME:-$HOME/.local/share}/Vaxo/TAVRIN2 Editor"
system_dictionary="/var/lib/mecab/dic/open-jtalk/naist-jdic"
portaudio="/usr/lib/x86_64-linux-gnu/libportaudio.so.2"

# Copies $1 to $2 through a sibling, so a reader never sees half a file.
install_file() {
  local source="$1" target="$2" mode="${3:-644}"
  mkdir -p "$(dirname "$target")"
  cp "$source" "${target}_temp"
  chmod "$mode" "${target}_temp"
  mv -f "${target}_temp" "$target"
}

engine="$build/standin/morvek_engine/libmorvek_engine.so"
if [ ! -f "$engine" ]; then
  echo "install_standins: $engine is not built; build the target morvek_engine first." >&2
  exit 1
fi
install_file "$engine" "$support/Lib/Morvek/libmorvek_engine.so" 755

resampler="$build/standin/resampler/libresampler.so"
if [ -f "$resampler" ]; then
  install_file "$resampler" "$support/Lib/Resampler/libresampler.so" 755
else
  echo "install_standins: $resampler is not built; the resampler is not installed."
fi

if [ -f "$portaudio" ]; then
  install_file "$portaudio" "$support/Lib/Audio/.libs/libportaudio.so" 755
else
  echo "install_standins: $portaudio is missing (package libportaudio2); no audio output is installed."
fi

# The language dictionary: links to the system analysis dictionary, its dicrc and our .vaxoldic.
if [ -d "$system_dictionary" ]; then
  lang="$support/Lang/standard"
  mkdir -p "$lang"
  for file in "$system_dictionary"/*; do
    ln -sfn "$file" "$lang/$(basename "$file")"
  done
  tmp="$(mktemp)"
  printf 'cost-factor = 800\nbos-feature = BOS/EOS,*,*,*,*,*,*,*,*,*,*,*,*\nconfig-charset = UTF-8\n' > "$tmp"
  install_file "$tmp" "$lang/dicrc"
  printf '{"contentType":"vaxoldic","version":"1.0.0","analysisDictionary":".","accentRules":"standard"}' > "$tmp"
  install_file "$tmp" "$lang/standard.vaxoldic"
  rm -f "$tmp"
else
  echo "install_standins: $system_dictionary is missing (package open-jtalk-mecab-naist-jdic); no language dictionary is installed." >&2
fi

# The info-file password, readable by its owner only.
install_file "$root/config/voice_info_key" "$support/Preferences/voice_info.key" 600

# The stand-in voices, made by the voice folder maker into a scratch folder, then moved in place.
make_voice="$build/tools/make_voice/make_voice"
if [ ! -x "$make_voice" ]; then
  echo "install_standins: $make_voice is not built; no voices are installed."
  exit 0
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
make_one() {
  local key="$1"
  shift
  if "$make_voice" --out "$scratch" --key "$key" --key-file "$root/config/voice_info_key" "$@" > /dev/null; then
    mkdir -p "$support/Voice"
    rm -rf "$support/Voice/$key"
    mv "$scratch/Voice/$key" "$support/Voice/$key"
    echo "install_standins: voice $key installed."
  else
    echo "install_standins: the voice $key could not be made; skipped." >&2
  fi
}
make_one standin_hana --name "ハナ" --gender female --color ffffc4d6 --base-pitch 230 --rate 7.5 --variant f2 \
  --style "normal:ふつう" --style "bright:明るい" --style "soft:やさしい"
make_one standin_sora --name "ソラ" --gender male --color ffb8d8ff --base-pitch 115 --pitch-range 3.5 --rate 7.0 \
  --variant m3 --style "normal:ふつう" --style "calm:落ち着き"
make_one standin_mio --name "ミオ" --gender female --color ffd4f5c4 --base-pitch 260 --pitch-range 5 --rate 8.0 \
  --variant f4 --info-type infox --style "normal:ふつう" --style "happy:うれしい" --style "sad:かなしい"
