# The probe is no part of the test program: Qt loads it into the real host.
set(probe_source ${CMAKE_CURRENT_SOURCE_DIR}/journey/probe/Probe.cpp)
get_target_property(sources ${target} SOURCES)
list(REMOVE_ITEM sources ${probe_source})
set_target_properties(${target} PROPERTIES SOURCES "${sources}")

set(probe_plugins ${CMAKE_CURRENT_BINARY_DIR}/journey-plugins)
add_library(journey-probe MODULE ${probe_source})
target_link_libraries(journey-probe PRIVATE tinctor-headers)
# It reads the fields of the canvas, whose type information the plug-in does not export.
target_compile_options(journey-probe PRIVATE -fno-sanitize=vptr)
set_target_properties(journey-probe PROPERTIES AUTOMOC ON LIBRARY_OUTPUT_DIRECTORY ${probe_plugins}/generic)

add_dependencies(${target} halvane journey-probe)
target_compile_definitions(${target} PRIVATE HALVANE="$<TARGET_FILE:halvane>" PROBE_PLUGINS="${probe_plugins}")
