#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace gf {

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineConfig config)
    : headless_(config.headless),
      clock_(std::move(config.clock)),
      screenFit_(config.screenFit),
      canvasSize_(config.canvasSize),
      displayWidth_(config.screenWidth),
      displayHeight_(config.screenHeight) {
  if (!config.logName.empty()) setLogName(config.logName);
  if (displayWidth_ <= 0 || displayHeight_ <= 0) {
    displayWidth_ = std::max(1, int(canvasSize_.x));
    displayHeight_ = std::max(1, int(canvasSize_.y));
  }
  refit();
  if (current_) {
    warn("a second engine was started while one is running");
    std::abort();
  }
  current_ = this;
  if (!clock_) {
    if (headless_)
      clock_ = std::make_unique<VirtualClock>();
    else
      clock_ = std::make_unique<RealClock>();
  }
  Input::reset();
  scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
  // Objects first (their onDestroy may still use systems), then systems.
  scheduler_.clear();
  routines_.clear();
  // Roots by weak handle: destroying one frees its children, which the list also holds.
  std::vector<Ref<GameObject>> roots;
  for (GameObject* go : objectList_)
    if (go && !go->transform().parent()) roots.push_back(Ref<GameObject>(go));
  for (auto& r : roots)
    if (r) destroyImmediate(r.get());
  owned_.clear();
  objectList_.clear();
  joining_.clear();
  while (!systems_.empty()) systems_.pop_back();
  scenes_.reset();
  Input::reset();
  current_ = nullptr;
}

Engine& Engine::get() {
  if (!current_) {
    warn("engine used before it was started");
    std::abort();
  }
  return *current_;
}

void Engine::setScreenSize(int w, int h) {
  if (w == displayWidth_ && h == displayHeight_) return;
  displayWidth_ = w;
  displayHeight_ = h;
  refit();
}

void Engine::setScreenFit(ScreenFit fit) {
  screenFit_ = fit;
  refit();
}

void Engine::refit() {
  PixelRect area = screenFit_.areaIn(displayWidth_, displayHeight_);
  if (screenFit_.open()) area = {0, 0, displayWidth_, displayHeight_};
  if (area == area_) return;
  // Every change counts, a move of the screen inside the display too: pointers map through it.
  area_ = area;
  screenWidth_ = area.w;
  screenHeight_ = area.h;
  ++screenVersion_;
}

void Engine::addSystemOwned(std::unique_ptr<EngineSystem> s) {
  // A system that appears while the hooks run (audio on the first sound of a contact, say) waits
  // for the next hook, so the list never changes under a loop over it.
  if (systemLoopDepth_ > 0) {
    joining_.push_back(std::move(s));
    return;
  }
  systems_.push_back(std::move(s));
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

template <class Fn>
void Engine::forEachSystem(Fn fn) {
  if (systemLoopDepth_ == 0 && !joining_.empty()) {
    auto joining = std::move(joining_);
    joining_.clear();
    for (auto& s : joining) addSystemOwned(std::move(s));
  }
  ++systemLoopDepth_;
  for (size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i]);
  --systemLoopDepth_;
}

size_t Engine::liveBehaviourCount() const { return live_.size() - liveHoles_; }

// ---- objects ---------------------------------------------------------------------------------

GameObject* Engine::registerObject(std::unique_ptr<GameObject> go) {
  GameObject* raw = go.get();
  raw->slot_ = owned_.size();
  owned_.push_back(std::move(go));
  objectList_.push_back(raw);
  if (constructionDepth_ > 0) {
    unborn_.push_back(raw);
  } else {
    raw->born_ = true;
  }
  return raw;
}

void Engine::beginConstruction() { ++constructionDepth_; }

void Engine::endConstruction() {
  if (--constructionDepth_ > 0) return;
  // Birth in creation order: parents before the children they were given.
  auto batch = std::move(unborn_);
  unborn_.clear();
  for (auto& r : batch)
    if (r) r->born_ = true;
  for (auto& r : batch)
    if (r && !r->destroyPending_)
      for (size_t i = 0; i < r->components_.size(); ++i) syncComponent(r->components_[i].get());
}

