# Precompiled headers: the standard library and the third-party headers most files include
# (nlohmann/json, SDL, Box2D; gtest in the tests, CLI11 in the program) are parsed once a tree
# instead of once a file. That is most of a file's compile time here, in both builds.
#
#   glassfall_precompile(gf_engine)                   # the game's headers, precompiled for it
#   glassfall_precompile(gf_game REUSE gf_engine)     # the same precompiled headers
#   glassfall_precompile(glassfall_tests HEADERS <gtest/gtest.h>)  # the game's and these
#
# A target that reuses another's must be compiled with the same options (GCC quietly parses the
# headers again when they differ); its own extra definitions do not matter, since none of
# these headers looks at them. Nothing in the code relies on the headers being there: every file
# still includes what it uses, and GLASSFALL_PCH=OFF builds without them.
option(GLASSFALL_PCH "Precompile the heavy standard and third-party headers" ON)

set(GLASSFALL_PCH_HEADERS
  <algorithm> <array> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem> <fstream>
  <functional> <map> <memory> <optional> <set> <sstream> <stdexcept> <string> <string_view>
  <unordered_map> <utility> <vector>
  <nlohmann/json.hpp> <SDL.h> <box2d/box2d.h>)

# A compiler cache skips files compiled with a precompiled header unless told that the header's
# timestamps and macros may be trusted (they come from the same tree).
if(GLASSFALL_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# glassfall_precompile(TARGET [REUSE OTHER] [HEADERS H...]): TARGET's files start from the
# precompiled headers of OTHER, or from its own of GLASSFALL_PCH_HEADERS and H...
function(glassfall_precompile target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "REUSE" "HEADERS")
  if(NOT GLASSFALL_PCH)
    return()
  endif()
  if(arg_REUSE)
    target_precompile_headers(${target} REUSE_FROM ${arg_REUSE})
  else()
    target_precompile_headers(${target} PRIVATE ${GLASSFALL_PCH_HEADERS} ${arg_HEADERS})
  endif()
endfunction()
