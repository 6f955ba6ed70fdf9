#include "scenes/GameScreens.h"

#include <algorithm>
#include <functional>
#include <map>

#include "canvas/GameCanvasControl.h"
#include "core/GameManager.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "rewards/FortuneWheelPanelControl.h"
#include "rewards/ScratchCardPanelControl.h"
#include "rewards/ShopPanelControl.h"
#include "rewards/StorePanelControl.h"
#include "scenes/LevelAutoplay.h"
#include "scenes/LevelLoader.h"
#include "screens/complete/LevelCompletePanelControl.h"
#include "screens/home/HomePanelControl.h"
#include "screens/home/LevelSetButtonControl.h"
#include "screens/hud/GamePlayPanelControl.h"
#include "services/AdController.h"
#include "services/consent/UserConsentManager.h"

namespace glassfall {

namespace {

// The coin shop's advert as the shop asks for it, paid to whichever shop is open by then.
void payTheShop() {
  if (ShopPanelControl::Instance) ShopPanelControl::Instance->Give100Coins();
}

bool levelExists(int level) { return level >= 1 && level <= LevelLoader::levelCount(); }

// Scrolls the level-set grid so that the card of `level`'s set is in the view's top row.
void scrollToSetOf(int level) {
  gf::GameObject* card = gf::GameObject::find("LevelSetButton" + std::to_string((level - 1) / 10));
  auto* scroll = card && card->parentObject() && card->parentObject()->parentObject()
                     ? card->parentObject()->parentObject()->getComponent<gf::ScrollRect>()
                     : nullptr;
  if (!scroll) return;
  const int cards = int(card->parentObject()->childObjects().size());
  const int rows = (cards + 1) / 2, row = (level - 1) / 20;
  scroll->setVerticalNormalizedPosition(rows > 3 ? 1.0f - std::min(1.0f, float(row) / float(rows - 3)) : 1.0f);
}

// The store from the home screen, with some coins to spend, on the tab `pick` presses.
std::string openStore(void (StorePanelControl::*pick)()) {
  if (!HomePanelControl::Instance) return "no home screen";
  Keys::Coin.set(1500);
  HomePanelControl::Instance->OnStoreButtonPressed();
  gf::Engine::get().advance(0.6);
  if (!StorePanelControl::Instance) return "the store did not open";
  if (pick) (StorePanelControl::Instance.get()->*pick)();
  gf::Engine::get().advance(0.8);
  return {};
}

std::string openPanel(const std::string& name, std::function<void(gf::GameObject*)> before = {}) {
  gf::GameObject* panel = nullptr;
  if (GameCanvasControl* canvas = GameCanvasControl::Instance.get())
    if (gf::Transform* found = canvas->transform()->find(name)) panel = found->gameObject();
  if (!panel) return "no " + name;
  if (before) before(panel);
  panel->setActive(true);
  gf::Engine::get().advance(1.0);
  return {};
}

// A finger rubbing a zigzag across the scratch card's cover, from its left edge to `reach` of its
// width (the screenshot's half-rubbed card, or all of it).
void rubCover(float reach = 0.53f) {
  auto* control = ScratchCardPanelControl::Instance.get();
  auto* rect = control && control->ScratchSurface
                   ? dynamic_cast<gf::RectTransform*>(&control->ScratchSurface->transform())
                   : nullptr;
  if (!rect) return;
  gf::Rect r = rect->worldRect();
  gf::ScriptedPointer::down({r.x + r.w * 0.08f, r.y + r.h * 0.85f});
  gf::Engine::get().runFrames(2);
  const int strokes = reach > 0.6f ? 48 : 24;
  for (int i = 1; i <= strokes; ++i) {
    float t = float(i) / float(strokes);
    gf::ScriptedPointer::move({r.x + r.w * (0.08f + (reach - 0.08f) * t), r.y + r.h * ((i % 2) ? 0.12f : 0.88f)});
    gf::Engine::get().runFrame();
  }
  gf::ScriptedPointer::up({r.x + r.w * 0.55f, r.y + r.h * 0.5f});
  gf::Engine::get().runFrames(2);
}

const std::map<std::string, std::function<std::string(int)>>& screens() {
  static const std::map<std::string, std::function<std::string(int)>> list = {
      {"home", [](int) { return std::string(); }},
      {"level-sets",
       [](int level) {
         if (GameCanvasControl::Instance) GameCanvasControl::Instance->OpenLevelPanel();
         gf::Engine::get().advance(0.2);
         scrollToSetOf(level);
         gf::Engine::get().advance(0.5);
         return std::string();
       }},
      {"level-list",
       [](int) {
         GameCanvasControl* canvas = GameCanvasControl::Instance.get();
         if (!canvas || !canvas->GenerateButtonPanel) return std::string("no level list");
         canvas->OpenLevelPanel();
         canvas->GenerateButtonPanel->setActive(true);
         gf::Engine::get().advance(0.5);
         return std::string();
       }},
      {"levels",
       [](int level) {
         if (GameCanvasControl::Instance) GameCanvasControl::Instance->OpenLevelPanel();
         gf::Engine::get().advance(0.2);
         gf::GameObject* card = gf::GameObject::find("LevelSetButton" + std::to_string((level - 1) / 10));
         auto* set = card ? card->getComponent<LevelSetButtonControl>() : nullptr;
         if (!set) return std::string("no level-set button for level ") + std::to_string(level);
         set->MakeDecision();
         gf::Engine::get().advance(0.5);
         return std::string();
       }},
      {"gameplay",
       [](int level) {
         LevelAutoplay::play(level, {}, 0.5);
         return std::string();
       }},
      {"lost",
       [](int level) {
         // Every ball the level gives (a level is lost only once they are all used), all at one
         // x, from the edges inwards until a run is lost: a level may guide a ball dropped at the
         // edge into its glass.
         LevelInfo info = LevelLoader::readInfo(level);
         const size_t balls = size_t(std::max(1, info.numberOfBall));
         for (int step = 0; step <= 54; ++step) {
           const float x = (step % 2 ? -1 : 1) * (2.7f - 0.1f * float(step / 2));
           if (LevelAutoplay::play(level, std::vector<float>(balls, x), 30).lost) return std::string();
         }
         return "no drop of every ball at one x from -2.7 to 2.7 loses level " + std::to_string(level);
       }},
      {"complete",
       [](int level) {
         LevelInfo info = LevelLoader::readInfo(level);
         auto r = LevelAutoplay::play(level, info.solutionDrops, info.solutionSeconds + 10);
         if (!r.won) return "level " + std::to_string(level) + " was not won by its solution";
         // The panel opens 1.5 s after the win; show it once its ceremony is over.
         for (double t = 0; t < 15; t += gf::Engine::get().time().unscaledDeltaTime) {
           auto* panel = LevelCompletePanelControl::Instance.get();
           if (panel && panel->ceremonyFinished()) break;
           gf::Engine::get().runFrame();
         }
         gf::Engine::get().advance(0.5);  // the last confetti settles
         return std::string();
       }},
      {"skipped",
       [](int level) {
         LevelAutoplay::play(level, {}, 0.5);
         // As a skip token ends the level: over, no stars, the panel at once.
         if (GameManager::Instance) {
           GameManager::Instance->permitDrop = false;
           GameManager::Instance->LevelOver = true;
         }
         if (!GameCanvasControl::Instance) return std::string("no game canvas");
         GameCanvasControl::Instance->currentStarCount = 0;
         GameCanvasControl::Instance->ShowLevelCompletePanel();
         for (double t = 0; t < 10; t += gf::Engine::get().time().unscaledDeltaTime) {
           auto* panel = LevelCompletePanelControl::Instance.get();
           if (panel && panel->ceremonyFinished()) break;
           gf::Engine::get().runFrame();
         }
         gf::Engine::get().advance(0.3);
         return std::string();
       }},
      {"pause",
       [](int level) {
         LevelAutoplay::play(level, {}, 0.5);
         auto* hud = GamePlayPanelControl::Instance.get();
         auto* button = hud && hud->PauseButton ? hud->PauseButton->getComponent<gf::Button>() : nullptr;
         if (!button) return std::string("no pause button on the gameplay panel");
         button->press();
         gf::Engine::get().advance(1.0);  // press, then the panel scales in on unscaled time
         return std::string();
       }},
      {"settings",
       [](int) {
         if (!HomePanelControl::Instance) return std::string("no home screen");
         HomePanelControl::Instance->OnSettingsButtonPressed();
         gf::Engine::get().advance(1.0);
         return std::string();
       }},
      {"languages",
       [](int) {
         if (!HomePanelControl::Instance) return std::string("no home screen");
         HomePanelControl::Instance->OnSettingsButtonPressed();
         gf::Engine::get().advance(0.6);
         return openPanel("LanguagePanel");
       }},
      {"popup",
       [](int) {
         if (!GameCanvasControl::Instance) return std::string("no game canvas");
         GameCanvasControl::Instance->Show_iOS_Native_Dialouge(
             "No Internet", "We're having trouble connecting to the internet. Please try again later.", "Ok", false);
         gf::Engine::get().advance(0.6);
         return std::string();
       }},
      {"store", [](int) { return openStore(nullptr); }},
      {"store-glasses", [](int) { return openStore(&StorePanelControl::OnWineSelectButtonPressed); }},
      {"store-themes", [](int) { return openStore(&StorePanelControl::OnThemeButtonPressed); }},
      {"coin-shop",
       [](int) {
         if (!HomePanelControl::Instance) return std::string("no home screen");
         HomePanelControl::Instance->OnCoinButttonPressed();
         gf::Engine::get().advance(0.8);
         return std::string();
       }},
      {"wheel", [](int) { return openPanel("FortuneWheelPanel"); }},
      {"wheel-bonus",
       [](int) {
         return openPanel("FortuneWheelPanel", [](gf::GameObject* panel) {
           if (auto* wheel = panel->getComponent<FortuneWheelPanelControl>()) wheel->BONUSSPIN = true;
         });
       }},
      {"scratch",
       [](int) {
         std::string problem = openPanel("ScratchCardPanel");
         if (problem.empty()) rubCover();
         return problem;
       }},
      {"scratch-done",
       [](int) {
         std::string problem = openPanel("ScratchCardPanel");
         if (!problem.empty()) return problem;
         rubCover(0.95f);
         gf::Engine::get().advance(4.0);  // the prize, then the offer of another card
         return problem;
       }},
      {"advert-earned",
       [](int) {
         for (double t = 0; t < 5 && !(AdController::Instance && AdController::Instance->isRewardedAvailable());
              t += 0.1)
           gf::Engine::get().advance(0.1);
         if (!AdController::RequestRewardedVideo("100Coins", nullptr, payTheShop))
           return std::string("no advert was ready (offline?)");
         gf::Engine::get().advance(6.5);  // past the countdown: the reward is earned
         return std::string();
       }},
      {"consent",
       [](int) {
         // The window of a first start (the screenshot asks for it), or the settings' reading copy.
         if (!UserConsentManager::Instance().window()) UserConsentManager::Instance().ShowGdprWithoutConsent();
         gf::Engine::get().advance(0.8);
         return std::string();
       }},
      {"advert",
       [](int) {
         for (double t = 0; t < 5 && !(AdController::Instance && AdController::Instance->isRewardedAvailable());
              t += 0.1)
           gf::Engine::get().advance(0.1);
         if (!AdController::RequestRewardedVideo("100Coins", nullptr, payTheShop))
           return std::string("no advert was ready (offline?)");
         gf::Engine::get().advance(2.2);  // the countdown well on its way
         return std::string();
       }},
      {"quit", [](int) { return openPanel("QuitPanel"); }},
      {"controls", [](int) { return openPanel("ControlsPanel"); }},
      {"review",
       [](int) {
         if (!GameCanvasControl::Instance) return std::string("no game canvas");
         GameCanvasControl::Instance->OpenReviewPanel();
         gf::Engine::get().advance(0.6);
         return std::string();
       }},
  };
  return list;
}

}  // namespace

std::string screenNames() {
  std::string names;
  for (const auto& [name, fn] : screens()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

std::string driveToScreen(const std::string& screen, int level) {
  auto it = screens().find(screen);
  if (it == screens().end()) return "no screen \"" + screen + "\" (screens: " + screenNames() + ")";
  if (screen != "home" && !levelExists(level))
    return "no level " + std::to_string(level) + " (levels 1.." + std::to_string(LevelLoader::levelCount()) + ")";
  return it->second(level);
}

}  // namespace glassfall
