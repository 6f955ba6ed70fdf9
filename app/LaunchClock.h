#pragma once
// Seconds since the process was started by the system (dynamic loading included), for the start-up
// figures GLASSFALL_TIMING=1 prints: when the window opened, when the first frame (home under the
// consent check's cover) was drawn, when home was uncovered, when the window was closed (the frame
// loop ended) and when the program was done after saving.
namespace glassfall {

double secondsSinceLaunch();
// Prints "glassfall timing: <what> at <s> s" when GLASSFALL_TIMING is set.
void timingMark(const char* what);

}  // namespace glassfall
