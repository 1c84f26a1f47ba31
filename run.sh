#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
source "$(dirname "$0")/scripts/env.sh"
tvl_build
if [ ! -x "$TVL_BUILD/bin/tvl" ]; then
  echo "The program entry is not built yet; the libraries and tests are in $TVL_BUILD." >&2
  exit 1
fi
exec "$TVL_BUILD/bin/tvl" "$@"
