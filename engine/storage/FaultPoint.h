#pragma once
// A seam before every file operation the storage layer performs (the key/value store's database
// writes, syncs and deletes; the whole-file writer's create, write, sync and rename), so a test
// can stop the process at exactly the Nth one and check what a restart finds.
//
//   gf::FaultPoint::setHook([](const char* operation) { if (++count == n) ::raise(SIGKILL); });
//
// No hook is set in the game; the cost is one test of a function pointer per operation.
namespace gf {

class FaultPoint {
 public:
  using Hook = void (*)(const char* operation);
  static void setHook(Hook hook);
  // Called just before an operation that changes a file; `operation` names it for messages.
  static void reach(const char* operation);
};

}  // namespace gf
