# The compiler, its flags and its cache.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR
        "Deadlift needs clang: g++ 12 miscompiles `if (co_await x)` and temporaries inside `co_await`, which the "
        "game's routines rely on. Configure with `cmake --preset release`, or run ./play.")
endif()

option(DEADLIFT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-unused-parameter)

if(EMSCRIPTEN)
    # Without -fexceptions at both steps, `catch` silently catches nothing.
    set(OPTIMIZATION -O2)
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fexceptions>)
    add_link_options(-O2 -fexceptions)
elseif(DEADLIFT_SANITIZE)
    set(OPTIMIZATION -O1)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -gline-tables-only -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined -fuse-ld=mold)
else()
    set(OPTIMIZATION -O2)
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(-fuse-ld=mold -Wl,--gc-sections)
endif()

if(EMSCRIPTEN)
    # Debian's emscripten needs Debian's Python and Node modules, whatever else is installed.
    set(launcher env EMSDK_PYTHON=/usr/bin/python3 NODE_PATH=/usr/share/nodejs)
    set(CMAKE_CXX_LINKER_LAUNCHER ${launcher})
endif()

# Paths are hashed relative to the checkout, so all checkouts on a machine share their objects.
find_program(CCACHE ccache)
if(CCACHE)
    list(APPEND launcher env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
         CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()
set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})

# Downloads and baked pieces that all checkouts share.
if(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(USER_CACHE_DIR "$ENV{XDG_CACHE_HOME}/deadlift")
else()
    set(USER_CACHE_DIR "$ENV{HOME}/.cache/deadlift")
endif()
