#pragma once
// A small breakable piece that bursts into two parts when something hits it while it flies up.
#include <string>
#include <vector>
#include "engine/scene/Component.h"

#include "engine/scene/Prefab.h"

namespace glassfall {

class WineGlassPartControl : public gf::Behaviour {
 public:
  gf::Prefab Part1, Part2;
  void onCollisionEnter2D(const gf::Collision2D& collision) override;

 private:
  void burst(const gf::Prefab& part);
};

// The face drawn over a face glass: the variant of this level, sized to its picture.
class FaceControl : public gf::Behaviour {
 public:
  std::vector<std::string> faceVariation;
  void onEnable() override;
};

}  // namespace glassfall
