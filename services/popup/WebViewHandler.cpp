#include "services/popup/WebViewHandler.h"

#include "engine/core/Log.h"
#include "platform/LinkOpener.h"

namespace glassfall {

bool WebViewHandler::openURL(const std::string& url) {
  bool opened = LinkOpener::current().open(url);
  if (!opened) GF_LOG("link refused: \"%s\"", url.c_str());
  return opened;
}

}  // namespace glassfall
