#pragma once
// A headless engine with the UI event system and one canvas at the 1080 x 1920 reference size,
// plus small builders and a scripted finger: tests place elements in reference units and touch
// them in screen pixels (origin bottom-left, y up), as a player would.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessConfig.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace gftest {

class UiFixture : public ::testing::Test {
 protected:
  explicit UiFixture(int w = 1080, int h = 1920) : engine(headlessConfig(w, h)) {
    gf::Input::reset();
    events = gf::EventSystem::install(engine);
    canvasObject = gf::GameObject::createWith<gf::RectTransform>("Canvas");
    canvas = canvasObject->addComponent<gf::Canvas>();
  }
  ~UiFixture() override { gf::Input::reset(); }

  static gf::RectTransform* rt(gf::GameObject* go) { return static_cast<gf::RectTransform*>(&go->transform()); }

  // An element with its anchors and pivot at `anchor` of the parent, offset by `pos`.
  gf::GameObject* element(const std::string& name, gf::Vec2 anchor, gf::Vec2 pos, gf::Vec2 size,
                          gf::GameObject* parent = nullptr) {
    return gf::element(name, &(parent ? parent : canvasObject)->transform(),
                       {.anchor = anchor, .pos = pos, .size = size});
  }
  gf::GameObject* imageElement(const std::string& name, gf::Vec2 anchor, gf::Vec2 pos, gf::Vec2 size,
                               gf::GameObject* parent = nullptr) {
    gf::GameObject* go = element(name, anchor, pos, size, parent);
    go->addComponent<gf::Image>();
    return go;
  }

  // Screen centre of an element (pixels, y up).
  static gf::Vec2 centre(gf::GameObject* go) { return rt(go)->worldRect().center(); }

  void frame() { engine.runFrame(); }
  void down(gf::Vec2 p) {
    gf::ScriptedPointer::down(p);
    frame();
  }
  void move(gf::Vec2 p) {
    gf::ScriptedPointer::move(p);
    frame();
  }
  void up(gf::Vec2 p) {
    gf::ScriptedPointer::up(p);
    frame();
  }
  void tap(gf::Vec2 p) {
    down(p);
    up(p);
  }

  gf::Engine engine;
  gf::EventSystem* events = nullptr;
  gf::GameObject* canvasObject = nullptr;
  gf::Canvas* canvas = nullptr;
};

inline void expectRect(const gf::Rect& r, float x, float y, float w, float h, const std::string& what) {
  constexpr float kTol = 0.01f;
  EXPECT_NEAR(r.x, x, kTol) << what;
  EXPECT_NEAR(r.y, y, kTol) << what;
  EXPECT_NEAR(r.w, w, kTol) << what;
  EXPECT_NEAR(r.h, h, kTol) << what;
}

}  // namespace gftest
