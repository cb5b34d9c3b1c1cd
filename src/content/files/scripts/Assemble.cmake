# cmake -DOUTPUT_FOLDER=<folder> -P Assemble.cmake
#
# Writes every script of this folder with its lines of the form
#     //#include "relative/path.hvs"
# replaced by that file, indented like the line. The host's script language has no includes, and a support script must
# stand alone.
cmake_minimum_required(VERSION 3.25)

# The stored form of the scripts: CR LF line ends and one after the last line, except for these.
set(lf_only T_SURFACE_RESET T_VOLUME_GLOBAL T_LIGHT T_LIGHT_RESET T_IMAGER T_CAMERA_RESET)
set(open_ended T_SURFACE_ATTR T_DISPLACEMENT_ATTR)

function(expand file result)
    cmake_path(GET file PARENT_PATH folder)
    file(READ ${file} text)
    string(REGEX REPLACE "\n$" "" text "\n${text}")
    while(text MATCHES "\n(\t*)//#include \"([^\"]+)\"")
        set(line "${CMAKE_MATCH_0}")
        set(indent "${CMAKE_MATCH_1}")
        expand(${folder}/${CMAKE_MATCH_2} fragment)
        string(REGEX REPLACE "\n([^\n])" "\n${indent}\\1" fragment "\n${fragment}")
        string(REPLACE "${line}" "${fragment}" text "${text}")
    endwhile()
    string(SUBSTRING "${text}" 1 -1 text)
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

file(GLOB sources ${CMAKE_CURRENT_LIST_DIR}/*.hvs)
foreach(source IN LISTS sources)
    cmake_path(GET source STEM name)
    expand(${source} script)
    if(NOT name IN_LIST open_ended)
        string(APPEND script "\n")
    endif()
    if(NOT name IN_LIST lf_only)
        string(REPLACE "\n" "\r\n" script "${script}")
    endif()
    file(WRITE ${OUTPUT_FOLDER}/${name}.hvs "${script}")
endforeach()
