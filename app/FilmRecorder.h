#pragma once
// While it lives, keeps a small picture of every sixth frame (a tenth of a second on the headless
// clock); when it goes, saves them side by side as one contact sheet PNG, read left to right.
#include <string>

namespace glassfall {

class FilmRecorder {
 public:
  explicit FilmRecorder(std::string sheetPath);
  ~FilmRecorder();
  FilmRecorder(const FilmRecorder&) = delete;
  FilmRecorder& operator=(const FilmRecorder&) = delete;

 private:
  class Camera;
  Camera* system_ = nullptr;
  std::string sheet_;
};

}  // namespace glassfall
