// glassfall prefs list | get KEY | set KEY VALUE [--string] | delete KEY
// Reads and edits the game's key/value store in the data folder.
#include <charconv>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "app/Command.h"
#include "core/GameFacts.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StorageError.h"

namespace glassfall {

namespace {

constexpr auto kPrefsWait = std::chrono::seconds(60);

struct PrefsArgs {
  std::string key;
  std::string value;
  bool asString = false;
};

std::string shown(const gf::KeyValueStore& store, const std::string& key) {
  return store.isString(key) ? store.getString(key) : std::to_string(store.getInt(key));
}

int badInput(const std::string& message) {
  std::cerr << "glassfall prefs: " << message << "\n";
  return kExitBadInput;
}

int runPrefs(CLI::App& list, CLI::App& get, CLI::App& set, CLI::App& del, const PrefsArgs& args,
             const CommonOptions& common) {
  try {
    const auto dir = gf::DataDir::ensure(kDataFolderName, common.dataDir);
    const auto file = gf::KeyValueStore::fileIn(dir);
    // A change waits for a running game to let go of the folder: it would write its own values
    // over this one. Reading needs no turn, the store shows every reader a whole state.
    std::unique_ptr<gf::DataFolderLock> lock;
    if (set.parsed() || del.parsed())
      lock = gf::DataFolderLock::acquire(dir, "glassfall prefs", kPrefsWait, [&](const std::string& owner) {
        std::cerr << "glassfall prefs: waiting for the data folder '" << dir.string() << "', in use by "
                  << (owner.empty() ? "another process" : owner) << "\n";
      });
    std::unique_ptr<gf::KeyValueStore> opened;
    try {
      opened = std::make_unique<gf::KeyValueStore>(file);
    } catch (const gf::StorageError&) {
      // A store in a read-only folder can still be read.
      if (!list.parsed() && !get.parsed()) throw;
      opened = std::make_unique<gf::KeyValueStore>(file, gf::KeyValueStore::Access::ReadSnapshot);
    }
    gf::KeyValueStore& store = *opened;
    const auto absent = [&] { return badInput("no key '" + args.key + "' in " + store.file().string()); };

    if (list.parsed()) {
      for (const auto& key : store.keys()) std::cout << key << "=" << shown(store, key) << "\n";
    } else if (get.parsed()) {
      if (!store.hasKey(args.key)) return absent();
      std::cout << shown(store, args.key) << "\n";
    } else if (set.parsed()) {
      if (args.key.empty()) return badInput("a key cannot be empty");
      if (args.asString) {
        store.setString(args.key, args.value);
      } else {
        int value = 0;
        const char* first = args.value.data();
        const char* last = first + args.value.size();
        const auto [end, err] = std::from_chars(first, last, value);
        if (err == std::errc::result_out_of_range) return badInput("'" + args.value + "' is out of the integer range");
        if (err != std::errc() || end != last || first == last)
          return badInput("'" + args.value + "' is not an integer (add --string to store it as text)");
        store.setInt(args.key, value);
      }
    } else if (del.parsed()) {
      if (!store.hasKey(args.key)) return absent();
      store.deleteKey(args.key);
    }
    if (!store.persistent() && (set.parsed() || del.parsed())) {
      std::cerr << "glassfall prefs: not saved: " << store.notSavingReason() << "\n";
      return 1;
    }
    return 0;
  } catch (const gf::StorageError& e) {
    std::cerr << "glassfall prefs: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace

GLASSFALL_COMMAND("prefs", "List, read and edit the stored preferences",
                  [](CLI::App& sub, CommonOptions& common) -> std::function<int()> {
                    auto args = std::make_shared<PrefsArgs>();
                    // Also accepted here so it may follow the command: glassfall prefs --data-dir D list.
                    sub.add_option("--data-dir", common.dataDir, "Data folder (default: $XDG_DATA_HOME/glassfall)");
                    sub.require_subcommand(1);

                    CLI::App* list = sub.add_subcommand("list", "Print every KEY=VALUE, sorted by key");
                    CLI::App* get = sub.add_subcommand("get", "Print the value of KEY");
                    get->add_option("KEY", args->key, "Key")->required();
                    CLI::App* set = sub.add_subcommand("set", "Store VALUE under KEY (an integer unless --string)");
                    set->add_option("KEY", args->key, "Key")->required();
                    set->add_option("VALUE", args->value, "Value")->required();
                    set->add_flag("--string", args->asString, "Store VALUE as text");
                    CLI::App* del = sub.add_subcommand("delete", "Remove KEY");
                    del->add_option("KEY", args->key, "Key")->required();
                    // Options after the action (--data-dir) go to the parent commands.
                    for (CLI::App* action : {list, get, set, del}) action->fallthrough();

                    return [list, get, set, del, args, &common] {
                      return runPrefs(*list, *get, *set, *del, *args, common);
                    };
                  });

}  // namespace glassfall
