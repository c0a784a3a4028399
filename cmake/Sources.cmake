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

# Object libraries do not pass their objects on, so each program links both layers itself.
function(tsim_link_game target)
  target_link_libraries(${target} PRIVATE tsim_game tsim_platform)
endfunction()
