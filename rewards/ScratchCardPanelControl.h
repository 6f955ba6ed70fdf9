#pragma once
// The scratch card: six prize cells under a cover the player rubs away. At 65 % the whole cover
// goes, the two cells with the same prize wiggle, and the prize (coins or skip tokens) is stored
// and shown, coins flying into the panel's counter. Then a fresh card slides in, locked until an
// advert buys it; after the second card the panel closes by itself.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace gf {
class Text;
}

namespace glassfall {

class ScratchCardManager;
class ScratchCell;

class ScratchCardPanelControl : public gf::Behaviour {
 public:
  static inline gf::Ref<ScratchCardPanelControl> Instance;

  gf::Ref<gf::GameObject> ScratchSurface;  // the cover
  gf::Ref<gf::GameObject> ScratchCard;     // the grid the six cells are made in
  gf::Prefab GiftPanel;                    // one cell, with its ScratchCell
  gf::Ref<ScratchCardManager> SCM;
  bool permitScratch = true;
  bool Initiated = false;
  bool scratchCardRevealed = false;
  float progress = 0;  // percent of the cover rubbed away
  int prizeIndex = 0;
  gf::Prefab Coin;
  gf::Ref<gf::GameObject> GiftGivingPanel;  // the prize pop-up
  gf::Ref<gf::Text> GiftGivingText;         // its "+100" or "+1 SKIP"
  gf::Ref<gf::GameObject> GiftGivingCoin;   // its coin, hidden for a skip prize
  gf::Ref<gf::GameObject> CoinPanel;        // the panel's coin counter
  gf::Ref<gf::Text> SkipPanel;
  gf::Ref<gf::GameObject> Panel;  // the card area that slides between the cards
  gf::Ref<gf::GameObject> ScratchAgainButton, NothanksButton;
  int numberOfScratched = 0;

  static constexpr float kRevealPercent = 65;
  static constexpr std::array<int, 8> prizeMoney{100, 0, 150, 200, 0, 250, 300, 0};
  static constexpr std::array<int, 8> prizeSkip{0, 1, 0, 0, 2, 0, 0, 3};

  void onEnable() override;
  void onDisable() override;
  void update() override;

  void InitiateScratchCard();
  void AssignPrize();
  void resetScratchCard();
  void RevealScratchCard();
  void GiveGift();
  void AvailTheScratchCardAgain();
  void CoinShowAnimation();
  void UpdateCoinButtons();
  void OnScratchAgainButtonPressed();
  void OnNoThanksButtonPressed();
  // The advert asked for with "ScratchAgain" has paid.
  void GiveAnotherScratch();

  static bool isSkipPrize(int index) { return index == 1 || index == 4 || index == 7; }
  // The prize of a draw r (1..20).
  static int prizeFor(int r);
  int firstPlace() const { return firstPlace_; }
  int secondPlace() const { return secondPlace_; }

 private:
  ScratchCell* cell(int index) const;  // null before the cells are made
  void fillCell(int index, int prize);
  void highlight(int index, bool last);
  int firstPlace_ = 0, secondPlace_ = 3;
  std::vector<gf::Ref<ScratchCell>> cells_;  // in the grid's order, made by the first opening
  bool panelPlaced_ = false;
  gf::Vec3 panelHome_{};  // where the card area rests between its slides
};

}  // namespace glassfall
