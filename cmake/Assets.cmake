# The `assets` target bakes assets/ into the build folder. It runs with every build and finds out itself what changed.

# Debian's python3-pil and python3-numpy belong to this interpreter, whichever one comes first on the PATH.
set(DEADLIFT_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that bakes the assets")

set(BAKED_DIR "${PROJECT_BINARY_DIR}/assets")
set(BAKED_STAMP "${PROJECT_BINARY_DIR}/assets.stamp")

add_custom_target(assets ALL
    COMMAND "${DEADLIFT_PYTHON}" tools/bake/bake.py assets "${BAKED_DIR}" --stamp "${BAKED_STAMP}"
            --cache "${USER_CACHE_DIR}/bake"
    BYPRODUCTS "${BAKED_STAMP}"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    COMMENT "Baking assets"
    VERBATIM)