void Engine::syncComponent(Component* c) {
  GameObject* go = c->gameObject_;
  auto activeNow = [&] { return go->born_ && !go->destroyPending_ && !c->destroyPending_ && go->activeInHierarchy(); };
  if (!activeNow() && !c->live_) return;
  if (activeNow() && !c->awoken_) {
    c->awoken_ = true;
    c->awake();
  }
  bool enabled = !c->isBehaviour() || static_cast<Behaviour*>(c)->enabled();
  bool shouldLive = activeNow() && enabled;
  if (shouldLive && !c->live_) {
    c->live_ = true;
    if (c->isBehaviour()) addLive(c);
    if (!c->started_ && c->isBehaviour()) pendingStart_.push_back(Ref<Component>(c));
    c->onEnable();
  } else if (!shouldLive && c->live_) {
    c->live_ = false;
    if (c->isBehaviour()) removeLive(c);
    routines_.stopAll(c);
    c->onDisable();
  }
}

void Engine::syncSubtree(GameObject* go) {
  Ref<GameObject> keep(go);
  for (size_t i = 0; i < go->components_.size() && keep; ++i) syncComponent(go->components_[i].get());
  if (!keep) return;
  auto children = go->childObjects();
  std::vector<Ref<GameObject>> refs(children.begin(), children.end());
  for (auto& child : refs)
    if (child) syncSubtree(child.get());
}

void Engine::addLive(Component* c) {
  c->liveSlot_ = static_cast<int>(live_.size());
  live_.push_back(c);
}

void Engine::removeLive(Component* c) {
  if (c->liveSlot_ >= 0 && static_cast<size_t>(c->liveSlot_) < live_.size() && live_[c->liveSlot_] == c) {
    live_[c->liveSlot_] = nullptr;
    ++liveHoles_;
  }
  c->liveSlot_ = -1;
}

template <class Fn>
void Engine::forEachLive(Fn fn, bool startedOnly) {
  size_t n = live_.size();  // behaviours that go live during the pass wait for the next one
  for (size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (!c || (startedOnly && !c->started_)) continue;
    fn(c);
  }
  if (liveHoles_ > 64 && liveHoles_ * 2 > live_.size()) {
    std::vector<Component*> packed;
    packed.reserve(live_.size() - liveHoles_);
    for (Component* c : live_)
      if (c) {
        c->liveSlot_ = static_cast<int>(packed.size());
        packed.push_back(c);
      }
    live_.swap(packed);
    liveHoles_ = 0;
  }
}

void Engine::runStarts() {
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].get();
    if (!c || c->started_ || !c->live_) continue;
    c->started_ = true;
    c->start();
  }
  // Entries that were not live yet (disabled before their start) go back in when re-enabled.
  pendingStart_.clear();
}

void Engine::markDestroy(GameObject* go) {
  if (!go || go->destroyPending_) return;
  // Always deferred, in a frame or between frames, so a caller's pointers stay valid until the
  // frame ends.
  pendingDestroyObjects_.push_back(Ref<GameObject>(go));
}

void Engine::markDestroy(Component* c) {
  if (!c || c->destroyPending_) return;
  pendingDestroyComponents_.push_back(Ref<Component>(c));
}

void Engine::scheduleDestroy(GameObject* go, float delay) {
  timedDestroys_.push_back({Ref<GameObject>(go), time_.time + delay});
}

void Engine::destroyTree(GameObject* go) {
  // onDisable for everything live, then onDestroy for everything that was awake.
  std::vector<GameObject*> tree;
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    tree.push_back(g);
    auto kids = g->childObjects();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
  }
  for (GameObject* g : tree) g->destroyPending_ = true;
  for (GameObject* g : tree)
    for (auto& c : g->components_) syncComponent(c.get());
  for (GameObject* g : tree)
    for (auto& c : g->components_)
      if (c->awoken_) c->onDestroy();
  go->transform().detachFromParent();
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* g = *it;
    // Children are already detached and freed; unhook so the parent's list stays clean.
    g->transform().children_.clear();
    objectList_[g->slot_] = nullptr;
    owned_[g->slot_].reset();
  }
  objectsDirty_ = true;
}

void Engine::destroyImmediate(GameObject* go) {
  if (!go) return;
  destroyTree(go);
}

void Engine::destroySceneObjects(Scene& scene) {
  std::vector<Ref<GameObject>> roots;
  for (GameObject* go : objectList_)
    if (go && go->scene_ == &scene && !go->transform().parent()) roots.push_back(Ref<GameObject>(go));
  for (auto& r : roots)
    if (r) destroyImmediate(r.get());
  compactObjects();
}

