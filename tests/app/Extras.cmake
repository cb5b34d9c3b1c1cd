target_link_libraries(${target} PRIVATE halvane-window)
add_dependencies(${target} tinctor)

# Two modules that the host must refuse.
foreach(flaw NO_DEFINITION OTHER_SDK)
    set(module flawed-module-${flaw})
    configure_file(app/FlawedModule.cpp.in ${module}.cpp COPYONLY)
    add_library(${module} MODULE ${CMAKE_CURRENT_BINARY_DIR}/${module}.cpp)
    target_link_libraries(${module} PRIVATE kvcore)
    target_compile_definitions(${module} PRIVATE ${flaw})
    add_dependencies(${target} ${module})
    target_compile_definitions(${target} PRIVATE MODULE_WITH_${flaw}="$<TARGET_FILE:${module}>")
endforeach()
target_compile_definitions(${target} PRIVATE TINCTOR_MODULE="$<TARGET_FILE:tinctor>")
