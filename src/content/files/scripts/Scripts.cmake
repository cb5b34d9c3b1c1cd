# The support-script templates and default scripts. Each .hvs file of this folder is put together at build time with
# the fragments that it includes; ASSEMBLED_SCRIPTS lists the results.

file(GLOB script_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.hvs)
file(GLOB script_fragments CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fragments/*.hvs)

set(assembled_folder ${CMAKE_CURRENT_BINARY_DIR}/scripts)
list(TRANSFORM script_sources REPLACE "^.*/" "${assembled_folder}/" OUTPUT_VARIABLE ASSEMBLED_SCRIPTS)

add_custom_command(
    OUTPUT ${ASSEMBLED_SCRIPTS}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT_FOLDER=${assembled_folder} -P ${CMAKE_CURRENT_LIST_DIR}/Assemble.cmake
    DEPENDS ${script_sources} ${script_fragments} ${CMAKE_CURRENT_LIST_DIR}/Assemble.cmake
    COMMENT "Assembling the support scripts"
    VERBATIM)
