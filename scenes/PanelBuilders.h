#pragma once
// The builders of the game canvas's panels. The start scene runs them, in the order of its table
// of panels, once the canvas exists; a later panel is drawn over the earlier ones, and the "link"
// steps, built last, wire references to panels that did not exist yet. Each panel's layout lives
// in scenes/panels/, apart from its behaviour.
namespace gf {
class Transform;
}  // namespace gf

namespace glassfall {

class GameCanvasControl;

struct PanelContext {
  gf::Transform* canvas;       // the canvas's root (1080 x 1920 reference units)
  GameCanvasControl* control;  // wire the canvas's references here
};

using PanelBuilder = void (*)(PanelContext&);

void buildGameplayPanel(PanelContext& c);
void buildHomePanel(PanelContext& c);
void buildLevelCompletePanel(PanelContext& c);
void buildPausePanel(PanelContext& c);
void buildSettingsPanel(PanelContext& c);
void buildLanguagePanel(PanelContext& c);
void buildLevelSelectPanel(PanelContext& c);
void buildLevelListPanel(PanelContext& c);
void buildStorePanel(PanelContext& c);
void buildCoinShopPanel(PanelContext& c);
void buildFortuneWheelPanel(PanelContext& c);
void buildScratchCardPanel(PanelContext& c);
void buildControlsPanel(PanelContext& c);
void buildPopUpPanel(PanelContext& c);
void buildConsentCover(PanelContext& c);
void linkHomePanel(PanelContext& c);
void buildSavedStateNotice(PanelContext& c);
void buildKeyboardPanel(PanelContext& c);
void linkStorePanel(PanelContext& c);
void linkRewardOffers(PanelContext& c);
void buildAdvertPanel(PanelContext& c);
void buildScreenFade(PanelContext& c);

}  // namespace glassfall
