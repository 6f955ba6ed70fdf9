#pragma once
// The one installed implementation of an outside service: current() gives it (the local one until
// something else is installed), install() swaps it, and install(nullptr) goes back to a fresh local
// one (each run of the game starts with fresh services).
#include <memory>

namespace glassfall {

template <class Interface, class Local>
class ServiceSlot {
 public:
  static Interface& current() {
    if (!slot()) slot() = std::make_unique<Local>();
    return *slot();
  }
  static void install(std::unique_ptr<Interface> service) {
    slot() = service ? std::move(service) : std::make_unique<Local>();
  }

 private:
  static std::unique_ptr<Interface>& slot() {
    static std::unique_ptr<Interface> s;
    return s;
  }
};

}  // namespace glassfall
