#!/usr/bin/env bash
# Sets up a Debian 12 machine (packages, build into build/, placeholder sounds) and runs the
# app with the given options, e.g. tools/run.sh --headless --script my.script
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

pb_install_packages
pb_build "$pb_root/build" >&2
pb_make_sounds
exec "$pb_root/build/picturebook" "$@"
