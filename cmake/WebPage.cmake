# The site: the files of web/, and the game as deadlift.js, deadlift.wasm and deadlift.data (the baked assets, which
# the program finds under /assets). `cmake --install build/web --prefix FOLDER` copies it without the build's own files.

set(openal_library "${PROJECT_SOURCE_DIR}/cmake/web/openal.js")
target_link_options(deadlift PRIVATE
    --bind -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_ES6=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    "SHELL:--js-library \"${openal_library}\""
    "SHELL:--preload-file \"${BAKED_DIR}@/assets\"")
set_property(TARGET deadlift APPEND PROPERTY LINK_DEPENDS "${BAKED_STAMP}" "${openal_library}")
add_custom_command(TARGET deadlift POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -P "${PROJECT_SOURCE_DIR}/cmake/web/list-files.cmake"
    VERBATIM)

# What the browser tests see the game through.
target_sources(deadlift PRIVATE tools/playtest/InspectorWeb.cpp tools/playtest/Sight.cpp)
target_include_directories(deadlift PRIVATE tools)

file(GLOB page_files RELATIVE "${PROJECT_SOURCE_DIR}/web" CONFIGURE_DEPENDS web/*)
foreach(name ${page_files})
    configure_file("web/${name}" "${PROJECT_BINARY_DIR}/${name}" COPYONLY)
endforeach()

function(add_page_picture name source width)
    add_custom_command(OUTPUT ${name}
        COMMAND rsvg-convert --width ${width} --output ${name} "${PROJECT_SOURCE_DIR}/${source}"
        DEPENDS ${source}
        VERBATIM)
    target_sources(deadlift PRIVATE "${PROJECT_BINARY_DIR}/${name}")
    set(page_files ${page_files} ${name} PARENT_SCOPE)
endfunction()
add_page_picture(title.png assets/art/menu/title.svg 1332)
add_page_picture(icon-192.png web/icon.svg 192)
add_page_picture(icon-512.png web/icon.svg 512)

list(APPEND page_files files.json deadlift.js deadlift.wasm deadlift.data)
list(TRANSFORM page_files PREPEND "${PROJECT_BINARY_DIR}/")
install(FILES ${page_files} DESTINATION .)
install(DIRECTORY "${BAKED_DIR}/pages" "${BAKED_DIR}/fonts" DESTINATION assets)
