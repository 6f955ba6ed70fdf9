// What the reward screens need of the panels built before them: the level-complete panel's store
// and coin shop, and its reward button dressed as the offer it makes this time (a wheel, a heap of
// coins or a scratch card, with its promise written beside it).
#include "canvas/GameCanvasControl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/RewardedVideoControl.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/PanelLayout.h"
#include "screens/complete/LevelCompletePanelControl.h"

namespace glassfall {

namespace {

using gf::Color;
using gf::GameObject;
using namespace PanelLayout;

GameObject* findIn(GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (GameObject* child : root->childObjects()) {
    if (child->name == name) return child;
    if (GameObject* deeper = findIn(child, name)) return deeper;
  }
  return nullptr;
}

void dressOffer(GameObject* button, LevelCompletePanelControl* complete, GameObject* canvas) {
  for (GameObject* old : button->childObjects()) old->setActive(false);  // the plain icon and caption
  GameObject* face = fill("Face", &button->transform());
  GameObject* spinAndCoin = element("SpinAndCoinPanel", &face->transform(),
                                    {.anchor = {0, 0.5f}, .pos = {90, 0}, .size = {130, 130}, .pivot = {0.5f, 0.5f}});
  box(spinAndCoin, Color::white(), 65);
  GameObject* wheel = element("Wheel", &spinAndCoin->transform(), {.size = {112, 112}});
  picture(wheel, "UI/wheel_disc");
  GameObject* coins = element("Coins", &spinAndCoin->transform(), {.size = {104, 104}});
  picture(coins, "UI/coin");
  GameObject* ticket = element("ScratchCard", &face->transform(),
                               {.anchor = {0, 0.5f}, .pos = {90, 0}, .size = {150, 110}, .pivot = {0.5f, 0.5f}});
  gf::Image* tint = box(element("Tint", &ticket->transform(), {.size = {150, 110}}), Color::white(), 20);
  picture(element("Ticket", &ticket->transform(), {.size = {130, 96}}), "UI/scratch_ticket");
  // Between the prize picture and the camera, so that a longer word shrinks before it reaches either.
  GameObject* text = element("PrizeText", &face->transform(), {.pos = {70, 0}, .size = {200, 130}});
  gf::Text* prize = label(text, "FREE \nPRIZE", 50, Color::white());
  prize->lineSpacing = 0.9f;
  picture(element("Video", &face->transform(),
                  {.anchor = {1, 0.5f}, .pos = {-80, 0}, .size = {84, 84}, .pivot = {0.5f, 0.5f}}),
          "UI/icon_video");
  shadow(text, {0, -4}, kPurple.rim);
  spinAndCoin->setActive(false);
  ticket->setActive(false);

  auto* offer = button->addComponent<RewardedVideoControl>();
  offer->SpinAndCoinPanel = spinAndCoin;
  offer->WheelPicture = wheel;
  offer->CoinsPicture = coins;
  offer->ScratchCard = ticket;
  offer->ScratchCardTint = gf::Ref<gf::Image>(tint);
  offer->prizeText = gf::Ref<gf::Text>(prize);
  offer->wheelToRotate = wheel;
  offer->wobble = face;
  offer->SpinPanelColor = {Color::fromHex("#fff3b0"), Color::fromHex("#ffe08a"), Color::white()};
  offer->scratchCardColor = {Color::fromHex("#ff8a9c"), Color::fromHex("#6fc3ff"), Color::fromHex("#7ddc5a"),
                             Color::fromHex("#ffd54a")};
  offer->levelCompletePanel = complete->gameObject();
  gf::Ref<RewardedVideoControl> paid(offer);
  complete->setOfferKind = [paid](int kind) {
    if (paid) paid->type = kind;
  };
  complete->payOffer = [paid] {
    if (paid) paid->ChooseAndShowOption();
  };
  offer->FortuneWheelPanel = findIn(canvas, "FortuneWheelPanel");
  offer->ScratchCardPanel = findIn(canvas, "ScratchCardPanel");
}

}  // namespace

void linkRewardOffers(PanelContext& c) {
  GameObject* canvas = c.canvas->gameObject();
  GameObject* panel = c.control->LevelCompletePanel.get();
  auto* complete = panel ? panel->getComponent<LevelCompletePanelControl>() : nullptr;
  if (!complete) return;
  if (!complete->StorePanel) complete->StorePanel = findIn(canvas, "StorePanel");
  if (!complete->shopPanel) complete->shopPanel = findIn(canvas, "ShopPanel");
  if (complete->RewardVideoButton && !complete->RewardVideoButton->getComponent<RewardedVideoControl>())
    dressOffer(complete->RewardVideoButton.get(), complete, canvas);
}

}  // namespace glassfall
