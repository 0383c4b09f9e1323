#!/usr/bin/env bash
# Set-up shared by tools/run.sh and tools/test.sh on Debian 12: installs the Debian packages
# that are missing, builds into a folder, and makes the placeholder sounds. Source it.

pb_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Everything the build, the tests and the sound generator need, and nothing else: the build
# (SDL2 for the window and the sound device, libmpg123 to decode, nlohmann-json for scenes,
# stb to write and read PNGs, GoogleTest, Google Benchmark), the window test under Xvfb
# (xvfb-run needs xauth; xdotool clicks), test tones (sox writes WAV, lame encodes MP3) and the
# placeholder sounds (espeak-ng speaks, lame encodes).
pb_packages=(
    cmake make g++ pkg-config
    libsdl2-dev libmpg123-dev nlohmann-json3-dev libstb-dev libgtest-dev libbenchmark-dev
    xvfb xauth xdotool lame sox espeak-ng
)

pb_say() { printf 'picturebook setup: %s\n' "$*" >&2; }

# Runs a command as root: directly when we are root, else through sudo.
pb_as_root() {
    if [[ "$(id -u)" -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        pb_say "installing packages needs root: run as root or install sudo"
        return 1
    fi
}

# apt-get update and install only when a package is missing, so that a ready machine is quick.
pb_install_packages() {
    if ! command -v dpkg-query >/dev/null 2>&1; then
        pb_say "not a Debian system: install these yourself: ${pb_packages[*]}"
        return 0
    fi
    local missing=() p
    for p in "${pb_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
    done
    ((${#missing[@]} == 0)) && return 0
    pb_say "installing ${missing[*]}"
    pb_as_root apt-get update
    pb_as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# The options of build/, for tools/run.sh and tools/test.sh alike: other compile flags in one
# of them would make each recompile everything the other built.
pb_build_options=(-DPB_WERROR=ON)

# pb_build DIR TARGET [CMAKE OPTIONS...]: configures DIR and builds TARGET there (all: the lot).
pb_build() {
    local dir="$1" target="$2"
    shift 2
    cmake -S "$pb_root" -B "$dir" "$@" && cmake --build "$dir" --target "$target" -j"$(nproc)"
}

# The placeholder sounds, when the generator is there (it keeps files that exist).
pb_make_sounds() {
    if [[ -f "$pb_root/tools/make-sounds.sh" ]]; then
        bash "$pb_root/tools/make-sounds.sh" "$pb_root/assets"
    fi
}
