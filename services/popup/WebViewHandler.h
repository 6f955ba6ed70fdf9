#pragma once
// Opens a web or store address with the system's handler. The one way behaviour code opens an
// address: it goes through the platform link opener, which refuses anything but http(s) and store
// addresses and never involves a shell.
#include <string>

#include "core/Singleton.h"

namespace glassfall {

class WebViewHandler : public Singleton<WebViewHandler> {
 public:
  // True when the address was handed to the system; false for a refused or empty one.
  bool openURL(const std::string& url);
};

}  // namespace glassfall
