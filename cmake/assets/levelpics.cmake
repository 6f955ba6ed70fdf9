# Level-select pictures, rendered by the game itself from the level files:
#
#   assets/levels/level_NNN.json  --glassfall level-pictures-->  build/assets/LevelSS/L<set>.png
#
# One picture per set of ten levels. The game must exist first, and the game depends on
# glassfall_assets, so the pictures have their own target (glassfall_levelpics, part of ALL) rather
# than joining GLASSFALL_ASSET_OUTPUTS; the tests depend on it. They re-render when a level file
# or the game changes.

file(GLOB LEVELPICS_LEVELS CONFIGURE_DEPENDS "${GLASSFALL_SOURCE_ASSETS}/levels/level_*.json")
list(LENGTH LEVELPICS_LEVELS LEVELPICS_LEVEL_COUNT)
math(EXPR LEVELPICS_SETS "(${LEVELPICS_LEVEL_COUNT} + 9) / 10")

set(LEVELPICS_OUTPUTS "")
if(LEVELPICS_SETS GREATER 0)
  math(EXPR _last "${LEVELPICS_SETS} - 1")
  foreach(set RANGE ${_last})
    list(APPEND LEVELPICS_OUTPUTS "${GLASSFALL_BUILD_ASSETS}/LevelSS/L${set}.png")
  endforeach()
endif()

add_custom_command(
  OUTPUT ${LEVELPICS_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
          $<TARGET_FILE:glassfall> level-pictures --out "${GLASSFALL_BUILD_ASSETS}"
  DEPENDS glassfall ${LEVELPICS_LEVELS}
  COMMENT "Rendering level-select pictures"
  VERBATIM)
add_custom_target(glassfall_levelpics ALL DEPENDS ${LEVELPICS_OUTPUTS})
