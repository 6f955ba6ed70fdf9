// The settings panel of the home screen: a card titled SETTINGS with a close cross, the music,
// sound and full-screen switches, the music and sound volumes, the controls card's button, the
// language button, RATE US, the two round buttons of the publisher's pages under FOLLOW US, and
// the game's name and version under the card.
#include "canvas/EscapeKeyControl.h"
#include "canvas/GameCanvasControl.h"
#include "core/PrefKeys.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Translations.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/PanelBuilders.h"
#include "scenes/panels/PanelLayout.h"
#include "screens/settings/AudioSwitches.h"
#include "screens/settings/FullscreenSwitch.h"
#include "screens/settings/SettingsPanelControl.h"
#include "services/AppVersion.h"
#include "services/consent/PrivacyButtonControl.h"

namespace glassfall {

namespace {

using gf::Color;
using gf::GameObject;
using namespace PanelLayout;

// A speech bubble with three dots: the community page.
void bubbleGlyph(GameObject* on, Color ink) {
  GameObject* bubble = element("Icon", &on->transform(), {.pos = {0, 8}, .size = {96, 70}});
  box(bubble, Color::white(), 26)->raycastTarget = false;
  GameObject* tail = element("Tail", &bubble->transform(),
                             {.anchor = {0.2f, 0}, .pos = {4, 2}, .size = {30, 30}, .pivot = {0.5f, 0.5f}});
  box(tail, Color::white(), 4)->raycastTarget = false;
  tail->transform().setLocalRotation(45);
  for (int i = -1; i <= 1; ++i)
    box(element("Dot", &bubble->transform(), {.pos = {i * 24.0f, 0}, .size = {15, 15}}), ink, 7.5f)->raycastTarget =
        false;
}

// A volume row: the sound's icon, then a track whose fill and round handle show the volume.
gf::Slider* volumeSlider(const std::string& name, gf::Transform* card, float y, const std::string& iconSprite) {
  picture(element(name + "Icon", card, {.pos = {-335, y}, .size = {80, 80}}), iconSprite)->color = kPurple.bottom;
  GameObject* track = element(name, card, {.pos = {45, y}, .size = {580, 44}});
  box(track, Color::fromHex("#e4dcf2"), 22, Color{0.9f, 0.88f, 0.95f, 1});  // takes the press along it
  GameObject* fillGo = fill("Fill", &track->transform());
  gf::Image* fillImage = box(fillGo, kPurple.top, 22, Color{0.75f, 0.7f, 0.9f, 1});
  fillImage->type = gf::Image::Type::Filled;
  fillImage->raycastTarget = false;
  GameObject* handle =
      element("Handle", &track->transform(), {.anchor = {1, 0.5f}, .size = {84, 84}, .pivot = {0.5f, 0.5f}});
  box(handle, Color::white(), 42, Color{0.9f, 0.88f, 0.95f, 1});
  shadow(handle, {0, -5}, kPurple.rim);
  handle->addComponent<gf::Button>();  // the keys' focus rests here; Left and Right move it
  auto* slider = track->addComponent<gf::Slider>();
  slider->fill = gf::Ref<gf::Image>(fillImage);
  slider->handle = gf::Ref<gf::RectTransform>(static_cast<gf::RectTransform*>(&handle->transform()));
  return slider;
}

// Two rows of key caps, a keyboard's picture, centred at `at` on the button.
void keysGlyph(GameObject* on, gf::Vec2 at) {
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 3 - row; ++i) {
      float w = row == 1 && i == 0 ? 60.0f : 26.0f;
      float x = row == 0 ? (i - 1) * 34.0f : (i == 0 ? -17.0f : 30.0f);
      GameObject* cap =
          element("Cap", &on->transform(), {.pos = at + gf::Vec2{x, row == 0 ? 17.0f : -17.0f}, .size = {w, 26}});
      box(cap, Color::white(), 6)->raycastTarget = false;
    }
}

}  // namespace

