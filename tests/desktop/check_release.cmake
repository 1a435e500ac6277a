# SPDX-License-Identifier: MIT
# Fails unless debian/changelog follows the release that the AppStream metadata names (VERSION):
# - the upstream version of its newest entry is the release's, whatever the entry's date (dch -r re-dates it at
#   upload) and with or without a repack suffix (+ds, +dfsg, +repack, with an optional number);
# - every upstream version it names has its release in the metadata, which keeps the earlier ones;
# and unless debian/control's Homepage is the build's HOMEPAGE. The changelog is read by dpkg-parsechangelog.
# Run: cmake -DPARSECHANGELOG=... -DCHANGELOG=... -DCONTROL=... -DMETAINFO=... -DVERSION=... -DHOMEPAGE=...
#      -P check_release.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${PARSECHANGELOG} --file ${CHANGELOG} --format rfc822 --all
    OUTPUT_VARIABLE entries RESULT_VARIABLE parsed ERROR_VARIABLE complaint)
string(REGEX MATCHALL "(^|\n)Version: [^\n]+" version_fields "${entries}")
if(NOT parsed EQUAL 0 OR NOT version_fields)
    message(FATAL_ERROR "${CHANGELOG}: dpkg-parsechangelog reads no versions: ${complaint}")
endif()
set(debian_versions "")
set(versions "")
foreach(field IN LISTS version_fields)
    string(REGEX REPLACE "^\n?Version: " "" debian_version "${field}")
    list(APPEND debian_versions "${debian_version}")
    # [epoch:]upstream[-revision]; a native version has no revision.
    string(REGEX REPLACE "^[0-9]+:" "" upstream "${debian_version}")
    string(REGEX REPLACE "-[^-]*$" "" upstream "${upstream}")
    string(REGEX REPLACE "[+~](ds|dfsg|repack)[0-9.]*$" "" upstream "${upstream}")
    list(APPEND versions "${upstream}")
endforeach()
list(GET versions 0 newest)
list(GET debian_versions 0 newest_entry)
if(NOT newest STREQUAL VERSION)
    message(FATAL_ERROR
        "${CHANGELOG}: its newest entry, ${newest_entry}, is of ${newest}; the metadata's newest release is ${VERSION}")
endif()
file(READ ${METAINFO} metainfo)
list(REMOVE_DUPLICATES versions)
foreach(version IN LISTS versions)
    string(REPLACE "." "\\." version_pattern "${version}")
    if(NOT metainfo MATCHES "<release version=\"${version_pattern}\"")
        message(FATAL_ERROR "${METAINFO}: no release ${version}, which ${CHANGELOG} names")
    endif()
endforeach()
file(STRINGS ${CONTROL} homepage REGEX "^Homepage: ")
if(NOT homepage STREQUAL "Homepage: ${HOMEPAGE}")
    message(FATAL_ERROR "${CONTROL}: '${homepage}', not the build's home page ${HOMEPAGE}")
endif()
