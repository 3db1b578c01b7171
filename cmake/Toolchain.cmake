# Compiler, linker and cache settings shared by every target.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # The precompiled header is only cacheable with these relaxations; paths are hashed
    # relative to the source folder, so two checkouts of the tree share their cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(QUILLORY_WERROR)
    add_compile_options(-Werror)
endif()

if(QUILLORY_SANITIZE)
    set(_san -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_options(${_san})
    add_link_options(${_san})
    # The JPEG library is otherwise loaded late, by Qt's image plugin, and its thread-local
    # block then comes from malloc. This compiler's leak checker can misread such a block's
    # bounds and crash while scanning it at exit; loaded at start, the block sits in the
    # static thread-local area, which is always read right.
    find_library(QUILLORY_JPEG_RUNTIME NAMES libjpeg.so.62 jpeg)
    if(QUILLORY_JPEG_RUNTIME)
        add_link_options(LINKER:--push-state,--no-as-needed ${QUILLORY_JPEG_RUNTIME} LINKER:--pop-state)
    endif()
endif()

# Qt's own headers are not ours to warn about.
set(CMAKE_NO_SYSTEM_FROM_IMPORTED OFF)

# Every Quillory library and program links this for its common settings and precompiled header.
add_library(quillory_options INTERFACE)
target_include_directories(quillory_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(quillory_options INTERFACE
    QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER QUILLORY_VERSION="${PROJECT_VERSION}")

function(quillory_pch target)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/platform/base/Precompiled.h)
endfunction()
