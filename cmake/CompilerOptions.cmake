add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers -fno-semantic-interposition)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x050F00)

# Every test program links all of the plug-in, so a quick linker is most of a quick rebuild.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold HAVE_MOLD)
if(HAVE_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
