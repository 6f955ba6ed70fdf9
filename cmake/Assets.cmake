# Build-time assets: SVG art rendered to PNG sprites, synthesized sounds.
# Each generator appends its outputs to GLASSFALL_ASSET_OUTPUTS.
set(GLASSFALL_ASSET_OUTPUTS "")
file(GLOB ASSET_MODULES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/assets/*.cmake)
foreach(module ${ASSET_MODULES})
  include(${module})
endforeach()
add_custom_target(glassfall_assets ALL DEPENDS ${GLASSFALL_ASSET_OUTPUTS})
