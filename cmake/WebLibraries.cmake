# The same libraries as NativeLibraries.cmake offers, compiled for the web from Debian's sources.
# Their own build scripts take minutes to configure under emscripten, so their files are compiled directly.

enable_language(C)

set(SOURCES_DIR "${USER_CACHE_DIR}/web-sources")
execute_process(COMMAND "${PROJECT_SOURCE_DIR}/tools/fetch-web-sources" "${SOURCES_DIR}" COMMAND_ERROR_IS_FATAL ANY)

# Header-only libraries are copied, because /usr/include on the path would hide emscripten's C library.
set(HEADERS_DIR "${PROJECT_BINARY_DIR}/include")
foreach(library CLI fmt glm nlohmann stb)
    file(COPY /usr/include/${library} DESTINATION "${HEADERS_DIR}")
endforeach()

# A static library from the files that match the patterns under `folder`, whose headers lie in its `include`.
function(add_web_library name folder include)
    list(TRANSFORM ARGN PREPEND "${folder}/" OUTPUT_VARIABLE patterns)
    file(GLOB sources ${patterns})
    add_library(${name} STATIC ${sources})
    target_compile_options(${name} PRIVATE -O2 -w)
    target_include_directories(${name} SYSTEM PUBLIC "${folder}/${include}")
endfunction()

set(sdl_sources
    . atomic audio audio/emscripten audio/dummy audio/disk cpuinfo events file filesystem/emscripten haptic
    haptic/dummy hidapi joystick joystick/emscripten libm loadso/dlopen locale locale/emscripten misc misc/emscripten
    power power/emscripten render render/opengles2 render/software sensor sensor/dummy stdlib thread thread/generic
    timer timer/unix video video/emscripten video/dummy video/yuv2rgb)
list(TRANSFORM sdl_sources REPLACE ".+" "src/\\0/*.c")
add_web_library(sdl "${SOURCES_DIR}/libsdl2" include ${sdl_sources})
target_link_options(sdl INTERFACE "SHELL:--js-library \"${PROJECT_SOURCE_DIR}/cmake/web/sdl-needs.js\"")

add_web_library(sdl_image "${SOURCES_DIR}/libsdl2-image" . IMG*.c)
target_compile_definitions(sdl_image PRIVATE USE_STBIMAGE LOAD_PNG)
target_link_libraries(sdl_image PUBLIC sdl)

add_web_library(freetype "${SOURCES_DIR}/freetype" include
    src/base/ftbase.c src/base/ftbitmap.c src/base/ftdebug.c src/base/ftglyph.c src/base/ftinit.c src/base/ftmm.c
    src/base/ftstroke.c src/base/ftsystem.c src/autofit/autofit.c src/gzip/ftgzip.c src/psnames/psnames.c
    src/sfnt/sfnt.c src/smooth/smooth.c src/truetype/truetype.c)
target_include_directories(freetype PRIVATE cmake/web)
target_compile_definitions(freetype PRIVATE FT2_BUILD_LIBRARY "FT_CONFIG_MODULES_H=<freetype-modules.inc>")

add_web_library(sdl_ttf "${SOURCES_DIR}/libsdl2-ttf" . SDL_ttf.c)
target_link_libraries(sdl_ttf PUBLIC sdl PRIVATE freetype)

add_web_library(box2d "${SOURCES_DIR}/box2d" include src/*/*.cpp)
target_include_directories(box2d PRIVATE "${SOURCES_DIR}/box2d/src")

file(CONFIGURE OUTPUT "${GENERATED_DIR}/stb_vorbis.c" CONTENT "#include <stb/stb_vorbis.h>\n")
add_web_library(stb_vorbis "${PROJECT_BINARY_DIR}" include generated/stb_vorbis.c)

add_library(common_libraries INTERFACE)
target_include_directories(common_libraries SYSTEM INTERFACE "${HEADERS_DIR}")
target_compile_definitions(common_libraries INTERFACE FMT_HEADER_ONLY)

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE sdl sdl_image sdl_ttf box2d stb_vorbis openal)
