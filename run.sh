#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program alone (no tests) into
# build-app/, and starts Codifica Hamming.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
install_packages "${packages[@]}"
configure_and_build app
exec build-app/app/codifica-hamming
