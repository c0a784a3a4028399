# The sprite pictures are drawn at build time: sprite-bake runs their code (SpriteBake.h) and
# writes the atlas cells as a source file, so starting the game only copies them. Every program
# that links the renderer adds TSIM_SPRITES_BAKED to its sources. Under Emscripten the tool is
# itself WebAssembly, run by Node with the real file system.
include_guard(GLOBAL)
set(TSIM_SPRITE_DIR ${CMAKE_CURRENT_LIST_DIR})
add_executable(sprite-bake ${PROJECT_SOURCE_DIR}/apps/train-game/SpriteBakeTool.cpp
               ${TSIM_SPRITE_DIR}/SpriteBake.cpp ${TSIM_SPRITE_DIR}/SpritePictures.cpp ${TSIM_SPRITE_DIR}/SpriteShapes.cpp)
target_compile_options(sprite-bake PRIVATE -Wall -Wextra)
target_include_directories(sprite-bake PRIVATE ${PROJECT_SOURCE_DIR}/src)
if(EMSCRIPTEN)
  target_link_libraries(sprite-bake PRIVATE tsim_web_headers)
  target_link_options(sprite-bake PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)
endif()
set(TSIM_SPRITES_BAKED ${PROJECT_BINARY_DIR}/generated/SpriteBaked.cpp)
add_custom_command(OUTPUT ${TSIM_SPRITES_BAKED}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated
                   COMMAND sprite-bake ${TSIM_SPRITES_BAKED}
                   DEPENDS sprite-bake
                   COMMENT "Drawing the sprite pictures" VERBATIM)
