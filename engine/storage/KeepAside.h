#pragma once
// A damaged file is never overwritten or deleted: it is renamed beside itself under a name nothing
// uses yet, for a person to look at: prefs.sqlite -> prefs.damaged-20261224-110203.sqlite.
#include <filesystem>
#include <string_view>

namespace gf {

// A free name beside `file`: <stem>.<label>-<UTC time>[-n]<extension>.
std::filesystem::path unusedAsideName(const std::filesystem::path& file, std::string_view label);

}  // namespace gf
