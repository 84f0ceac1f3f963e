# The site: the files of web/, and the game as deadlift.js, deadlift.wasm and deadlift.data (the baked assets, which
# the program finds under /assets).

target_link_options(deadlift PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    "SHELL:--preload-file \"${BAKED_DIR}@/assets\"")
set_property(TARGET deadlift APPEND PROPERTY LINK_DEPENDS "${BAKED_STAMP}")

file(GLOB_RECURSE page_files RELATIVE "${PROJECT_SOURCE_DIR}/web" CONFIGURE_DEPENDS web/*)
foreach(name ${page_files})
    configure_file("web/${name}" "${PROJECT_BINARY_DIR}/${name}" COPYONLY)
endforeach()
