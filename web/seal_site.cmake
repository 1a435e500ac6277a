# SPDX-License-Identifier: MIT
# Writes SITE/sw.js from the WORKER template: its cache's name carries a hash of the contents of every other
# file in SITE, and its list names them, so that a release with any file changed has a worker of its own.
# Run: cmake -DSITE=... -DWORKER=web/sw.js -P seal_site.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(contents "")
set(names "")
foreach(file IN LISTS files)
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND contents "${file} ${hash}\n")
    list(APPEND names "\"${file}\"")
endforeach()
string(SHA256 release "${contents}")
string(SUBSTRING ${release} 0 16 release)
list(JOIN names ", " names)
file(READ ${WORKER} worker)
string(REPLACE "@SITE_CACHE@" "quillory-${release}" worker "${worker}")
string(REPLACE "@SITE_FILES@" "${names}" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")
