#pragma once
// Failure of the data folder, the key/value store or a whole-file write; the message names the path.
#include <stdexcept>
#include <string>

namespace gf {

class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace gf
