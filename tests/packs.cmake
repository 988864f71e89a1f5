# The pack checks read the packs of this build and run the pack builder once more.
if(TARGET packs_test AND TARGET magpie-packer)
  add_dependencies(packs_test packs)
  target_compile_definitions(packs_test PRIVATE
    MAGPIE_PACKER="$<TARGET_FILE:magpie-packer>"
    MAGPIE_PACK_FONTS="${MAGPIE_PACK_FONTS}"
    MAGPIE_ART_DIR="${CMAKE_SOURCE_DIR}/art")
endif()
