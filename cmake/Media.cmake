# Sounds, music and videos are synthesised into generated/ by a program that links none of the game.
# Its target is not among the DEPENDS, so that a change elsewhere in the engine does not run it again.
find_sources(media_sources src/campus/media)
add_executable(generate-media src/apps/GenerateMediaMain.cpp ${media_sources})
target_link_libraries(generate-media PRIVATE desktop)
target_precompile_headers(generate-media REUSE_FROM precompiled)

file(GLOB media_inputs CONFIGURE_DEPENDS
  src/campus/media/* src/engine/audio/desktop/Ogg.cpp src/engine/video/desktop/VideoWriter.cpp)
set(media_stamp ${CMAKE_BINARY_DIR}/generated/media.stamp)
add_custom_command(OUTPUT ${media_stamp}
  COMMAND generate-media ${media_inputs}
  COMMAND ${CMAKE_COMMAND} -E touch ${media_stamp}
  DEPENDS ${media_inputs} content/sounds.json content/videos.json
  COMMENT "Synthesising sounds, music and videos"
  VERBATIM)
add_custom_target(media ALL DEPENDS ${media_stamp})
