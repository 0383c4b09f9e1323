#!/usr/bin/env bash
# Sets up a Debian 12 machine (packages, the app built into build/, placeholder sounds) and runs
# the app with the given options, e.g. tools/run.sh --headless --script my.script
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# Only the app: the tests and benchmarks are tools/test.sh's to build. A new build/ gets the
# options tools/test.sh gives it, so neither script recompiles what the other built; one that
# is configured already (by hand too) keeps its own.
options=("${pb_build_options[@]}")
if grep -qs '^PB_WERROR:' "$pb_root/build/CMakeCache.txt"; then
    options=()
fi

# Set-up talk goes to stderr: stdout is the app's own (the headless trace).
{
    pb_install_packages
    if ! pb_build "$pb_root/build" picturebook "${options[@]}"; then
        pb_say "the build failed; if by warnings only (errors here), configure build/ with" \
               "'cmake -S . -B build -DPB_WERROR=OFF' and run this again"
        exit 1
    fi
    pb_make_sounds
} >&2
exec "$pb_root/build/picturebook" "$@"
