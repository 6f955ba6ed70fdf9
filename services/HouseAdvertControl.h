#pragma once
// The full-screen advert the local network shows: a house advert for the game's own themes and
// ball sets, over everything, with a countdown in unscaled time (the game stands still beneath
// it). Watching to the end earns the reward while the advert is still up; the close button works
// from the start and, before the end, closes without a reward.
#include <vector>

#include "engine/scene/Component.h"
#include "platform/AdvertPresenter.h"

namespace gf {
class Image;
class Text;
}  // namespace gf

namespace glassfall {

class HouseAdvertControl : public gf::Behaviour {
 public:
  static inline gf::Ref<HouseAdvertControl> Instance;

  gf::Ref<gf::Image> Background;
  std::vector<gf::Ref<gf::Image>> Balls;
  gf::Ref<gf::Text> CountdownText, ThemeNameText;
  gf::Ref<gf::Image> CountdownRing;
  gf::Ref<gf::GameObject> CloseButton, RewardBanner, OpenButton;
  gf::Ref<gf::Image> CloseButtonImage;

  // Makes this the advert the network shows (the scene builder calls it; the panel starts hidden).
  void installAsPresenter();
  void update() override;

  // Puts the advert up; false while one is already showing.
  bool Present(AdvertShowing showing);
  void OnCloseButtonPressed();
  void OnAdvertPressed();

  bool showing() const { return showing_; }
  bool earned() const { return earned_; }
  double secondsLeft() const { return left_; }

 private:
  void dress(int variant);
  void refreshCountdown();

  AdvertShowing current_;
  bool showing_ = false, earned_ = false;
  double left_ = 0;
  int shown_ = 0;  // adverts shown this run: each one shows another theme and ball set
};

}  // namespace glassfall
