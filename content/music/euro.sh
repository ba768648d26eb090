#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The euro screen's song "Calculer en euro": the words of euro/paroles.txt,
# spoken by espeak-ng's French voice, one line from the start of each bar of
# the tune euro/Euro.abc (rendered by FluidSynth), mixed at 22050 Hz mono.
# Usage: euro.sh <content/music folder> <work folder> <output .wav>
# Called by generate.sh, which checks the tools and gives them a HOME, a
# locale and a FluidSynth settings file of their own (FLUIDSYNTH_CONF).
set -euo pipefail
here=$1
tmp=$2
out=$3
SF2=/usr/share/sounds/sf2/FluidR3_GM.sf2
rate=22050
bar=57522             # samples in a bar: 4 beats at 92 a minute, 2.6087 s
longest=2.45          # seconds a line may take; longer ones are spoken faster

abc2midi "$here/euro/Euro.abc" -o "$tmp/euro.mid" >/dev/null
fluidsynth -ni -q -f "$FLUIDSYNTH_CONF" -r 44100 -O s16 -T wav -F "$tmp/euro_bed44.wav" "$SF2" "$tmp/euro.mid" >/dev/null
sox -D "$tmp/euro_bed44.wav" -r $rate -c 1 -b 16 "$tmp/euro_bed.wav" gain -n -6

slots=()
n=0
while IFS= read -r line || [ -n "$line" ]; do
  case $line in \#*) continue ;; esac
  n=$((n + 1))
  slot=$tmp/euro_slot$(printf %02d $n).wav
  if [ -z "$line" ]; then
    sox -D -r $rate -c 1 -n -b 16 "$slot" synth ${bar}s sine 0
  else
    espeak-ng -v fr+f3 -s 140 -p 50 -w "$tmp/euro_said.wav" "$line"
    # Without the silence espeak-ng leaves around the words.
    sox -D "$tmp/euro_said.wav" "$tmp/euro_words.wav" silence 1 0.005 0.3% reverse silence 1 0.005 0.3% reverse
    length=$(soxi -D "$tmp/euro_words.wav")
    speed=$(awk -v d="$length" -v m=$longest 'BEGIN { printf "%.3f", (d > m ? d / m : 1) }')
    sox -D "$tmp/euro_words.wav" -r $rate "$tmp/euro_timed.wav" tempo -s "$speed"
    sox -D -V1 "$tmp/euro_timed.wav" -b 16 "$slot" pad 3@-0 trim 0 ${bar}s
  fi
  slots+=("$slot")
done < "$here/euro/paroles.txt"
sox -D "${slots[@]}" "$tmp/euro_voice.wav"

# The voice well above the music; the last chord rings out, then fades.
total=$(( (n + 1) * bar ))
sox -D -m -v 1.0 "$tmp/euro_voice.wav" -v 0.5 "$tmp/euro_bed.wav" -b 16 "$out" trim 0 ${total}s fade t 0.05 -0 1.5 gain -n -1
