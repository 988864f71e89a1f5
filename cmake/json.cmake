# nlohmann-json, header-only, as the target magpie_json. A native build takes Debian's package as it
# is; a cross build cannot look in the build machine's /usr/include (its C library's headers would come
# along), so the one folder of headers is copied into the build and found there.
add_library(magpie_json INTERFACE)
if(NOT CMAKE_CROSSCOMPILING)
  find_package(nlohmann_json 3 CONFIG REQUIRED)
  target_link_libraries(magpie_json INTERFACE nlohmann_json::nlohmann_json)
  return()
endif()
find_path(MAGPIE_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT MAGPIE_JSON_INCLUDE)
  message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev")
endif()
file(COPY ${MAGPIE_JSON_INCLUDE}/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/json)
target_include_directories(magpie_json INTERFACE ${CMAKE_BINARY_DIR}/json)
