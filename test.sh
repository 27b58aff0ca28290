#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
install_packages "${packages[@]}"
configure_and_build build
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
