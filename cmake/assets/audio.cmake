# Sounds: tools/sfxgen synthesizes every effect and the music loop into
# build/assets/audio/<Name>.wav (44.1 kHz, 16-bit). Nothing rendered is committed.

file(GLOB SFXGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/sfxgen/*.cpp)
add_executable(sfxgen ${SFXGEN_SOURCES})
# Optimised even in debug builds: rendering the music unoptimised takes far longer.
target_compile_options(sfxgen PRIVATE ${GLASSFALL_WARNINGS} -O2)

set(AUDIO_OUT_DIR "${GLASSFALL_BUILD_ASSETS}/audio")
# The tool refuses to run when this list and its own catalog (tools/sfxgen/Catalog.cpp) differ.
set(AUDIO_NAMES
  ButtonSFX BallPlatfromSFX BallBallSFX
  BallHitGlass_1 BallHitGlass_2 BallHitGlass_3
  GlassBreak_1 GlassBreak_2 GlassBreak_3
  starSFX BadgeSFX ConfettiSFX Coin SpinWheel SpinWheelPrize RopeBreak Spring
  ScratchLoop Ambience BGMusic)
set(AUDIO_OUTPUTS "")
foreach(name ${AUDIO_NAMES})
  list(APPEND AUDIO_OUTPUTS "${AUDIO_OUT_DIR}/${name}.wav")
endforeach()

add_custom_command(
  OUTPUT ${AUDIO_OUTPUTS}
  COMMAND sfxgen --out "${AUDIO_OUT_DIR}" --expect ${AUDIO_NAMES}
  DEPENDS sfxgen
  COMMENT "Synthesizing sounds"
  VERBATIM)
list(APPEND GLASSFALL_ASSET_OUTPUTS ${AUDIO_OUTPUTS})
