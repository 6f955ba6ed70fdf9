#include "services/popup/URLButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/popup/WebViewHandler.h"

namespace glassfall {

namespace {
std::string trimmed(const std::string& s) {
  const char* space = " \t\r\n\v\f";
  size_t first = s.find_first_not_of(space);
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}
}  // namespace

void URLButton::awake() { thisButton = gameObject()->getComponent<gf::Button>(); }

void URLButton::onEnable() {
  if (thisButton && listener_ < 0) listener_ = thisButton->onClick.addListener(this, [this] { OnClick(); });
}

void URLButton::onDisable() {
  if (thisButton && listener_ >= 0) thisButton->onClick.removeListener(listener_);
  listener_ = -1;
}

std::string URLButton::address() const {
  auto children = gameObject()->childObjects();
  if (children.empty()) return {};
  auto* label = children.front()->getComponent<gf::Text>();
  return label ? trimmed(label->text) : std::string();
}

void URLButton::OnClick() {
  std::string url = address();
  if (!url.empty()) WebViewHandler::Instance()->openURL(url);
}

}  // namespace glassfall
