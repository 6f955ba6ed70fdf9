#pragma once
// The game's one general pop-up, over everything on the canvas. Two faces: a message box (title,
// body, one button) for every short notice ("No Internet", "Locked", ...) and the review prompt
// (Rate, No Thanks, Later). Hiding the panel hides both faces, so the next opening shows only the
// face it asks for.
#include <string>

#include "engine/scene/Component.h"

namespace gf {
class Text;
}

namespace glassfall {

class AndriodPopUpPanel : public gf::Behaviour {
 public:
  gf::Ref<gf::GameObject> NormalPopUpPanel;
  gf::Ref<gf::GameObject> ReviewPopUpPanel;
  gf::Ref<gf::Text> TitleText, BodyText, ButtonText;

  // review false: the message box with these texts (the title in upper case); true: the review
  // prompt, the texts ignored. Then the panel itself is shown.
  void OpenPanel(const std::string& title, const std::string& body, const std::string& button, bool review);

  void OnActioinButtonPressed();  // the message box's button
  void RateButtonPressed();       // opens the store page; answered
  void NoThanksButtonPressed();   // answered
  void LaterButtonPressed();      // nothing stored: it may be offered again

  void onDisable() override;

  // Shown, and which faces.
  bool isOpen() const;
  bool reviewShowing() const;
  bool messageShowing() const;

 private:
  void hidePanel();
};

}  // namespace glassfall
