set(PAVILION_ASSETS ${PROJECT_BINARY_DIR}/assets CACHE PATH "Where the assets are baked; builds can share one folder")

# The programs look for their assets beside themselves.
if(NOT PAVILION_ASSETS STREQUAL ${PROJECT_BINARY_DIR}/assets)
    file(CREATE_LINK ${PAVILION_ASSETS} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
endif()

# The bake keeps its own ledger of what is stale, so it runs with every build.
add_custom_target(bake ALL COMMAND ${PROJECT_SOURCE_DIR}/tools/bake/bake.py --out ${PAVILION_ASSETS}
                  COMMENT "Baking the assets")
