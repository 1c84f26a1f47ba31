#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite under Xvfb.
set -euo pipefail
source "$(dirname "$0")/scripts/env.sh"
tvl_build
cd "$TVL_BUILD"
export LIBGL_ALWAYS_SOFTWARE=1
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j "$(nproc)" "$@"
