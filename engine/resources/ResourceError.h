#pragma once
// A missing or refused asset path; the message names the path (and the folders searched).
#include <stdexcept>

namespace gf {

class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace gf
