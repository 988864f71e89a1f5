# What both cross builds (Windows, the browser) share: the pack builder needs the host's cairo, so the
# packs and icons come from a native build of the same tree; and SDL is linked statically.
set(MAGPIE_NATIVE_BUILD "" CACHE PATH "A native build folder of this tree, whose packs and icons a cross build takes")
if(NOT MAGPIE_NATIVE_BUILD)
  message(FATAL_ERROR "Name a native build folder with -DMAGPIE_NATIVE_BUILD=... (scripts/windows.sh and scripts/web.sh do)")
endif()

# A static SDL exports only SDL2::SDL2-static; the game's library links SDL2::SDL2.
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 INTERFACE IMPORTED)
  set_target_properties(SDL2::SDL2 PROPERTIES INTERFACE_LINK_LIBRARIES SDL2::SDL2-static)
endif()
