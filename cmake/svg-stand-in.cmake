# SPDX-License-Identifier: GPL-3.0-or-later
# Qt Svg is not built for Windows: until the arrow is painted without it, a
# stand-in of its renderer serves the Windows build under its name.
list(REMOVE_ITEM qt_components Svg)
add_library(Qt6::Svg INTERFACE IMPORTED)
set_target_properties(Qt6::Svg PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_CURRENT_LIST_DIR}/svg-stand-in)
