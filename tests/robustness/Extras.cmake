# A locale with a decimal comma. Few systems have one installed, so the build makes its own.
set(locales ${CMAKE_CURRENT_BINARY_DIR}/locales)
add_custom_command(OUTPUT ${locales}/de_DE.UTF-8/LC_NUMERIC
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${locales}
                   COMMAND localedef --inputfile=de_DE --charmap=UTF-8 ${locales}/de_DE.UTF-8
                   VERBATIM)
target_sources(${target} PRIVATE ${locales}/de_DE.UTF-8/LC_NUMERIC)
target_compile_definitions(${target} PRIVATE LOCALES_FOLDER="${locales}")
