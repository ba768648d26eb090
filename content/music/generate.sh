#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Writes the music and the longer sounds of the data folder from the scores
# and texts in content/music/ (see content/README.md):
#   Media/Hymne.wav, Media/son8.wav, Media/son10.wav, Euro/Euro.wav,
#   Fiche/<state>.mid (fifteen), Mode/Music.mid.
# Usage: content/music/generate.sh [-o data folder] [-b build folder] [part ...]
#   (GEN_BELL=<gen_bell executable> skips building it)
#   parts: hymne sons fiche mode euro (default: all)
# Every tool is run so that it gives the same bytes on every run and on every
# machine: abc2midi writes no date, FluidSynth renders faster than real time
# from the MIDI file alone (its dither table is fixed), sox runs with -D (no
# dither), espeak-ng draws only its breath noise at random (see below).
# None of them may read the user's own settings: FluidSynth sources
# ~/.fluidsynth or /etc/fluidsynth.conf (an empty file is given instead),
# espeak-ng prefers ~/espeak-ng-data or $ESPEAK_DATA_PATH to the system's
# voices, sox takes options from $SOX_OPTS; so they run with a HOME of their
# own, those variables cleared and one locale.
# espeak-ng also opens a sound server connection even when it writes a file,
# and the sound library draws on the C library's random numbers, which the
# French voice's breath noise uses too: on a first run (no ~/.config/pulse
# yet, as on a fresh machine) it reseeds them and the song came out different
# each time. PULSE_SERVER names a socket that does not exist, so the library
# gives up at once, before touching them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$root/data
build=$root/build
while getopts "o:b:" opt; do
  case $opt in
    o) out=$OPTARG ;;
    b) build=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(hymne sons fiche mode euro)

SF2=/usr/share/sounds/sf2/FluidR3_GM.sf2
for tool in abc2midi fluidsynth sox espeak-ng; do
  command -v $tool >/dev/null || { echo "generate.sh: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -f "$SF2" ] || { echo "generate.sh: $SF2 is missing (fluid-soundfont-gm)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/home"
export HOME=$tmp/home LC_ALL=C.UTF-8
unset SOX_OPTS ESPEAK_DATA_PATH XDG_CONFIG_HOME XDG_RUNTIME_DIR
export PULSE_SERVER=unix:$tmp/no-sound-server
# The settings file FluidSynth reads instead of the user's or the system's.
export FLUIDSYNTH_CONF=$tmp/fluidsynth.conf
: >"$FLUIDSYNTH_CONF"

# abc2midi <score.abc> <file.mid>: quiet unless it fails.
midi() {
  abc2midi "$1" -o "$2" >"$tmp/abc2midi.log" 2>&1 || { cat "$tmp/abc2midi.log" >&2; exit 1; }
  [ -s "$2" ] || { cat "$tmp/abc2midi.log" >&2; exit 1; }
}

# render <file.mid> <file.wav>: FluidSynth at 44.1 kHz, stereo, 16 bits.
render() {
  fluidsynth -ni -q -f "$FLUIDSYNTH_CONF" -r 44100 -O s16 -T wav -F "$2" "$SF2" "$1" >/dev/null
}

for part in "${parts[@]}"; do
  case $part in
    hymne)
      mkdir -p "$out/Media"
      midi "$here/Hymne.abc" "$tmp/Hymne.mid"
      render "$tmp/Hymne.mid" "$tmp/Hymne44.wav"
      # The last chord dies away by 175 s; 22050 Hz mono keeps the file near 7.7 MB.
      sox -D "$tmp/Hymne44.wav" -r 22050 -c 1 -b 16 "$out/Media/Hymne.wav" trim 0 175 fade t 0 0 2 gain -n -1
      ;;
    sons)
      mkdir -p "$out/Media"
      midi "$here/son8.abc" "$tmp/son8.mid"
      render "$tmp/son8.mid" "$tmp/son8_44.wav"
      # A 10 ms fade-in softens the brass attack, as in the interface sounds.
      sox -D "$tmp/son8_44.wav" -r 22050 -c 1 -b 16 "$out/Media/son8.wav" trim 0 1.6 fade h 0.01 1.6 0.35 gain -n -4
      bell=${GEN_BELL:-}
      if [ -z "$bell" ]; then
        [ -f "$build/build.ninja" ] || [ -f "$build/Makefile" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
        cmake --build "$build" --target gen_bell >/dev/null
        bell=$build/content/gen_bell
      fi
      "$bell" "$out/Media/son10.wav"
      ;;
    fiche)
      mkdir -p "$out/Fiche"
      for abc in "$here"/anthems/*.abc; do
        name=$(basename "$abc" .abc)
        midi "$abc" "$out/Fiche/$name.mid"
      done
      ;;
    mode)
      mkdir -p "$out/Mode"
      midi "$here/Music.abc" "$out/Mode/Music.mid"
      ;;
    euro)
      mkdir -p "$out/Euro"
      bash "$here/euro.sh" "$here" "$tmp" "$out/Euro/Euro.wav"
      ;;
    *) echo "generate.sh: unknown part $part" >&2; exit 2 ;;
  esac
done
