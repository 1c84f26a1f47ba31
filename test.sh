#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite; each test program runs
# on an Xvfb display of its own.
set -euo pipefail
source "$(dirname "$0")/scripts/env.sh"
tvl_build
cd "$TVL_BUILD"
export LIBGL_ALWAYS_SOFTWARE=1
ctest --output-on-failure -j "$(nproc)" "$@"
