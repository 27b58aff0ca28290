#!/usr/bin/env bash
# Installs what is missing, builds, and starts Codifica Hamming.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
install_packages "${packages[@]}"
configure_and_build build
exec build/app/codifica-hamming
