# Writes OUTPUT: the TEMPLATE page with its placeholders replaced by the STYLE, the ENGINE_SCRIPT, the
# ENGINE_WASM (as base64), the page's SCRIPT, the content security POLICY, and the HOMEPAGE and CAPTION,
# escaped for HTML. SITE_HEAD, where given, is a file of markup for the head, and SITE_SCRIPT a script for
# the end of the body; without them those places stay empty.
cmake_minimum_required(VERSION 3.25)
file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)
file(READ ${ENGINE_SCRIPT} engine)
file(READ ${SCRIPT} script)
execute_process(COMMAND base64 --wrap=0 ${ENGINE_WASM} OUTPUT_VARIABLE wasm COMMAND_ERROR_IS_FATAL ANY)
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

# Placeholders go in one at a time, the settings first, so that nothing inlined is read as one.
string(REPLACE "@QUILLORY_HOMEPAGE@" "${homepage}" page "${page}")
string(REPLACE "@QUILLORY_CAPTION@" "${caption}" page "${page}")
string(REPLACE "@CONTENT_SECURITY_POLICY@" "${POLICY}" page "${page}")
string(REPLACE "<!-- @SITE_HEAD@ -->" "${site_head}" page "${page}")
string(REPLACE "<!-- @SITE_SCRIPT@ -->" "${site_script}" page "${page}")
string(REPLACE "/* @PAGE_STYLE@ */" "${style}" page "${page}")
string(REPLACE "/* @ENGINE_SCRIPT@ */" "${engine}" page "${page}")
string(REPLACE "@ENGINE_WASM_BASE64@" "${wasm}" page "${page}")
string(REPLACE "/* @PAGE_SCRIPT@ */" "${script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
