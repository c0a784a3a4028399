# Sources are found by folder so that adding a behaviour needs no build-file edit.
# Native backends (GL, AL, GLFW, web) are built only by the targets that use them.
function(tsim_glob_sources out)
  set(result "")
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(FILTER found EXCLUDE REGEX "/backends/(gl|al|glfw|web)/")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Object libraries do not pass their objects on, so each program links both layers itself.
function(tsim_link_game target)
  target_link_libraries(${target} PRIVATE tsim_game tsim_platform)
endfunction()
