#include "services/HouseAdvertControl.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Translations.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glassfall {

namespace {
constexpr int kThemes = 6, kBallSets = 13;

std::string itemName(const char* list, int index) {
  static const nlohmann::json palette = [] {
    try {
      if (gf::Resources::exists("art/palette.json"))
        return nlohmann::json::parse(gf::Resources::readText("art/palette.json"), nullptr, false);
    } catch (const std::exception&) {
    }
    return nlohmann::json();
  }();
  if (!palette.is_object() || !palette.contains(list) || !palette[list].is_array()) return {};
  const auto& names = palette[list];
  return index < static_cast<int>(names.size()) && names[index].is_string() ? names[index].get<std::string>() : "";
}
}  // namespace

void HouseAdvertControl::installAsPresenter() {
  if (Instance && Instance.get() != this) return;  // the start scene built again: the first advert stays
  Instance = this;
  gf::Ref<HouseAdvertControl> self(this);
  // Once this panel is gone (the run ended) nothing can be shown.
  AdvertPresenter::install([self](AdvertShowing showing) { return self && self->Present(std::move(showing)); });
}

bool HouseAdvertControl::Present(AdvertShowing showing) {
  if (showing_) return false;
  current_ = std::move(showing);
  showing_ = true;
  earned_ = false;
  left_ = std::max(0.0, current_.seconds);
  dress(shown_++);
  if (RewardBanner) RewardBanner->setActive(false);
  gameObject()->setActive(true);
  refreshCountdown();
  return true;
}

void HouseAdvertControl::dress(int variant) {
  const int theme = variant % kThemes;
  const int set = (variant * 5 + 1) % kBallSets;
  if (Background) Background->sprite = "Themes/bg_" + std::to_string(theme);
  for (size_t i = 0; i < Balls.size(); ++i)
    if (Balls[i]) Balls[i]->sprite = "Balls/" + std::to_string(set) + std::to_string(i % 5);
  if (ThemeNameText)
    ThemeNameText->text = gf::Translations::current().format(
        "{0} theme\n{1} balls", {gf::tr(itemName("themes", theme)), gf::tr(itemName("ballSets", set))});
}

void HouseAdvertControl::update() {
  if (!showing_ || earned_) return;
  left_ -= gf::Engine::get().time().unscaledDeltaTime;  // the game's clock is stopped under the advert
  if (left_ <= 0) {
    left_ = 0;
    earned_ = true;
    if (RewardBanner) RewardBanner->setActive(true);
    if (current_.earned) current_.earned();
  }
  refreshCountdown();
}

void HouseAdvertControl::refreshCountdown() {
  if (CountdownText)
    CountdownText->text = earned_ ? "\u2713" : gf::Translations::current().number(static_cast<int>(std::ceil(left_)));
  if (CountdownRing) CountdownRing->fillAmount = current_.seconds > 0 ? float(left_ / current_.seconds) : 0.0f;
  if (CloseButtonImage) CloseButtonImage->color = earned_ ? gf::Color::fromHex("#3fae3a") : gf::Color{0, 0, 0, 0.45f};
}

void HouseAdvertControl::OnCloseButtonPressed() {
  if (!showing_) return;
  showing_ = false;
  gameObject()->setActive(false);
  auto closed = std::move(current_.closed);
  current_ = {};
  if (closed) closed();
}

void HouseAdvertControl::OnAdvertPressed() {
  if (showing_ && current_.clicked) current_.clicked();
}

}  // namespace glassfall
