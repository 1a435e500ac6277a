# Writes OUTPUT: the TEMPLATE page with its placeholders replaced by the STYLE, the ENGINE_SCRIPT, the
# ENGINE_WASM (as base64) and the page's SCRIPT, and every @QUILLORY_HOMEPAGE@ by HOMEPAGE.
cmake_minimum_required(VERSION 3.25)
file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)
file(READ ${ENGINE_SCRIPT} engine)
file(READ ${SCRIPT} script)
execute_process(COMMAND base64 --wrap=0 ${ENGINE_WASM} OUTPUT_VARIABLE wasm COMMAND_ERROR_IS_FATAL ANY)

# Placeholders go in one at a time, and the home page first, so that nothing inlined is read as one.
string(REPLACE "@QUILLORY_HOMEPAGE@" "${HOMEPAGE}" page "${page}")
string(REPLACE "/* @PAGE_STYLE@ */" "${style}" page "${page}")
string(REPLACE "/* @ENGINE_SCRIPT@ */" "${engine}" page "${page}")
string(REPLACE "@ENGINE_WASM_BASE64@" "${wasm}" page "${page}")
string(REPLACE "/* @PAGE_SCRIPT@ */" "${script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
