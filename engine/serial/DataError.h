#pragma once
// A fault in a data file, named by the file, the object in it and the field of that object, so a
// person can find and fix it: levels/level_003.json: object "Glass2", field "position": ...
#include <stdexcept>
#include <string>

namespace gf {

class DataError : public std::runtime_error {
 public:
  DataError(std::string file, std::string object, std::string field, std::string problem)
      : std::runtime_error(format(file, object, field, problem)),
        file_(std::move(file)),
        object_(std::move(object)),
        field_(std::move(field)),
        problem_(std::move(problem)) {}

  const std::string& file() const { return file_; }
  const std::string& object() const { return object_; }
  const std::string& field() const { return field_; }
  const std::string& problem() const { return problem_; }

 private:
  static std::string format(const std::string& file, const std::string& object, const std::string& field,
                            const std::string& problem) {
    std::string s = file.empty() ? std::string("data") : file;
    if (!object.empty()) s += ": object \"" + object + "\"";
    if (!field.empty()) s += (object.empty() ? ": field \"" : ", field \"") + field + "\"";
    return s + ": " + problem;
  }
  std::string file_, object_, field_, problem_;
};

}  // namespace gf