void Engine::flushDestroys() {
  // Destroys requested by onDestroy hooks are served in the same flush.
  while (!pendingDestroyComponents_.empty() || !pendingDestroyObjects_.empty()) {
    auto comps = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (auto& r : comps) {
      Component* c = r.get();
      if (!c) continue;
      GameObject* go = c->gameObject_;
      c->destroyPending_ = true;
      syncComponent(c);
      if (c->awoken_) c->onDestroy();
      auto& list = go->components_;
      std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
      go->setWantsStays(std::any_of(list.begin(), list.end(),
                                    [](const std::unique_ptr<Component>& p) { return p->wantsStayMessages(); }));
    }
    auto objs = std::move(pendingDestroyObjects_);
    pendingDestroyObjects_.clear();
    for (auto& r : objs)
      if (r) destroyImmediate(r.get());
  }
  compactObjects();
}

void Engine::compactObjects() {
  if (!objectsDirty_) return;
  std::vector<std::unique_ptr<GameObject>> keptOwned;
  std::vector<GameObject*> keptList;
  keptOwned.reserve(owned_.size());
  keptList.reserve(owned_.size());
  for (auto& o : owned_)
    if (o) {
      o->slot_ = keptOwned.size();
      keptList.push_back(o.get());
      keptOwned.push_back(std::move(o));
    }
  owned_.swap(keptOwned);
  objectList_.swap(keptList);
  objectsDirty_ = false;
}

// ---- frame loop --------------------------------------------------------------------------------

void Engine::advance(double seconds) {
  double end = time_.unscaledTime + seconds - 1e-9;
  while (time_.unscaledTime < end && !quitRequested_) runFrame();
}

void Engine::runFrame() {
  inFrame_ = true;
  double dt = clock_->nextDelta();
  time_.unscaledDeltaTime = static_cast<float>(dt);
  time_.deltaTime = static_cast<float>(dt * time_.timeScale);
  time_.unscaledTime += dt;
  time_.time += dt * time_.timeScale;
  ++time_.frameCount;

  forEachSystem([](EngineSystem& s) { s.onBeginFrame(); });
  Input::beginFrame();
  forEachSystem([](EngineSystem& s) { s.onInput(); });

  if (scenes_->hasPendingLoad()) {
    scenes_->servePendingLoad();
    // A new scene owes no physics time to the last one: its fixed steps start in step with its
    // first frame, so a level plays the same whatever was shown before it.
    fixedAccumulator_ = 0;
  }
  runStarts();

  fixedAccumulator_ += dt * time_.timeScale;
  const double step = time_.fixedDeltaTime;
  while (fixedAccumulator_ >= step - 1e-9) {
    fixedAccumulator_ -= step;
    time_.inFixedStep = true;
    forEachLive([](Component* c) { c->fixedUpdate(); }, true);
    forEachSystem([step](EngineSystem& s) { s.onFixedStep(static_cast<float>(step)); });
    time_.fixedTime += step;
    time_.inFixedStep = false;
  }

  runStarts();
  forEachLive([](Component* c) { c->update(); }, true);

  scheduler_.run(time_.time);
  if (!timedDestroys_.empty()) {
    auto due = std::partition(timedDestroys_.begin(), timedDestroys_.end(),
                              [&](const TimedDestroy& d) { return d.object && d.at > time_.time; });
    std::vector<TimedDestroy> now(due, timedDestroys_.end());
    timedDestroys_.erase(due, timedDestroys_.end());
    for (auto& d : now)
      if (d.object) markDestroy(d.object.get());
  }
  routines_.run(time_.time, time_.unscaledTime, time_.timeScale <= 0.0f);
  forEachSystem([](EngineSystem& s) { s.onAnimate(); });
  forEachLive([](Component* c) { c->lateUpdate(); }, true);

  flushDestroys();
  inFrame_ = false;
  forEachSystem([](EngineSystem& s) { s.onRender(); });
}

void Engine::setApplicationPaused(bool paused) {
  if (paused == appPaused_) return;
  appPaused_ = paused;
  forEachLive([paused](Component* c) { c->onApplicationPause(paused); }, false);
}

int Screen::width() { return Engine::get().screenWidth(); }
int Screen::height() { return Engine::get().screenHeight(); }

}  // namespace gf
