#include "core/DeviceSupportControl.h"

#include "core/PersistentInstance.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Element.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace glassfall {

namespace {
gf::RectTransform* rectOf(const gf::Ref<gf::GameObject>& go) { return gf::rectOf(go.get()); }
void scaleTo(const gf::Ref<gf::GameObject>& go, float s) {
  if (go) go->transform().setLocalScale({s, s, s});
}
}  // namespace

void DeviceSupportControl::awake() {
  duplicate_ = !claimPersistentInstance(Instance, this);
  if (duplicate_) return;
  LongDevice = isLong(gf::Screen::width(), gf::Screen::height());
}

void DeviceSupportControl::onEnable() {
  if (duplicate_ || !LongDevice) return;
  for (const auto& panel : ToPanels)
    if (auto* r = rectOf(panel)) r->setAnchoredPosition({0, -120});
  if (auto* r = rectOf(RemainingBallPanel)) {
    if (auto* grid = RemainingBallPanel->getComponent<gf::GridLayoutGroup>()) grid->spacing = {0, 0};
    scaleTo(RemainingBallPanel, 0.9f);
    r->setAnchoredPosition({220, 0});
  }
  if (auto* r = rectOf(SkipButton)) r->setAnchoredPosition({-220, 0});
  scaleTo(StorePanel, 0.9f);
  scaleTo(FortuneWheelPanel, 0.8f);
  scaleTo(ScratchCardPanel, 0.8f);
  if (auto* r = rectOf(HomeBadge)) r->setAnchoredPosition({0, -120});
  scaleTo(StorePanelFurther, 0.85f);
}

}  // namespace glassfall
