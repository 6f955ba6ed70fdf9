# The window icon: assets/icon/glassfall.svg (the game's glass and wine) rendered to a 128-pixel PNG.
set(ICON_SVG "${GLASSFALL_SOURCE_ASSETS}/icon/glassfall.svg")
set(ICON_PNG "${GLASSFALL_BUILD_ASSETS}/icon.png")
add_custom_command(
  OUTPUT "${ICON_PNG}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${GLASSFALL_BUILD_ASSETS}"
  COMMAND ${RSVG_CONVERT} --format=png --output "${ICON_PNG}" "${ICON_SVG}"
  DEPENDS "${ICON_SVG}"
  COMMENT "Rendering the window icon"
  VERBATIM)
list(APPEND GLASSFALL_ASSET_OUTPUTS "${ICON_PNG}")
