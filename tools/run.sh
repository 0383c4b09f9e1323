#!/usr/bin/env bash
# Sets up a Debian 12 machine (packages, build into build/, placeholder sounds) and runs the
# app with the given options, e.g. tools/run.sh --headless --script my.script
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# Set-up talk goes to stderr: stdout is the app's own (the headless trace).
{
    pb_install_packages
    pb_build "$pb_root/build"
    pb_make_sounds
} >&2
exec "$pb_root/build/picturebook" "$@"
