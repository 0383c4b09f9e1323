#!/usr/bin/env bash
# Sets up a Debian 12 machine like tools/run.sh, then builds with warnings as errors and runs
# every test in build/, then again with AddressSanitizer and UBSan in build-asan/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# No display and no sound card on CI: SDL's dummy drivers.
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software

pb_install_packages
pb_make_sounds

# A failure in the first run still lets the sanitizer run report its own findings.
status=0
pb_build "$pb_root/build" all "${pb_build_options[@]}"
ctest --test-dir "$pb_root/build" --output-on-failure -j"$(nproc)" || status=1

# Each benchmark once, briefly: they must keep running (their figures are read by hand).
for bench in "$pb_root"/build/bench/bench_*; do
    [ -x "$bench" ] || continue
    "$bench" --benchmark_min_time=0.01 >/dev/null || { echo "benchmark failed: $bench" >&2; status=1; }
done

# Benchmarks under the sanitizers would measure nothing; leave them out there.
pb_build "$pb_root/build-asan" all "${pb_build_options[@]}" -DPB_SANITIZE=ON -DPB_BENCH=OFF
ctest --test-dir "$pb_root/build-asan" --output-on-failure -j"$(nproc)" || status=1
exit "$status"
