#pragma once
// The scratch card's cover and the finger that rubs it: a stroke starts where the pointer goes
// down on the cover, and every pointer sample rubs a band from the last one, while scratching is
// allowed. It reports the share rubbed away in percent and plays the scratch sound while a
// stroke is rubbing an unrevealed card. It sits on the cover's image.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gf {
class ErasableLayer;
class Image;
}  // namespace gf

namespace glassfall {

class ScratchCardManager : public gf::Behaviour {
 public:
  static inline gf::Ref<ScratchCardManager> Instance;

  float ErasePercent = 0;     // 0..100
  bool PermitScratch = true;  // written by the panel every frame
  float BrushRadius = 52;     // canvas units
  std::string CoverSprite = "UI/scratch_cover";
  float PictureScale = 0.5f;  // picture pixels per canvas unit

  ScratchCardManager();
  ~ScratchCardManager() override;

  // The whole cover back, progress 0.
  void ResetScratch();
  bool strokeInProgress() const { return stroke_; }
  // Rubs from one canvas point of the cover (its local units, origin at its centre) to another.
  void scratchLocal(gf::Vec2 from, gf::Vec2 to);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void lateUpdate() override;

 private:
  gf::ErasableLayer& layer();
  gf::Vec2 toPicture(gf::Vec2 local) const;
  void soundGate();

  std::unique_ptr<gf::ErasableLayer> layer_;
  bool stroke_ = false;
  gf::Vec2 last_{};
};

}  // namespace glassfall
