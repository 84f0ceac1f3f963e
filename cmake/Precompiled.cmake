# Precompiled library headers, which are most of what a typical source file costs to compile.
#
# CMake's own support writes the checkout's path into the result, and no two checkouts could then share compiled
# objects. These lie in the user's cache folder instead. The web build goes without, so it finds a missing #include.

set(STANDARD_HEADERS algorithm array chrono cmath coroutine deque filesystem functional map memory optional set span
    string string_view typeindex unordered_map unordered_set variant vector fmt/format.h)

# Has `target`, which is compiled at `optimization`, start from the standard headers and any further ones.
function(use_precompiled_headers target optimization)
    if(EMSCRIPTEN)
        return()
    endif()
    get_directory_property(options COMPILE_OPTIONS)
    set(compile "${CMAKE_CXX_COMPILER}" -std=c++20 ${options} ${optimization} -DFMT_SHARED -DGTEST_HAS_PTHREAD=1)
    set(text "")
    foreach(name ${STANDARD_HEADERS} ${ARGN})
        string(APPEND text "#include <${name}>\n")
    endforeach()
    string(MD5 key "${compile} ${CMAKE_CXX_COMPILER_VERSION} ${text}")
    set(header "${USER_CACHE_DIR}/headers/${key}.h")

    get_property(checked GLOBAL PROPERTY PRECOMPILED_${key})
    if(NOT checked)
        set_property(GLOBAL PROPERTY PRECOMPILED_${key} TRUE)
        file(LOCK "${header}.lock" GUARD FUNCTION)
        execute_process(COMMAND ${compile} -fsyntax-only -Xclang -fmodules-validate-system-headers
                                -include-pch "${header}.pch" -x c++ /dev/null
                        RESULT_VARIABLE stale ERROR_QUIET)
        if(stale)
            file(WRITE "${header}" "${text}")
            execute_process(COMMAND ${compile} -fpch-instantiate-templates -x c++-header "${header}" -o "${header}.pch"
                            COMMAND_ERROR_IS_FATAL ANY)
        endif()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${header}.pch")
    endif()
    target_compile_options(${target} PRIVATE "SHELL:-include-pch \"${header}.pch\"")
endfunction()
