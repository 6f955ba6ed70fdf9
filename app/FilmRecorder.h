#pragma once
// While it lives, keeps a small picture of every sixth frame (a tenth of a second on the headless
// clock); save() puts them side by side as one contact sheet PNG, read left to right.
#include <string>

namespace glassfall {

class FilmRecorder {
 public:
  explicit FilmRecorder(std::string sheetPath);
  ~FilmRecorder();

  // Throws BadInput when `sheetPath` cannot be written (checked before a run is spent on it).
  static void checkWritable(const std::string& sheetPath);
  // Stops recording and writes the sheet; throws std::runtime_error naming the file on failure.
  void save();
  FilmRecorder(const FilmRecorder&) = delete;
  FilmRecorder& operator=(const FilmRecorder&) = delete;

 private:
  class Camera;
  Camera* system_ = nullptr;
  std::string sheet_;
};

}  // namespace glassfall
