# SPDX-License-Identifier: MIT
# Writes OUTPUT: the TEMPLATE page with its placeholders replaced by the STYLE, the ENGINE_SCRIPT, the
# ENGINE_WASM (in base64, below), the page's SCRIPT (the style and the scripts shortened as said below), the
# content security POLICY, and the HOMEPAGE, the CAPTION and the texts of the files STATEMENT and INSTRUCTIONS,
# the boxes' first texts, escaped for HTML. SITE_HEAD, where given, is a file of markup for the head, and
# SITE_SCRIPT a script for the body, run before the engine's and the page's, so that it adds no work to the
# task that ends the page's loading; without them those places stay empty.
cmake_minimum_required(VERSION 3.25)
file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)
file(READ ${ENGINE_SCRIPT} engine)
file(READ ${SCRIPT} script)
# The WebAssembly in base64, which the browser reads natively (page.js): each 3 bytes as 4 characters, each of
# 6 bits, the most significant first, and a last group of 1 or 2 bytes padded with zero bits and "=" to 4.
set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
file(READ ${ENGINE_WASM} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR tail "${hex_length} % 6")
if(tail GREATER 0)
    math(EXPR padding_length "6 - ${tail}")
    string(REPEAT "0" ${padding_length} padding)
    string(APPEND hex "${padding}")
endif()
string(REGEX MATCHALL "......" groups "${hex}")
set(encoded "")
foreach(group IN LISTS groups)
    math(EXPR value "0x${group}")
    foreach(shift 18 12 6 0)
        math(EXPR digit "(${value} >> ${shift}) & 63")
        string(SUBSTRING "${alphabet}" ${digit} 1 character)
        string(APPEND encoded "${character}")
    endforeach()
endforeach()
if(tail GREATER 0)
    # Of the last group's 4 characters, the first (bytes + 1), then "=" for each byte missing.
    string(LENGTH "${encoded}" length)
    math(EXPR kept "${length} - 4 + ${tail} / 2 + 1")
    math(EXPR missing "3 - ${tail} / 2")
    string(SUBSTRING "${encoded}" 0 ${kept} encoded)
    string(REPEAT "=" ${missing} padding)
    string(APPEND encoded "${padding}")
endif()
set(wasm "${encoded}")
# What the browser needs of the scripts and the style, which are written for their readers: each line without its
# indentation, and without the lines that are empty or only a comment ("//" lines in the script, lines of a
# "/* */" block in the style, whose comments start and end lines of their own) or a comment after a statement's
# semicolon in the script; in the style, no space beside a brace, a colon, a semicolon or a comma, as no
# selector of it starts with a colon. No string in either spans lines.
function(shorten_script variable)
    set(text "${${variable}}")
    string(REGEX REPLACE "\n[ ]+" "\n" text "\n${text}")
    string(REGEX REPLACE "\n//[^\n]*" "" text "${text}")
    string(REGEX REPLACE ";  // [^\n]*" ";" text "${text}")
    string(REGEX REPLACE "\n\n+" "\n" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()
shorten_script(engine)
shorten_script(script)
string(REGEX REPLACE "\n[ ]+" "\n" style "\n${style}")
string(REGEX REPLACE "\n/[*]([^*]|[*][^/])*[*]/" "" style "${style}")
string(REGEX REPLACE "[ ]*([{}:;,])[ \n]*" "\\1" style "${style}")
string(REGEX REPLACE "\n\n+" "\n" style "${style}")
set(site_head "")
set(site_script "")
if(SITE_HEAD)
    file(READ ${SITE_HEAD} site_head)
endif()
if(SITE_SCRIPT)
    file(READ ${SITE_SCRIPT} site_script)
    set(site_script "<script>\n${site_script}</script>")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/markup_escaped.cmake)
quillory_markup_escaped("${HOMEPAGE}" homepage)
quillory_markup_escaped("${CAPTION}" caption)
file(READ ${STATEMENT} statement)
quillory_markup_escaped("${statement}" statement)
file(READ ${INSTRUCTIONS} instructions)
quillory_markup_escaped("${instructions}" instructions)

# The markup without the line breaks and indentation before its tags, before any text goes in: the page has no
# text that they would space, and its inline controls stand in flexible boxes, which space them themselves.
string(REGEX REPLACE "\n[ ]*<" "<" page "${page}")
string(REGEX REPLACE "\n[ ]+" "\n" page "${page}")

# Placeholders go in one at a time, the settings first, so that nothing inlined is read as one.
string(REPLACE "@QUILLORY_HOMEPAGE@" "${homepage}" page "${page}")
string(REPLACE "@QUILLORY_CAPTION@" "${caption}" page "${page}")
string(REPLACE "@QUILLORY_DEFAULT_STATEMENT@" "${statement}" page "${page}")
string(REPLACE "@QUILLORY_PAGE_INSTRUCTIONS@" "${instructions}" page "${page}")
string(REPLACE "@CONTENT_SECURITY_POLICY@" "${POLICY}" page "${page}")
string(REPLACE "<!-- @SITE_HEAD@ -->" "${site_head}" page "${page}")
string(REPLACE "<!-- @SITE_SCRIPT@ -->" "${site_script}" page "${page}")
string(REPLACE "/* @PAGE_STYLE@ */" "${style}" page "${page}")
string(REPLACE "/* @ENGINE_SCRIPT@ */" "${engine}" page "${page}")
string(REPLACE "@ENGINE_WASM_TEXT@" "${wasm}" page "${page}")
string(REPLACE "/* @PAGE_SCRIPT@ */" "${script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
