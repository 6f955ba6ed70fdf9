#include "rewards/ScratchCardManager.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/PrefKeys.h"
#include "engine/input/Input.h"
#include "engine/render/ErasableLayer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Element.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rewards/ScratchCardPanelControl.h"

namespace glassfall {

ScratchCardManager::ScratchCardManager() = default;
ScratchCardManager::~ScratchCardManager() = default;

void ScratchCardManager::awake() { Instance = this; }
void ScratchCardManager::onEnable() { Instance = this; }

void ScratchCardManager::onDisable() {
  stroke_ = false;
  soundGate();
}

gf::ErasableLayer& ScratchCardManager::layer() {
  if (!layer_) {
    const gf::RectTransform* rt = gf::rectOf(gameObject());
    gf::Rect r = rt ? rt->rect() : gf::Rect{0, 0, 880, 560};
    layer_ =
        std::make_unique<gf::ErasableLayer>(std::max(1, int(r.w * PictureScale)), std::max(1, int(r.h * PictureScale)));
    layer_->setCover(CoverSprite);
  }
  return *layer_;
}

void ScratchCardManager::ResetScratch() {
  layer().reset();
  stroke_ = false;
  ErasePercent = 0;
}

gf::Vec2 ScratchCardManager::toPicture(gf::Vec2 local) const {
  const gf::RectTransform* rt = gf::rectOf(gameObject());
  gf::Rect r = rt ? rt->rect() : gf::Rect{0, 0, 1, 1};
  return {(local.x - r.x) * PictureScale, (r.y + r.h - local.y) * PictureScale};
}

void ScratchCardManager::scratchLocal(gf::Vec2 from, gf::Vec2 to) {
  layer().eraseSegment(toPicture(from), toPicture(to), BrushRadius * PictureScale);
  ErasePercent = layer().erasedFraction() * 100;
}

void ScratchCardManager::update() {
  gf::Vec2 here = transform()->inverseTransformPoint(gf::Input::mousePosition());
  if (gf::Input::getMouseButtonDown()) {
    gf::EventSystem* events = gf::EventSystem::instance();
    stroke_ = PermitScratch && events && events->isPointerOver(gameObject());
    last_ = here;
    if (stroke_) scratchLocal(here, here);
  } else if (stroke_ && gf::Input::getMouseButton()) {
    if (PermitScratch) scratchLocal(last_, here);
    last_ = here;
  }
  if (gf::Input::getMouseButtonUp()) stroke_ = false;
  ErasePercent = layer().erasedFraction() * 100;
  soundGate();
}

void ScratchCardManager::soundGate() {
  AudioManager* audio = AudioManager::Instance.get();
  if (!audio) return;
  ScratchCardPanelControl* panel = ScratchCardPanelControl::Instance.get();
  bool rubbing = stroke_ && isActiveAndEnabled() && panel && panel->progress < ScratchCardPanelControl::kRevealPercent;
  audio->playScratchCardSound(rubbing && Keys::Sound.get() == 0);
}

void ScratchCardManager::lateUpdate() {
  auto* image = getComponent<gf::Image>();
  if (!image) return;
  if (const gf::Sprite* picture = layer().update(gf::Renderer::current())) image->setSprite(*picture);
}

}  // namespace glassfall
