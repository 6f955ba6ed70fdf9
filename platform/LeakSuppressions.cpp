// Under the sanitizer build, LeakSanitizer asks the program for its suppressions: the system
// libraries keep some allocations for the life of the process (driver and font caches). They are
// not ours to free, and only they are named here.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libSDL2\n"
         "leak:libSDL2_ttf\n"
         "leak:libSDL2_mixer\n"
         "leak:libSDL2_image\n"
         "leak:libfontconfig\n"
         "leak:libfreetype\n"
         "leak:libharfbuzz\n"
         "leak:libglib\n"
         "leak:libdbus\n";
}
