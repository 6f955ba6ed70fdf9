#pragma once
// A card or panel that pops in as it opens: from `from` of its size back to full in 0.3 s with a
// small overshoot, on unscaled time so that it also plays while the game is paused. A pop still
// running on the same object starts over.
//   void SettingsPanelControl::onEnable() { gf::popIn(Card.get()); }
namespace gf {

class GameObject;

// Does nothing for a null object.
void popIn(GameObject* go, float from = 0.8f);

}  // namespace gf
