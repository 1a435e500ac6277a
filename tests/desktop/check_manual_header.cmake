# SPDX-License-Identifier: MIT
# Fails unless the manual page's .TH line names the page QUILLORY in section 6, and gives the release's DATE
# (YYYY-MM-DD) as its date, "Quillory VERSION" as its source and "Games Manual" as its manual, each in its
# place: man and mandoc show the date in the middle of the footer and the source at its left.
# Run: cmake -DPAGE=.../quillory.6 -DVERSION=... -DDATE=... -P check_manual_header.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${PAGE} header REGEX "^\\.TH ")
set(argument "(\"[^\"]*\"|[^ \"]+)")
if(NOT header MATCHES "^\\.TH ${argument} ${argument} ${argument} ${argument} ${argument}$")
    message(FATAL_ERROR "${PAGE}: no .TH line of five arguments: '${header}'")
endif()
set(arguments "")
foreach(index RANGE 1 5)
    list(APPEND arguments "${CMAKE_MATCH_${index}}")
endforeach()
set(found "")
foreach(value IN LISTS arguments)
    string(REGEX REPLACE "^\"(.*)\"$" "\\1" value "${value}")
    list(APPEND found "${value}")
endforeach()
set(expected "QUILLORY;6;${DATE};Quillory ${VERSION};Games Manual")
if(NOT found STREQUAL expected)
    message(FATAL_ERROR "${PAGE}: .TH gives '${found}' (title;section;date;source;manual), not '${expected}'")
endif()
