#!/usr/bin/env bash
# Installs what is missing, builds and starts Veltrane. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh vtrn32
exec "${BUILD_DIR:-build}/app/vtrn32" "$@"
