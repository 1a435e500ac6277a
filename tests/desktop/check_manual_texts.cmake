# SPDX-License-Identifier: MIT
# Fails unless the manual page shows what the window's FORM (as built) shows: the statement the window starts
# with, line for line, in the page's no-fill block, and the instructions' largest count as the one up to
# which "Solve it!" lists fillings; and unless every placeholder of the page was filled.
# Run: cmake -DPAGE=.../quillory.6 -DFORM=.../form1.ui -P check_manual_texts.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${PAGE} page)
file(READ ${FORM} form)

# The text in the widget's plainText, with the form's character references read back.
function(form_text widget out)
    string(FIND "${form}" "name=\"${widget}\"" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${FORM}: no widget ${widget}")
    endif()
    string(SUBSTRING "${form}" ${at} -1 rest)
    string(FIND "${rest}" "<property name=\"plainText\">" at)
    string(SUBSTRING "${rest}" ${at} -1 rest)
    string(FIND "${rest}" "<string>" start)
    string(FIND "${rest}" "</string>" end)
    math(EXPR start "${start} + 8")
    math(EXPR length "${end} - ${start}")
    string(SUBSTRING "${rest}" ${start} ${length} text)
    string(REPLACE "&#39;" "'" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(page MATCHES "@[A-Z_]+@")
    message(FATAL_ERROR "${PAGE}: a placeholder left unfilled: ${CMAKE_MATCH_0}")
endif()

form_text(Memo1 statement)
# The page drops the spaces at the lines' ends and the last newline; roff shows \e as a backslash and \& as
# nothing.
string(REGEX REPLACE " +\n" "\n" statement "${statement}")
string(REGEX REPLACE "\n$" "" statement "${statement}")
if(NOT page MATCHES "\n\\.nf\n([^\n]*(\n[^\n]*)*)\n\\.fi\n")
    message(FATAL_ERROR "${PAGE}: no .nf block")
endif()
string(REGEX REPLACE "\n\\.fi\n.*" "" shown "${CMAKE_MATCH_1}")
string(REPLACE "\\&" "" shown "${shown}")
string(REPLACE "\\e" "\\" shown "${shown}")
if(NOT shown STREQUAL statement)
    message(FATAL_ERROR "${PAGE}: the statement shows as\n${shown}\nnot as the window's\n${statement}")
endif()

form_text(Memo2 instructions)
if(NOT instructions MATCHES "cannot exceed ([0-9]+)\\.")
    message(FATAL_ERROR "${FORM}: the instructions name no largest count")
endif()
set(largest ${CMAKE_MATCH_1})
string(REGEX REPLACE "[ \n]+" " " prose "${page}")
if(NOT prose MATCHES "lists every filling with numbers up to ${largest}\\.")
    message(FATAL_ERROR "${PAGE}: Solve it! lists fillings up to no ${largest}, the instructions' largest count")
endif()
