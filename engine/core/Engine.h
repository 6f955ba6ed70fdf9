#pragma once
// The engine: owns every object, runs the frame loop in a fixed order, and hosts the systems
// (window and input, physics, tweens, rendering, audio) that plug into that loop.
//
// One frame: input; pending scene load; fixed steps (fixedUpdate, physics, contacts); start;
// update; scheduled calls; routines; tweens; lateUpdate; deferred destroys; render.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ScreenFit.h"
#include "engine/core/TypeCast.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace gf {

class GameObject;
class Component;
class Transform;

// A facility that joins the frame loop. Every hook is optional.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void onBeginFrame() {}             // before input is applied: poll devices
  virtual void onInput() {}                  // once input is applied, before any update
  virtual void onFixedStep(float /*dt*/) {}  // after every fixedUpdate of a step
  virtual void onAnimate() {}                // after routines: tweens
  virtual void onRender() {}                 // last
  virtual void onSceneUnloaded(Scene&) {}
  virtual int order() const { return 0; }  // lower runs first within a hook
};

struct EngineConfig {
  bool headless = true;
  // The size the game lays its canvases out in, in reference pixels; every canvas scales it to
  // the screen. Zero: canvases lay out in screen pixels.
  Vec2 canvasSize;
  // The display; zero: the canvas size (a headless run draws the picture the game is laid out
  // for), or 1 x 1 without one.
  int screenWidth = 0;
  int screenHeight = 0;
  std::string logName;           // what opens each line the engine writes (gf::warn); empty: as it was
  ScreenFit screenFit;           // the screen's shape inside the display; open: the whole display
  std::unique_ptr<Clock> clock;  // null: virtual when headless, real otherwise
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& get();  // the running engine; aborts with a message if there is none
  static Engine* instance() { return current_; }

  SceneManager& scenes() { return *scenes_; }
  Scheduler& scheduler() { return scheduler_; }
  RoutineRunner& routines() { return routines_; }
  TimeState& time() { return time_; }
  bool headless() const { return headless_; }
  Clock& clock() { return *clock_; }

  // The screen is what cameras and canvases fill: the display, or the part of it the screen fit
  // allows (the rest is surround the renderer fills).
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  // The display (window drawable or headless picture) is now w x h; the screen is refitted in it.
  void setScreenSize(int w, int h);
  int displayWidth() const { return displayWidth_; }
  Vec2 canvasSize() const { return canvasSize_; }  // zero: canvases lay out in screen pixels
  int displayHeight() const { return displayHeight_; }
  PixelRect screenArea() const { return area_; }  // in the display's top-left pixels
  const ScreenFit& screenFit() const { return screenFit_; }
  void setScreenFit(ScreenFit fit);
  // Frames a second the window loop aims at (the headless clock ignores it).
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  uint64_t screenSizeVersion() const { return screenVersion_; }

  // Systems are owned by the engine and live until it ends.
  template <class T, class... Args>
  T* addSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = s.get();
    addSystemOwned(std::move(s));
    return raw;
  }
  template <class T>
  T* system() const {
    for (auto& s : systems_)
      if (auto* t = typeCast<T>(s.get())) return t;
    for (auto& s : joining_)
      if (auto* t = typeCast<T>(s.get())) return t;
    return nullptr;
  }
  void addSystemOwned(std::unique_ptr<EngineSystem> s);

  void runFrame();
  void runFrames(int n) {
    for (int i = 0; i < n && !quitRequested_; ++i) runFrame();
  }
  // Runs frames until `seconds` of unscaled time have passed.
  void advance(double seconds);
  void requestQuit() { quitRequested_ = true; }
  // Tells every live behaviour that the application was paused or resumed (once per change).
  void setApplicationPaused(bool paused);
  bool applicationPaused() const { return appPaused_; }
  bool quitRequested() const { return quitRequested_; }
  bool inFrame() const { return inFrame_; }

  // Object bookkeeping, used by GameObject and friends.
  GameObject* registerObject(std::unique_ptr<GameObject> go);
  void syncSubtree(GameObject* go);
  void syncComponent(Component* c);
  void markDestroy(GameObject* go);
  void markDestroy(Component* c);
  void scheduleDestroy(GameObject* go, float delay);
  void destroyImmediate(GameObject* go);
  void destroySceneObjects(Scene& scene);
  const std::vector<GameObject*>& objects() const { return objectList_; }
  size_t liveBehaviourCount() const;
  void beginConstruction();
  void endConstruction();
  bool constructing() const { return constructionDepth_ > 0; }

 private:
  void addLive(Component* c);
  void removeLive(Component* c);
  void runStarts();
  void flushDestroys();
  void compactObjects();
  void destroyTree(GameObject* go);
  template <class Fn>
  void forEachLive(Fn fn, bool startedOnly);

  static Engine* current_;
  bool headless_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<SceneManager> scenes_;
  Scheduler scheduler_;
  RoutineRunner routines_;
  TimeState time_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  // Systems added while a hook runs over the list: they join at the next hook.
  std::vector<std::unique_ptr<EngineSystem>> joining_;
  int systemLoopDepth_ = 0;
  template <class Fn>
  void forEachSystem(Fn fn);
  void refit();
  ScreenFit screenFit_;
  Vec2 canvasSize_;
  int displayWidth_, displayHeight_;
  int screenWidth_ = 1, screenHeight_ = 1;
  PixelRect area_;
  uint64_t screenVersion_ = 0;
  int targetFrameRate_ = 60;
  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;
  bool appPaused_ = false;
  bool inFrame_ = false;

  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<GameObject*> objectList_;  // creation order, for lookups
  bool objectsDirty_ = false;
  std::vector<Component*> live_;  // live behaviours in the order they went live; null = removed
  size_t liveHoles_ = 0;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> pendingDestroyObjects_;
  std::vector<Ref<Component>> pendingDestroyComponents_;
  struct TimedDestroy {
    Ref<GameObject> object;
    double at;
  };
  std::vector<TimedDestroy> timedDestroys_;
  int constructionDepth_ = 0;
  std::vector<Ref<GameObject>> unborn_;
};

class Screen {
 public:
  static int width();
  static int height();
};

}  // namespace gf
