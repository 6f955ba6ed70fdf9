#pragma once
// The wine of a glass: a handful of small physical particles poured in at the start, fewer and
// larger on devices with little memory.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace glassfall {

class GenerateLiquid : public gf::Behaviour {
 public:
  int NumberOfLiquid = 13;
  float width = 0.1f, height = 0.1f;  // not used
  gf::Prefab LiquidCircle;
  float liquidSize = 0.15f;
  std::string LevelOverParticelSprite = "Liquid/LevelOver";
  std::string AndroidParticleSprite;  // not used

  void start() override;
  void DetectOldAndAndroidDevice();
  void ChangeLiquidParticle();
};

}  // namespace glassfall
