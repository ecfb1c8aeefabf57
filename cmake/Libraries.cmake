# Every library comes from the distribution; scripts/packages.txt names the packages.
find_package(PkgConfig REQUIRED)

function(add_library_set name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE PkgConfig::${name})
endfunction()

# In single precision, contacts and casts against a box as large as the ground are off by centimetres.
add_library_set(engine_libraries
  bullet-float64 fmt libcurl libenet libsodium libturbojpeg libxml-2.0 spdlog stb tomlplusplus)
add_library_set(desktop_libraries
  epoxy freetype2 harfbuzz libavcodec libavformat libavutil libsecret-1 libswresample libswscale openal
  ogg sdl2 vorbis vorbisenc vorbisfile)
add_library_set(backend_libraries cpp-httplib sqlite3)
add_library_set(test_libraries gmock gtest x11)

foreach(name Recast Detour tinygltf)
  find_library(${name}_library ${name} REQUIRED)
  target_link_libraries(engine_libraries INTERFACE ${${name}_library})
endforeach()
find_library(meshoptimizer_library meshoptimizer REQUIRED)
target_link_libraries(desktop_libraries INTERFACE ${meshoptimizer_library})
