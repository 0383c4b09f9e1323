#!/usr/bin/env bash
# Makes one placeholder sound for tools/make-sounds.sh: ASSETS_DIR RELATIVE_PATH.
# The voice says the file's name, words split at capitals and digits ("zorvi normal").
set -euo pipefail

assets="$1"
rel="$2"
out="$assets/$rel"
name="$(basename "$rel" .mp3)"
words="$(printf '%s' "$name" | sed -E 's/([a-z])([A-Z0-9])/\1 \2/g; s/_/ /g')"

mkdir -p "$(dirname "$out")"
tmp="$(mktemp "${out%.mp3}.XXXXXX")"
trap 'rm -f "$tmp" "$tmp.wav"' EXIT

# The music layers and jingles say their name for a few seconds, as music would last longer.
case "$rel" in
    */NOEL/*) text="$words. $words. $words." ;;
    *) text="$words" ;;
esac

if ! espeak-ng -v fr -w "$tmp.wav" "$text" 2>"$tmp"; then
    echo "make-sounds: espeak-ng failed for $rel: $(cat "$tmp")" >&2
    exit 1
fi
# 64 kbps leaves room for the encoder's tag in the first frame: exact gapless length.
if ! lame --quiet -b 64 "$tmp.wav" "$tmp" 2>"$tmp.wav.err"; then
    echo "make-sounds: lame failed for $rel: $(cat "$tmp.wav.err")" >&2
    rm -f "$tmp.wav.err"
    exit 1
fi
rm -f "$tmp.wav.err"
mv -f "$tmp" "$out"
