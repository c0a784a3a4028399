# The stations' spoken announcements: espeak-ng says each station of the routes at build time
# (scripts/speak-stations) into the build's speech folder, which the game reads its clips from
# (the browser build packs it as /speech).
find_program(TSIM_ESPEAK espeak-ng)
find_program(TSIM_PYTHON python3)
if(NOT TSIM_ESPEAK OR NOT TSIM_PYTHON)
  message(FATAL_ERROR "espeak-ng and python3 speak the stations' announcements at build time and one is "
                      "missing: run scripts/install-deps (Debian packages espeak-ng and python3)")
endif()
set(TSIM_SPEECH_BUILD_DIR ${PROJECT_BINARY_DIR}/speech)
set(TSIM_SPEECH_LIST ${TSIM_SPEECH_BUILD_DIR}/stations.txt)
file(GLOB TSIM_ROUTE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/routes/level*.json)
add_custom_command(OUTPUT ${TSIM_SPEECH_LIST}
  COMMAND ${CMAKE_COMMAND} -E env ESPEAK_NG=${TSIM_ESPEAK}
          ${TSIM_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/speak-stations ${TSIM_SPEECH_BUILD_DIR} ${TSIM_ROUTE_FILES}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/speak-stations ${TSIM_ROUTE_FILES}
  COMMENT "Speaking the stations' announcements" VERBATIM)
add_custom_target(tsim_speech DEPENDS ${TSIM_SPEECH_LIST})
