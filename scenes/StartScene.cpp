#include "scenes/StartScene.h"

#include <nlohmann/json.hpp>

#include "canvas/GameCanvasControl.h"
#include "core/AudioManager.h"
#include "core/DeviceSupportControl.h"
#include "core/GameLanguage.h"
#include "core/GameManager.h"
#include "core/Level_json_manager.h"
#include "core/ThemeManager.h"
#include "engine/render/Camera.h"
#include "engine/render/LiquidRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "pieces/UICamera.h"
#include "pieces/WineLook.h"
#include "scenes/GameplayTouchArea.h"
#include "scenes/LevelPrefabs.h"
#include "scenes/PanelBuilders.h"
#include "services/ABManager.h"
#include "services/AdController.h"
#include "services/AdRevenueTracker.h"
#include "services/AttributionReporter.h"
#include "services/RemoteConfigController.h"
#include "services/SDKManager.h"

namespace glassfall {

namespace {

using gf::GameObject;

GameObject* buildCamera() {
  GameObject* go = GameObject::create("Main Camera");
  go->tag = "MainCamera";
  go->transform().setPosition({0, 0, -10});
  auto* cam = go->addComponent<gf::Camera>();
  cam->orthographicSize = 5;
  cam->backgroundColor = gf::Color::fromHex("#7ec8f0");
  cam->cullingMask &= ~gf::Camera::layerBit(Layers::Liquid);  // the wine is drawn as one surface
  GameObject* wine = GameObject::create("Wine Surface", &go->transform());
  auto* surface = wine->addComponent<gf::LiquidRenderer>();
  surface->sortingOrder = 11;  // over the glass, under its rim
  surface->shape.radius = 0.075f;
  auto* glasses = wine->addComponent<WineLook>();
  glasses->sortingOrder = 11;
  auto* composite = go->addComponent<UICamera>();
  composite->_liquidSurface = gf::Ref<gf::LiquidRenderer>(surface);
  composite->_wineLook = gf::Ref<WineLook>(glasses);
  composite->liquidLayer = Layers::Liquid;
  gf::dontDestroyOnLoad(go);  // one camera for the whole run; the canvas fits it after every load
  return go;
}

// The colour tables that go with the art.
void loadPalette(ThemeManager& themes) {
  auto text = gf::Resources::find("art/palette.json");
  if (!text) return;
  nlohmann::json doc = nlohmann::json::parse(gf::Resources::readText("art/palette.json"), nullptr, false);
  if (!doc.is_object() || !doc.contains("glassColours")) return;
  themes.wineGlassColor.clear();
  themes.wineColor.clear();
  for (const auto& c : doc["glassColours"]) {
    themes.wineGlassColor.push_back(gf::Color::fromHex(c.value("glass", "#ffffff").c_str()));
    themes.wineColor.push_back(gf::Color::fromHex(c.value("wine", "#c0143c").c_str()));
  }
}

gf::Prefab themeManagerPrefab() {
  return {"ThemeManager", [] {
            GameObject* go = GameObject::create("ThemeManager");
            auto* themes = go->addComponent<ThemeManager>();
            loadPalette(*themes);
            themes->backGround = {"Background", [] {
                                    GameObject* bg = GameObject::create("Background");
                                    auto* s = bg->addComponent<gf::SpriteRenderer>("Themes/bg_0");
                                    s->sortingOrder = -100;
                                    // Drawn at the theme manager's 0.55 scale, the picture still covers the screen.
                                    s->size = {6.5f / 0.55f, 12.5f / 0.55f};
                                    return bg;
                                  }};
            themes->floor = {"Floor", [] {
                               GameObject* fl = GameObject::create("Floor");
                               // Its lip level with the ground's top; the soil reaches below the
                               // lowest edge the tallest screen shows.
                               fl->transform().setLocalPosition({0, -5.38f, 0});
                               auto* s = fl->addComponent<gf::SpriteRenderer>("Themes/floor_0");
                               s->sortingOrder = -50;
                               s->size = {6.8f / 0.6f, 3.0f / 0.6f};
                               return fl;
                             }};
            return go;
          }};
}

gf::Prefab progressPrefab() {
  return {"Level_json_manager", [] {
            GameObject* go = GameObject::create("Level_json_manager");
            go->addComponent<Level_json_manager>();
            return go;
          }};
}

struct PanelEntry {
  const char* name;
  PanelBuilder build;
};

// In the order they are built, and so drawn: each over the ones above it.
const PanelEntry kPanels[] = {
    {"Gameplay", buildGameplayPanel},
    {"Home", buildHomePanel},
    {"LevelComplete", buildLevelCompletePanel},
    {"Pause", buildPausePanel},
    {"Settings", buildSettingsPanel},
    {"Language", buildLanguagePanel},
    // Over the level-complete and pause panels, which open it too; under the store and the pop-up.
    {"LevelSelection", buildLevelSelectPanel},
    {"LevelList", buildLevelListPanel},  // needs the level selection's content
    {"Store", buildStorePanel},
    {"CoinShop", buildCoinShopPanel},
    {"FortuneWheel", buildFortuneWheelPanel},
    {"ScratchCard", buildScratchCardPanel},
    {"Controls", buildControlsPanel},  // over the settings and the level, under the pop-up
    {"PopUp", buildPopUpPanel},
    {"ConsentCover", buildConsentCover},
    {"HomeLinks", linkHomePanel},  // the store, settings, coin shop and wheel exist now
    // Over every panel, the pop-up included: the warning stays readable whatever is open.
    {"SavedStateNotice", buildSavedStateNotice},
    {"Keyboard", buildKeyboardPanel},
    {"StoreLinks", linkStorePanel},
    {"RewardOffer", linkRewardOffers},
    {"Advert", buildAdvertPanel},
    {"ScreenFade", buildScreenFade},
};

GameObject* buildCanvas() {
  GameObject* go = GameObject::createWith<gf::RectTransform>("GameCanvas");
  go->addComponent<gf::Canvas>();
  auto* control = go->addComponent<GameCanvasControl>();
  GameObject* touch = GameObject::createWith<gf::RectTransform>("TouchArea", &go->transform());
  static_cast<gf::RectTransform&>(touch->transform()).stretchToParent();
  auto* hit = touch->addComponent<gf::Image>();
  hit->color = gf::Color::clear();  // invisible, but it takes the touches no button takes
  touch->addComponent<GameplayTouchArea>();
  PanelContext context{&go->transform(), control};
  for (const PanelEntry& panel : kPanels) panel.build(context);
  return go;
}

}  // namespace

void StartScene::build() {
  GameLanguage::apply();  // before any panel is built: they take their texts from its table
  buildCamera();
  GameObject* gm = GameObject::create("GameManager");
  auto* manager = gm->addComponent<GameManager>();
  manager->ball = LevelPrefabs::ball();
  manager->BallSpawnPosition = {0, 3.6f, 0};
  manager->levelJson = progressPrefab();
  manager->themeManager = themeManagerPrefab();

  GameObject* audio = GameObject::create("AudioManager");
  audio->setActive(false);
  audio->addComponent<AudioManager>()->loadDefaultClips();
  audio->setActive(true);

  GameObject::create("DeviceSupport")->addComponent<DeviceSupportControl>();
  GameObject::create("SDKManager")->addComponent<SDKManager>();
  GameObject::create("AttributionReporter")->addComponent<AttributionReporter>();
  GameObject::create("RemoteConfigController")->addComponent<RemoteConfigController>();
  GameObject::create("AdController")->addComponent<AdController>();
  GameObject::create("ABManager")->addComponent<ABManager>();
  buildCanvas();  // with the consent manager and its cover
  AdRevenueTracker::Initialize();
}

}  // namespace glassfall
