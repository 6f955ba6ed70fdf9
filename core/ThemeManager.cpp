#include "core/ThemeManager.h"

#include "core/PersistentInstance.h"
#include "core/PrefKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace glassfall {

namespace {
// Glass tints and wine colours, index by index: the classic clear glass with red wine first, the
// special last colour (drawn untinted with a straw) at the end.
const char* const kGlassTints[12] = {"#e8f6ffd0", "#ffd6e7d8", "#d4ffd9d8", "#fff3c4d8", "#e0d4ffd8", "#c9f2ffd8",
                                     "#ffdcc4d8", "#f0f0f0d8", "#ffe0f8d8", "#d8ffeed8", "#ffe9a8d8", "#ffffffff"};
const char* const kWineColours[12] = {"#9b1030", "#e0457b", "#3f9f3a", "#f2b31c", "#6b3fc4", "#1e9ad6",
                                      "#f06a1d", "#3a3a48", "#d63fb8", "#22b58a", "#c98a12", "#ff4f6d"};
}  // namespace

ThemeManager::ThemeManager() {
  for (int t = 0; t < 6; ++t) {
    BackGroundSprite.push_back("Themes/bg_" + std::to_string(t));
    FloorSprite.push_back("Themes/floor_" + std::to_string(t));
  }
  for (int i = 0; i < 12; ++i) {
    wineGlassColor.push_back(gf::Color::fromHex(kGlassTints[i]));
    wineColor.push_back(gf::Color::fromHex(kWineColours[i]));
  }
  // Set 1 is unlocked by a visit to the photo page, never with coins; set 12 is the free special.
  BallPrice = {0, 0, 500, 750, 750, 1000, 1000, 1250, 1250, 1500, 1500, 2000, 0};
  WineColorPrice.assign(12, 1000);
  WineColorPrice[0] = 0;
  ThemePrice.assign(6, 2500);
  ThemePrice[0] = 0;
}

void ThemeManager::awake() {
  duplicate_ = !claimPersistentInstance(Instance, this);
  if (duplicate_) return;
  Keys::BallSetNumberOwned.set(0, 1);
  Keys::WineGlassColorOwned.set(0, 1);
  Keys::ThemeOwned.set(0, 1);
}

void ThemeManager::onEnable() {
  if (duplicate_) return;
  int colour = Keys::WineGlassColor.get();
  for (gf::GameObject* glass : gf::GameObject::findGameObjectsWithTag("WineGlass"))
    if (auto* sprite = glass->getComponent<gf::SpriteRenderer>()) sprite->color = glassColour(colour);
  setWineColour(colour);
}

void ThemeManager::start() {
  if (duplicate_) return;
  Update_BG_and_Floor();
  LoadBallSprites();
}

void ThemeManager::update() {
  if (duplicate_) return;
  CheckForUnlockItems();
  Update_BG_and_Floor();
}

void ThemeManager::Update_BG_and_Floor() {
  int t = Keys::Theme.get();
  auto pick = [t](const std::vector<std::string>& list) {
    return t >= 0 && t < int(list.size()) ? list[t] : (list.empty() ? std::string() : list[0]);
  };
  if (!NewBackGround && backGround) {
    NewBackGround = gf::instantiate(backGround, transform());
    NewBackGround->transform().setLocalScale({0.55f, 0.55f, 0.55f});
    NewBackGround->setActive(true);
    backGroundSpawned = true;
  }
  bool startScene = canvasShowsStartScene ? canvasShowsStartScene()
                                          : gf::Engine::get().scenes().activeSceneIndex() == 0;
  if (!startScene && !NewFloor && floor) {
    NewFloor = gf::instantiate(floor, transform());
    NewFloor->transform().setLocalScale({0.6f, 0.6f, 0});
    NewFloor->setActive(true);
    floorSpawned = true;
  }
  if (NewFloor) NewFloor->setActive(!startScene);
  if (NewBackGround)
    if (auto* s = NewBackGround->getComponent<gf::SpriteRenderer>()) s->spriteName = pick(BackGroundSprite);
  if (NewFloor)
    if (auto* s = NewFloor->getComponent<gf::SpriteRenderer>()) s->spriteName = pick(FloorSprite);
  for (const auto& ref : UIBGImages)
    if (ref)
      if (auto* image = ref->getComponent<gf::Image>()) image->sprite = pick(BackGroundSprite);
}

void ThemeManager::LoadBallSprites() {
  int set = Keys::BallSetNumber.get();
  for (int k = 0; k < 5; ++k) BallSprite[k] = ballSpriteName(set, k);
}

void ThemeManager::reshuffleBallSprite() {
  for (int i = 0; i < 5; ++i) {
    int j = gf::Random::range(i, 5);
    std::swap(BallSprite[i], BallSprite[j]);
  }
}

void ThemeManager::CheckForUnlockItems() {
  int coins = Keys::Coin.get();
  // The last item of a kind is the free special one: never bought, so never a reason for a badge.
  auto canBuy = [coins](const std::vector<int>& prices, const auto& owned) {
    for (size_t i = 0; i + 1 < prices.size(); ++i)
      if (prices[i] > 0 && prices[i] <= coins && owned.get(int(i)) == 0) return true;
    return false;
  };
  BallCanBeBought = canBuy(BallPrice, Keys::BallSetNumberOwned);
  WineCanBeBought = canBuy(WineColorPrice, Keys::WineGlassColorOwned);
  ThemeCanBeBought = canBuy(ThemePrice, Keys::ThemeOwned);
}

gf::Color ThemeManager::glassColour(int index) const {
  if (index < 0 || index >= int(wineGlassColor.size())) index = 0;
  return wineGlassColor.empty() ? gf::Color::white() : wineGlassColor[index];
}

gf::Color ThemeManager::wineColour(int index) const {
  if (index < 0 || index >= int(wineColor.size())) index = 0;
  return wineColor.empty() ? gf::Color{0.6f, 0.05f, 0.15f, 1} : wineColor[index];
}

void ThemeManager::setWineColour(int index) {
  wineMaterial->color = wineColour(index);
  wineMaterial->strokeColor = wineColour(index);
}

}  // namespace glassfall
