# Level-select pictures, rendered by the game itself from the level files:
#
#   assets/levels/level_NNN.json  --glassfall level-pictures-->  build/assets/LevelSS/L<set>.png
#
# One sheet per set of ten levels, each its own build step, so the sets render in parallel and
# an edited level re-renders only its set. Within a set, every level's picture is kept in
# build/levelpics/ under a key of its file and of build/levelpics/fingerprint.txt (the hashes of
# the code and art that draw a level), so only the edited level is drawn again; a change to that
# code or art draws every level again.
#
# The game must exist first, and the game depends on glassfall_assets, so the pictures have their
# own target (glassfall_levelpics, part of ALL) rather than joining GLASSFALL_ASSET_OUTPUTS; the
# tests depend on it. The steps only wait for the game to be built: a new game binary alone does
# not redraw anything the fingerprint does not cover.

file(GLOB LEVELPICS_LEVELS CONFIGURE_DEPENDS "${GLASSFALL_SOURCE_ASSETS}/levels/level_*.json")
# Files by set, from the number in each name (a level that has not shipped leaves a gap).
set(LEVELPICS_SETS "")
foreach(_file ${LEVELPICS_LEVELS})
  get_filename_component(_name "${_file}" NAME_WE)
  string(REGEX REPLACE "^level_0*" "" _level "${_name}")
  if(NOT _level MATCHES "^[0-9]+$" OR _level LESS 1 OR _level GREATER 400)
    continue()
  endif()
  math(EXPR _set "(${_level} - 1) / 10")
  list(APPEND LEVELPICS_SET_${_set} "${_file}")
  list(APPEND LEVELPICS_SETS ${_set})
endforeach()
list(REMOVE_DUPLICATES LEVELPICS_SETS)
set(LEVELPICS_DIR "${CMAKE_BINARY_DIR}/levelpics")
set(LEVELPICS_FINGERPRINT "${LEVELPICS_DIR}/fingerprint.txt")

# What a level's picture is drawn from besides its file: the engine, the level pieces and the
# level loader, the start scene (camera, theme), this command, and the world's art.
file(GLOB_RECURSE LEVELPICS_INPUTS CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/engine/*.cpp" "${CMAKE_SOURCE_DIR}/engine/*.h"
  "${CMAKE_SOURCE_DIR}/pieces/*.cpp" "${CMAKE_SOURCE_DIR}/pieces/*.h"
  "${CMAKE_SOURCE_DIR}/core/*.cpp" "${CMAKE_SOURCE_DIR}/core/*.h"
  "${CMAKE_SOURCE_DIR}/scenes/Level*.cpp" "${CMAKE_SOURCE_DIR}/scenes/Level*.h"
  "${CMAKE_SOURCE_DIR}/scenes/GameSession.*" "${CMAKE_SOURCE_DIR}/scenes/StartScene.*"
  "${CMAKE_SOURCE_DIR}/app/LevelPicturesCommand.cpp" "${CMAKE_SOURCE_DIR}/screens/home/LevelPictures.*"
  "${GLASSFALL_SOURCE_ASSETS}/art/Balls/*.svg" "${GLASSFALL_SOURCE_ASSETS}/art/Glass/*.svg"
  "${GLASSFALL_SOURCE_ASSETS}/art/Liquid/*.svg" "${GLASSFALL_SOURCE_ASSETS}/art/Pieces/*.svg"
  "${GLASSFALL_SOURCE_ASSETS}/art/Themes/*.svg")
list(APPEND LEVELPICS_INPUTS "${GLASSFALL_SOURCE_ASSETS}/art/manifest.json" "${GLASSFALL_SOURCE_ASSETS}/art/palette.json")
list(SORT LEVELPICS_INPUTS)
file(MAKE_DIRECTORY "${LEVELPICS_DIR}")
string(REPLACE ";" "\n" _inputs "${LEVELPICS_INPUTS}")
file(CONFIGURE OUTPUT "${LEVELPICS_DIR}/inputs.txt" CONTENT "${_inputs}\n")
add_custom_command(
  OUTPUT "${LEVELPICS_FINGERPRINT}"
  COMMAND ${CMAKE_COMMAND} -DLIST=${LEVELPICS_DIR}/inputs.txt -DOUT=${LEVELPICS_FINGERPRINT}
          -P "${CMAKE_SOURCE_DIR}/cmake/fingerprint.cmake"
  DEPENDS ${LEVELPICS_INPUTS} "${LEVELPICS_DIR}/inputs.txt" "${CMAKE_SOURCE_DIR}/cmake/fingerprint.cmake"
  COMMENT "Fingerprinting what draws the level pictures"
  VERBATIM)

set(LEVELPICS_OUTPUTS "")
foreach(set ${LEVELPICS_SETS})
  set(_sheet "${GLASSFALL_BUILD_ASSETS}/LevelSS/L${set}.png")
  add_custom_command(
    OUTPUT "${_sheet}"
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
            $<TARGET_FILE:glassfall> level-pictures --out "${GLASSFALL_BUILD_ASSETS}" --set ${set}
            --cache "${LEVELPICS_DIR}" --fingerprint "${LEVELPICS_FINGERPRINT}"
    DEPENDS ${LEVELPICS_SET_${set}} "${LEVELPICS_FINGERPRINT}"
    COMMENT "Rendering the level-select pictures of set ${set}"
    VERBATIM)
  list(APPEND LEVELPICS_OUTPUTS "${_sheet}")
endforeach()
add_custom_target(glassfall_levelpics ALL DEPENDS ${LEVELPICS_OUTPUTS})
add_dependencies(glassfall_levelpics glassfall)
