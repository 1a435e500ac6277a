# SPDX-License-Identifier: MIT
# quillory_markup_escaped(TEXT OUT): TEXT with the five characters that end or open something in HTML and XML
# written as references, the same in both.
function(quillory_markup_escaped text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    string(REPLACE "'" "&#39;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
