# SPDX-License-Identifier: MIT
# Fails unless every source, script and build file under SOURCE_DIR names its licence in an
# SPDX-License-Identifier line among its first three, as distributions' licence checkers read them: MIT, but
# for the AppStream metadata, which is CC0-1.0 as AppStream asks (debian/copyright says the same). Build
# trees, installed npm packages and the fuzzers' corpus (inputs, not sources) are passed over.
# Run: cmake -DSOURCE_DIR=... -P check_licence_notices.cmake
cmake_minimum_required(VERSION 3.25)
set(patterns CMakeLists.txt *.cmake *.cpp *.h *.js *.mjs *.css *.html *.ui *.in *.sh *.py)
list(TRANSFORM patterns PREPEND "${SOURCE_DIR}/")
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${patterns})
list(FILTER sources EXCLUDE REGEX "(^|/)(build[^/]*|node_modules|\\.git)/|^fuzz/corpus/")
set(unmarked "")
foreach(source IN LISTS sources)
    set(licence MIT)
    if(source MATCHES "\\.metainfo\\.xml\\.in$")
        set(licence CC0-1.0)
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} head LIMIT_COUNT 3)
    if(NOT head MATCHES "SPDX-License-Identifier: ${licence}([^A-Za-z0-9.+-]|$)")
        list(APPEND unmarked ${source})
    endif()
endforeach()
if(unmarked)
    list(JOIN unmarked "\n  " unmarked)
    message(FATAL_ERROR "no SPDX-License-Identifier line of the file's licence atop:\n  ${unmarked}")
endif()
