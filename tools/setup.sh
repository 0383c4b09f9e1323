#!/usr/bin/env bash
# Set-up shared by tools/run.sh and tools/test.sh on Debian 12: installs the Debian packages
# that are missing, builds into a folder, and makes the placeholder sounds. Source it.

pb_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Everything the build, the tests and the sound generator need.
pb_packages=(
    cmake make g++ pkg-config
    libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libmpg123-dev fonts-dejavu-core
    nlohmann-json3-dev libstb-dev libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool lame sox libsox-fmt-mp3 espeak-ng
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

# pb_build DIR [CMAKE OPTIONS...]: configures and builds the whole project into DIR.
pb_build() {
    local dir="$1"
    shift
    cmake -S "$pb_root" -B "$dir" "$@"
    cmake --build "$dir" -j"$(nproc)"
}

# The placeholder sounds, when the generator is there (it keeps files that exist).
pb_make_sounds() {
    if [[ -f "$pb_root/tools/make-sounds.sh" ]]; then
        bash "$pb_root/tools/make-sounds.sh" "$pb_root/assets"
    fi
}
