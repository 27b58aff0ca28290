# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build, cross-built from Debian: what it builds runs here under
# wine (the icons at build time, the tests), beside Qt's DLLs and the
# compiler's.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-run.sh
        ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
endif()