void buildSettingsPanel(PanelContext& c) {
  GameObject* root = fill("SettingsPanel", c.canvas);
  root->setActive(false);  // opened by the home screen's settings button, which finds it by name
  auto* control = root->addComponent<SettingsPanelControl>();
  gf::Transform* r = &root->transform();

  dim(r, 0.5f);
  GameObject* panelCard = card("SettingsCard", r, {0, 40}, {880, 1500}, "SETTINGS", kBlue);
  gf::Transform* k = &panelCard->transform();

  GameObject* back = button("SettingsBackButton", k, {405, 725}, {130, 130}, kPink);
  icon(back, "UI/icon_close", {0, 2}, 72);

  GameObject* music = switchButton("SettingsMusicButton", k, {-240, 500}, kPurple, "UI/icon_music", "Music");
  GameObject* sound = switchButton("SettingsSoundButton", k, {0, 500}, kPurple, "UI/icon_sound", "Sound");
  GameObject* screen =
      switchButton("SettingsFullscreenButton", k, {240, 500}, kPurple, "UI/icon_fullscreen", "Full screen");
  auto* fullscreen = screen->addComponent<FullscreenSwitch>();
  // Never shown: the panel hides it when it opens, and the stored setting keeps applying.
  GameObject* vibration =
      switchButton("SettingsVibrationButton", k, {0, 500}, kPurple, "UI/icon_vibration", "Vibration");

  gf::Slider* musicVolume = volumeSlider("SettingsMusicVolume", k, 275, "UI/icon_music");
  gf::Slider* soundVolume = volumeSlider("SettingsSoundVolume", k, 155, "UI/icon_sound");

  GameObject* controls = button("SettingsControlsButton", k, {0, 15}, {600, 110}, kBlue);
  keysGlyph(controls, {-210, 0});
  caption(controls, "CONTROLS", 52, {45, 0}, 400);

  // The language list; the button names the language now spoken.
  GameObject* language = button("SettingsLanguageButton", k, {0, -120}, {600, 110}, kBlue);
  caption(language, "", 48)->text =
      gf::Translations::current().format("Language: {0}", {gf::Translations::current().name});
  gf::Ref<GameObject> languageRef(language);
  gf::Transform* canvas = c.canvas;  // outlives the button, which is one of its children
  onClick(language, [languageRef, canvas] {
    if (!languageRef) return;
    GameCanvasControl::AnimateButtonAndDecide(languageRef.get(), [canvas] {
      if (gf::Transform* list = canvas->find("LanguagePanel")) list->gameObject()->setActive(true);
    });
  });

  GameObject* rate = button("SettingsRateButton", k, {0, -265}, {600, 150}, kGreen);
  icon(rate, "UI/star", {-190, 4}, 100);
  caption(rate, "RATE US", 66, {50, 0}, 360);

  GameObject* follow = element("FollowText", k, {.pos = {0, -410}, .size = {600, 70}});
  label(follow, "FOLLOW US", 50, kInk);

  GameObject* first = button("FBButton", k, {-120, -545}, {170, 170}, kBlue);
  bubbleGlyph(first, kBlue.bottom);
  GameObject* second = button("InstaButton", k, {120, -545}, {170, 170}, kPink);
  icon(second, "UI/icon_camera", {0, 2}, 96);

  // The consent window again, for reading.
  GameObject* privacy = element("SettingsPrivacyButton", k, {.pos = {0, -690}, .size = {600, 70}});
  box(privacy, Color::clear(), 0);
  privacy->addComponent<gf::Button>();
  gf::Text* privacyText = label(fill("Label", &privacy->transform()), "Privacy", 40, kBlue.rim);
  privacyText->bold = false;
  privacy->addComponent<PrivacyButtonControl>()->btnManageGDPRConsent = privacy->getComponent<gf::Button>();

  // Which game this is, under the card: the version the package and its metadata give.
  GameObject* about = element("AboutText", r, {.pos = {0, -790}, .size = {700, 60}});
  auto* aboutText = label(about, "", 38, Color::white());
  aboutText->text = "Glassfall " + applicationVersion();  // a name and a number: never looked up
  aboutText->bold = false;

  control->BackButton = back;
  control->MusicButton = music;
  control->SoundButton = sound;
  control->vibrationButton = vibration;
  control->RateButton = rate;
  control->FBButton = first;
  control->InstaButton = second;
  control->Card = panelCard;
  control->MusicVolume = gf::Ref<gf::Slider>(musicVolume);
  control->SoundVolume = gf::Ref<gf::Slider>(soundVolume);
  control->ControlsButton = controls;

  gf::Ref<SettingsPanelControl> s(control);
  onClick(back, [s] {
    if (s) s->OnBackButtonPressed();
  });
  onClick(music, [s] {
    if (s) s->OnMusicButtonPressed();
  });
  onClick(sound, [s] {
    if (s) s->OnSoundButtonPressed();
  });
  onClick(vibration, [s] {
    if (s) s->OnvibrationButtonPressed();
  });
  gf::Ref<FullscreenSwitch> f(fullscreen);
  onClick(screen, [f] {
    if (f) f->OnFullscreenButtonPressed();
  });
  onClick(rate, [s] {
    if (s) s->OnRateButtonPressed();
  });
  onClick(first, [s] {
    if (s) s->OnFBButtonPressed();
  });
  onClick(second, [s] {
    if (s) s->OnInstaButtonPressed();
  });
  onClick(controls, [s] {
    if (s) s->OnControlsButtonPressed();
  });
  musicVolume->onValueChanged.addListener([](float v) { AudioSwitches::setVolume(Keys::MusicVolume, v); });
  soundVolume->onValueChanged.addListener([](float v) { AudioSwitches::setVolume(Keys::SoundVolume, v); });

  EscapeKeyControl::on(c.canvas->gameObject())->addStep(root, back);
}

}  // namespace glassfall
