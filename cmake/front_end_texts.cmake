# SPDX-License-Identifier: MIT
# The texts that the window, the page and the manual page share, each written once:
# - QUILLORY_DEFAULT_STATEMENT, the statement that the puzzle starts with, and QUILLORY_INSTRUCTIONS, the
#   window's instructions above it, as its design lines them; QUILLORY_PAGE_INSTRUCTIONS, the page's, which
#   reflow. window/form1.ui holds @QUILLORY_DEFAULT_STATEMENT@ and @QUILLORY_INSTRUCTIONS@ in their places,
#   web/page.html @QUILLORY_DEFAULT_STATEMENT@ and @QUILLORY_PAGE_INSTRUCTIONS@; both take the texts in at
#   build time, escaped for markup. The manual page takes in the statement escaped for roff.
# - QUILLORY_MAX_COUNT, QUILLORY_LARGEST_GUESS, QUILLORY_LONGEST_STATEMENT and QUILLORY_LONGEST_LINE_TEXT: the
#   engine's MaxCount, LargestGuess, LongestStatement and LongestLineText, read from its headers, which stay
#   their one source.
include(${CMAKE_CURRENT_LIST_DIR}/markup_escaped.cmake)

# quillory_engine_constant(HEADER NAME OUT): OUT is the whole number that engine/HEADER defines as
# `inline constexpr TYPE NAME = NUMBER;`. A change to the header configures the build anew.
function(quillory_engine_constant header name out)
    set(path ${PROJECT_SOURCE_DIR}/engine/${header})
    file(STRINGS ${path} definitions REGEX "constexpr [A-Za-z0-9_:]+ ${name} = ")
    # file(STRINGS) writes a line's semicolon as "\;", so that the line stays one item of the list.
    if(NOT definitions MATCHES "^inline constexpr [A-Za-z0-9_:]+ ${name} = ([0-9]+)\\\\;$")
        message(FATAL_ERROR "engine/${header}: no `inline constexpr TYPE ${name} = NUMBER;` in one line")
    endif()
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
endfunction()

quillory_engine_constant(tally.h MaxCount QUILLORY_MAX_COUNT)
quillory_engine_constant(commands.h LargestGuess QUILLORY_LARGEST_GUESS)
quillory_engine_constant(box_limits.h LongestStatement QUILLORY_LONGEST_STATEMENT)
quillory_engine_constant(box_limits.h LongestLineText QUILLORY_LONGEST_LINE_TEXT)

# The lines keep the spaces at their ends, as the boxes have always shown them.
string(JOIN "\n" QUILLORY_DEFAULT_STATEMENT
    "This rectangle holds __________ L's, "
    "__________ N's, and __________ vowels "
    "in all."
    "")
string(JOIN "\n" QUILLORY_INSTRUCTIONS
    "Find the spelled out numbers to make the "
    "statement below true. You may modify the text, and "
    "the letters to test."
    ""
    "Enter your guesses in the fields at right and "
    "click the \"Check my guesses\" button, or click the "
    "\"Solve\" button to let the program solve it."
    ""
    "Currently the tested letter or vowel count "
    "cannot exceed ${QUILLORY_MAX_COUNT}.")
# The page's own instructions: paragraphs that reflow at any width, in the words of the page's arrangement,
# where the guesses stand under "My Guesses" in every arrangement.
string(JOIN "\n" QUILLORY_PAGE_INSTRUCTIONS
    "Find the spelled out numbers to make the statement below true. You may modify the text, and the letters to test."
    ""
    "Enter your guesses under \"My Guesses\" and click the \"Check my guesses\" button, or click the \"Solve it!\" button to let the program solve it."
    ""
    "Currently the tested letter or vowel count cannot exceed ${QUILLORY_MAX_COUNT}.")

# quillory_configure_form(OUTPUT): window/form1.ui with the shared texts in, for uic and for the tests that
# hold the window and the page to the form.
function(quillory_configure_form output)
    quillory_markup_escaped("${QUILLORY_DEFAULT_STATEMENT}" QUILLORY_DEFAULT_STATEMENT)
    quillory_markup_escaped("${QUILLORY_INSTRUCTIONS}" QUILLORY_INSTRUCTIONS)
    configure_file(${PROJECT_SOURCE_DIR}/window/form1.ui ${output} @ONLY)
endfunction()

# quillory_roff_escaped(TEXT OUT): TEXT as lines of a manual page's no-fill block: a backslash as \e, a line
# that would start a request (with "." or "'") behind \&, without the spaces at the lines' ends, which
# mandoc reports, and without a last newline.
function(quillory_roff_escaped text out)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE " +\n" "\n" text "${text}")
    string(REGEX REPLACE " +$" "" text "${text}")
    string(REGEX REPLACE "\n$" "" text "${text}")
    string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" text "${text}")
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
