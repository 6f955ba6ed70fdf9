#include "pieces/GenerateLiquid.h"

#include "core/LevelControl.h"
#include "core/PrefKeys.h"
#include "core/ThemeManager.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "platform/DeviceInfo.h"

namespace glassfall {

void GenerateLiquid::DetectOldAndAndroidDevice() {
  if (DeviceInfo::systemMemorySize() <= 3000) {
    NumberOfLiquid = 12;
    liquidSize = 0.275f;
  } else {
    NumberOfLiquid = 25;
    liquidSize = 0.2f;
  }
}

void GenerateLiquid::start() {
  DetectOldAndAndroidDevice();
  if (!LiquidCircle) return;
  for (int i = 0; i < NumberOfLiquid; ++i) {
    gf::GameObject* drop = gf::instantiate(LiquidCircle, transform());
    float z = drop->transform().position().z;
    float a = gf::Random::range(-1.0f, 1.0f), b = gf::Random::range(-1.0f, 1.0f);
    drop->transform().setLocalScale({liquidSize, liquidSize, liquidSize});
    drop->transform().setLocalPosition({0.1f * a, 0.1f * b, z});
  }
}

void GenerateLiquid::ChangeLiquidParticle() {
  ThemeManager* themes = ThemeManager::Instance.get();
  LevelControl* level = LevelControl::Instance.get();
  int index = level && level->FaceGlassActivated ? Keys::LastWineGlassColor.get() : Keys::WineGlassColor.get();
  for (gf::GameObject* drop : gameObject()->childObjects()) {
    auto* sprite = drop->getComponent<gf::SpriteRenderer>();
    if (!sprite) continue;
    if (themes) sprite->color = themes->wineColour(index);
    sprite->spriteName = LevelOverParticelSprite;
  }
}

}  // namespace glassfall
