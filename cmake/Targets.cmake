# The few kinds of target that the project is made of.

# Adds a library that exists only to precompile the given headers for other targets.
function(add_precompiled_headers name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE Qt5::Widgets)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <functional> <map> <memory> <optional> <span> <unordered_map> <unordered_set> <vector>
        <QApplication> <QDialog> <QDir> <QFile> <QHash> <QImage> <QMessageBox> <QPointer> <QVariant> <QWidget>
        ${ARGN})
endfunction()

add_precompiled_headers(qt-headers)

# Gives a target all the sources in and below a folder.
function(target_folder_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Sets a target up for code that uses Qt's widgets.
function(target_uses_qt target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PUBLIC Qt5::Widgets)
    target_precompile_headers(${target} REUSE_FROM qt-headers)
endfunction()

# Makes the current folder a layer of the plug-in: the object library tinctor-<folder>. Whatever links
# tinctor-objects gets all the layers.
function(add_plugin_layer)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(target tinctor-${folder})
    add_library(${target} OBJECT)
    target_folder_sources(${target} ${CMAKE_CURRENT_SOURCE_DIR})
    target_uses_qt(${target})
    target_link_libraries(${target} PUBLIC tinctor-headers)
    target_link_libraries(tinctor-objects INTERFACE $<TARGET_OBJECTS:${target}>)
    add_dependencies(tinctor-objects ${target})
endfunction()

# Embeds FILES in a target, uncompressed, as the Qt resources ":/<prefix>/<file name>".
function(target_embed_files target prefix)
    set(entries "")
    foreach(file IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH file)
        cmake_path(GET file FILENAME name)
        string(APPEND entries "<file alias=\"${name}\">${file}</file>\n")
    endforeach()
    string(MAKE_C_IDENTIFIER ${target}_${prefix} name)
    set(base ${CMAKE_CURRENT_BINARY_DIR}/${name})
    file(CONFIGURE OUTPUT ${base}.qrc CONTENT "<RCC><qresource prefix=\"/${prefix}\">\n${entries}</qresource></RCC>\n")
    add_custom_command(OUTPUT ${base}.cpp
                       COMMAND Qt5::rcc --no-compress --name ${name} --output ${base}.cpp ${base}.qrc
                       DEPENDS ${base}.qrc ${ARGN} VERBATIM)
    set_source_files_properties(${base}.cpp PROPERTIES SKIP_AUTOGEN ON SKIP_PRECOMPILE_HEADERS ON)
    target_sources(${target} PRIVATE ${base}.cpp)
endfunction()
