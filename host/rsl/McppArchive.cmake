# Makes the copy of mcpp's library that the preprocessor links: one object whose variables lie in the two sections of
# McppVariables.ld, whose calls that allocate, open files or compare go to the preprocessor's own functions, and whose
# count of errors, named `errors` there, the preprocessor reads as `mcpp_errors`. The build fails when the library calls
# anything else that is not known, since a call that allocates or opens behind the preprocessor's back would outlive
# the run that made it.
# Takes ARCHIVE, OUTPUT, SCRIPT, WORK and the tools AR, LINKER, OBJCOPY, OBJDUMP and NM.
cmake_minimum_required(VERSION 3.25)

set(renamed fopen=mcpp_open_file fclose=mcpp_close_file malloc=mcpp_malloc realloc=mcpp_realloc free=mcpp_free
            memcmp=mcpp_compare errors=mcpp_errors)
# What mcpp 2.7.2 calls besides: none of these allocates a block that the caller is to free, or holds a file open.
set(known _GLOBAL_OFFSET_TABLE_ __ctype_b_loc __ctype_tolower_loc __errno_location __longjmp_chk __memcpy_chk
          __memmove_chk __sprintf_chk __stack_chk_fail __stpcpy_chk __strcat_chk __strcpy_chk __vfprintf_chk
          __vsprintf_chk __xstat _setjmp ctime ferror fflush fgets fputc fputs fseek ftell getcwd getenv memcpy memmove
          memset readlink stderr stdin stdout stpcpy strcat strchr strcmp strcpy strcspn strlen strrchr strstr strtol
          time)

function(run)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE failed OUTPUT_VARIABLE output
                    ERROR_VARIABLE errors)
    if(failed)
        message(FATAL_ERROR "${ARGN}: ${errors}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
run(${AR} x ${ARCHIVE})
file(GLOB objects ${WORK}/*.o)
run(${LINKER} -r -d -T ${SCRIPT} -o mcpp.o ${objects})
set(redefinitions)
foreach(pair IN LISTS renamed)
    list(APPEND redefinitions --redefine-sym ${pair})
endforeach()
run(${OBJCOPY} ${redefinitions} mcpp.o)

run(${NM} -u mcpp.o)
string(REGEX MATCHALL "[^ \n]+\n" calls "${output}")
set(unknown)
foreach(call IN LISTS calls)
    string(STRIP ${call} call)
    if(NOT call STREQUAL "U" AND NOT call IN_LIST known AND NOT call MATCHES "^mcpp_")
        list(APPEND unknown ${call})
    endif()
endforeach()
if(unknown)
    message(FATAL_ERROR "mcpp's library calls ${unknown}, which the preprocessor does not know. If it allocates or "
                        "opens, rename it to a function of the preprocessor's; if not, add it to the known calls.")
endif()

# Every section that is written to at run time must be one of the two.
run(${OBJDUMP} -h mcpp.o)
string(REGEX MATCHALL "[0-9]+ +[^ ]+ +[0-9a-f]+ [^\n]*\n[^\n]*" sections "${output}")
foreach(section IN LISTS sections)
    string(REGEX MATCH "^[0-9]+ +([^ ]+)" name "${section}")
    set(name ${CMAKE_MATCH_1})
    if(section MATCHES "ALLOC" AND NOT section MATCHES "READONLY|CODE" AND NOT name MATCHES "^mcpp_(data|bss)$")
        message(FATAL_ERROR "mcpp's library writes to ${name}, which the preprocessor would not put back")
    endif()
endforeach()

file(REMOVE ${OUTPUT})
run(${AR} rcs ${OUTPUT} mcpp.o)
