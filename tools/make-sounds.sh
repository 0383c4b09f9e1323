#!/usr/bin/env bash
# Generates placeholder sounds at every path the app requests: a short MP3 in which a voice
# speaks the sound's name. Usage: tools/make-sounds.sh [ASSETS_DIR] (default: the repo's assets/).
# Existing files are kept, so a second run does nothing; missing ones are made in parallel.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
assets="${1:-$(dirname "$here")/assets}"
list="$here/make-sounds-list.txt"

missing_tools=()
for tool in espeak-ng lame; do
    command -v "$tool" >/dev/null 2>&1 || missing_tools+=("$tool")
done
if ((${#missing_tools[@]})); then
    echo "make-sounds: cannot generate the placeholder sounds without ${missing_tools[*]}" \
         "(Debian: apt-get install espeak-ng lame)" >&2
    exit 1
fi
if [[ ! -d "$assets" ]]; then
    echo "make-sounds: assets folder '$assets' does not exist" >&2
    exit 1
fi
if [[ ! -r "$list" ]]; then
    echo "make-sounds: cannot read the list of sounds '$list'" >&2
    exit 1
fi

# The list's paths that have no file yet; a line that is no relative .mp3 path stops the run.
todo=""
lineno=0
while IFS= read -r rel || [[ -n "$rel" ]]; do
    lineno=$((lineno + 1))
    [[ "$rel" =~ ^[[:space:]]*(#|$) ]] && continue
    if [[ "$rel" != *.mp3 || "$rel" == /* || "$rel" == *..* || "$rel" =~ [[:space:]] ]]; then
        echo "make-sounds: $list:$lineno: expected a relative path to an .mp3 file, got '$rel'" >&2
        exit 1
    fi
    [[ -s "$assets/$rel" ]] || todo+="$rel"$'\n'
done <"$list"
todo="${todo%$'\n'}"
if [[ -z "$todo" ]]; then
    exit 0
fi

count="$(printf '%s\n' "$todo" | wc -l)"
jobs="$(nproc 2>/dev/null || echo 4)"
if ! printf '%s\n' "$todo" | xargs -d '\n' -P "$jobs" -n 1 "$here/make-sounds-one.sh" "$assets"; then
    echo "make-sounds: some sounds could not be generated (see above)" >&2
    exit 1
fi
echo "make-sounds: generated $count sound(s) under $assets"
