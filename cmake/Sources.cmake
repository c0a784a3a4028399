# Sources are found by folder so that adding a behaviour needs no build-file edit.
# Backends are picked per target: the window's GL/AL/GLFW backends only by the programs that
# open a window, SQLite only natively, the web backend only in the browser build.
function(tsim_glob_sources out)
  set(result "")
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    if(EMSCRIPTEN)
      list(FILTER found EXCLUDE REGEX "/backends/(gl|al|glfw|sqlite)/")
    else()
      list(FILTER found EXCLUDE REGEX "/backends/(gl|al|glfw|web)/")
    endif()
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# One layer of the game: the sources of its folders (a new .cpp in one needs no edit here),
# built against the layer below. An OBJECT library, so that every type's self-registration is
# linked in.
function(tsim_add_layer name below)
  tsim_glob_sources(sources ${ARGN})
  add_library(${name} OBJECT ${sources})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_link_libraries(${name} PUBLIC ${below})
endfunction()

# Object libraries do not pass their objects on, so each program links every layer itself.
function(tsim_link_game target)
  target_link_libraries(${target} PRIVATE tsim_tools tsim_levels tsim_menus tsim_driving tsim_movement
                        tsim_sound_scenery tsim_state tsim_platform)
endfunction()

# The layer `name` as a real static library (its objects, compiled once) that links only the
# archives of the layers below it, and a program that must link all of the layer's objects
# with them: a symbol the layer uses from a layer above is undefined there.
function(tsim_layer_links_alone name below)
  add_library(${name}_archive STATIC $<TARGET_OBJECTS:${name}>)
  if(below)
    target_link_libraries(${name}_archive PUBLIC ${below}_archive)
  else()
    target_link_libraries(${name}_archive PUBLIC nlohmann_json::nlohmann_json SQLite::SQLite3)
  endif()
  add_executable(${name}_links_alone ${PROJECT_SOURCE_DIR}/cmake/LayerLinksAlone.cpp)
  target_link_libraries(${name}_links_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_archive>")
endfunction()
