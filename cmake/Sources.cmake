# Sources are found, not listed: a new file joins the build by being there.

# Sets `result` to the .cpp files under the folders. `*Native.cpp` is left out on the web, `*Web.cpp` elsewhere.
function(find_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files RELATIVE "${PROJECT_SOURCE_DIR}" CONFIGURE_DEPENDS ${patterns})
    if(EMSCRIPTEN)
        list(FILTER files EXCLUDE REGEX "Native\\.cpp$")
    else()
        list(FILTER files EXCLUDE REGEX "Web\\.cpp$")
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# A static library of our own code.
function(add_module name)
    add_library(${name} STATIC ${ARGN})
    target_compile_options(${name} PRIVATE ${WARNINGS} ${OPTIMIZATION})
endfunction()

# A program of our own code, with the baked assets beside it. What is worth optimising lies in the modules.
function(add_program name)
    add_executable(${name} ${ARGN})
    target_compile_options(${name} PRIVATE ${WARNINGS} $<$<BOOL:${EMSCRIPTEN}>:-Os>)
    add_dependencies(${name} assets)
endfunction()
