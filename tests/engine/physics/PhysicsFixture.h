#pragma once
// A headless engine with an empty level scene loaded, and helpers that build bodies the way a
// level does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace gf::testing {

// Writes every contact message it receives as "<own name> <message> <other name>".
class ContactLog : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  bool stays = false;  // stays are noisy; off unless asked
  std::function<void(const Collision2D&)> onEnter;
  std::function<void(Collider2D&)> onTrigger;

  void onCollisionEnter2D(const Collision2D& c) override {
    write("enter", c.gameObject);
    if (onEnter) onEnter(c);
  }
  bool wantsStayMessages() const override { return true; }
  void onCollisionStay2D(const Collision2D& c) override {
    if (stays) write("stay", c.gameObject);
  }
  void onCollisionExit2D(const Collision2D& c) override { write("exit", c.gameObject); }
  void onTriggerEnter2D(Collider2D& other) override {
    write("trigger-enter", other.gameObject());
    if (onTrigger) onTrigger(other);
  }
  void onTriggerStay2D(Collider2D& other) override {
    if (stays) write("trigger-stay", other.gameObject());
  }
  void onTriggerExit2D(Collider2D& other) override { write("trigger-exit", other.gameObject()); }

 private:
  void write(const char* what, GameObject* other) {
    if (log) log->push_back(gameObject()->name + " " + what + " " + (other ? other->name : "?"));
  }
};

class PhysicsFixture : public ::testing::Test {
 protected:
  PhysicsFixture() {
    engine.scenes().setProvider(1, 2, [this](int i) {
      if (build) build(i);
    });
    engine.scenes().loadScene(1);
    engine.runFrame();
  }

  GameObject* ball(const std::string& name, Vec2 at, float radius = 0.25f) {
    GameObject* go = GameObject::create(name);
    go->transform().setPosition({at});
    go->addComponent<Rigidbody2D>();
    go->addComponent<CircleCollider2D>()->setRadius(radius);
    return go;
  }
  // A static box: a collider without a body.
  GameObject* block(const std::string& name, Vec2 at, Vec2 size) {
    GameObject* go = GameObject::create(name);
    go->transform().setPosition({at});
    go->addComponent<BoxCollider2D>()->setSize(size);
    return go;
  }
  GameObject* ground() { return block("Ground", {0, -0.5f}, {20, 1}); }
  ContactLog* listen(GameObject* go, bool stays = false) {
    auto* l = go->addComponent<ContactLog>();
    l->log = &log;
    l->stays = stays;
    return l;
  }
  // Runs whole frames until `seconds` of game time have passed.
  void run(double seconds) { engine.advance(seconds); }
  int count(const std::string& line) const {
    int n = 0;
    for (auto& l : log) n += l == line;
    return n;
  }
  double fixedTime() { return engine.time().fixedTime; }

  Engine engine;
  std::function<void(int)> build;
  std::vector<std::string> log;
};

}  // namespace gf::testing
