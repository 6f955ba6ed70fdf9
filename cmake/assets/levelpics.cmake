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
list(SORT LEVELPICS_LEVELS)
list(LENGTH LEVELPICS_LEVELS LEVELPICS_LEVEL_COUNT)
math(EXPR LEVELPICS_SETS "(${LEVELPICS_LEVEL_COUNT} + 9) / 10")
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
if(LEVELPICS_SETS GREATER 0)
  math(EXPR _last "${LEVELPICS_SETS} - 1")
  foreach(set RANGE ${_last})
    math(EXPR _first "${set} * 10")
    math(EXPR _end "${_first} + 9")
    if(_end GREATER_EQUAL LEVELPICS_LEVEL_COUNT)
      math(EXPR _end "${LEVELPICS_LEVEL_COUNT} - 1")
    endif()
    set(_files "")
    foreach(i RANGE ${_first} ${_end})
      list(GET LEVELPICS_LEVELS ${i} _file)
      list(APPEND _files "${_file}")
    endforeach()
    set(_sheet "${GLASSFALL_BUILD_ASSETS}/LevelSS/L${set}.png")
    add_custom_command(
      OUTPUT "${_sheet}"
      COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
              $<TARGET_FILE:glassfall> level-pictures --out "${GLASSFALL_BUILD_ASSETS}" --set ${set}
              --cache "${LEVELPICS_DIR}" --fingerprint "${LEVELPICS_FINGERPRINT}"
      DEPENDS ${_files} "${LEVELPICS_FINGERPRINT}"
      COMMENT "Rendering the level-select pictures of set ${set}"
      VERBATIM)
    list(APPEND LEVELPICS_OUTPUTS "${_sheet}")
  endforeach()
endif()
add_custom_target(glassfall_levelpics ALL DEPENDS ${LEVELPICS_OUTPUTS})
add_dependencies(glassfall_levelpics glassfall)
