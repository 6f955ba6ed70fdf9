#pragma once
// Seconds since the process was started by the system (dynamic loading included), for the start-up
// figures GLASSFALL_TIMING=1 prints: when the window opened, when home was first drawn, when the
// program was done after the window closed.
namespace glassfall {

double secondsSinceLaunch();
// Prints "glassfall timing: <what> at <s> s" when GLASSFALL_TIMING is set.
void timingMark(const char* what);

}  // namespace glassfall
