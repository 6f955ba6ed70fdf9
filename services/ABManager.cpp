#include "services/ABManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

#include "core/PersistentInstance.h"
#include "core/PrefKeys.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"

namespace glassfall {

std::vector<ABGroup> ABManager::groupsFromJson(const std::string& json) {
  std::vector<ABGroup> groups;
  auto doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object() || !doc.contains("abGroups_Android") || !doc["abGroups_Android"].is_array()) {
    std::fprintf(stderr, "glassfall: %s: no list \"abGroups_Android\"; no A/B tests this run\n", kFile);
    return groups;
  }
  for (const auto& g : doc["abGroups_Android"]) {
    if (!g.is_object() || !g.value("ABGroupName", nlohmann::json()).is_string()) {
      std::fprintf(stderr, "glassfall: %s: a group without a string \"ABGroupName\" is skipped\n", kFile);
      continue;
    }
    ABGroup group{g["ABGroupName"].get<std::string>(), {}};
    const nlohmann::json variants = g.value("abVariants", nlohmann::json::array());
    if (!variants.is_array())
      std::fprintf(stderr, "glassfall: %s: group \"%s\": \"abVariants\" is not a list; the group has no variants\n",
                   kFile, group.ABGroupName.c_str());
    for (const auto& v : variants.is_array() ? variants : nlohmann::json::array()) {
      const nlohmann::json weight = v.is_object() ? v.value("variantProbability", nlohmann::json()) : nlohmann::json();
      if (!v.is_object() || !v.value("variantName", nlohmann::json()).is_string() || !weight.is_number_integer() ||
          weight.get<double>() < INT_MIN || weight.get<double>() > INT_MAX) {
        std::fprintf(stderr, "glassfall: %s: group \"%s\": a variant without a name and an integer weight is skipped\n",
                     kFile, group.ABGroupName.c_str());
        continue;
      }
      const nlohmann::json value = v.value("variantValue", nlohmann::json(""));
      if (!value.is_string()) {
        std::fprintf(stderr,
                     "glassfall: %s: group \"%s\": variant \"%s\" is skipped: its \"variantValue\" is not a string\n",
                     kFile, group.ABGroupName.c_str(), v["variantName"].get<std::string>().c_str());
        continue;
      }
      group.abVariants.push_back({v["variantName"].get<std::string>(), weight.get<int>(), value.get<std::string>()});
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

void ABManager::awake() {
  if (!claimPersistentInstance(Instance, this)) return;
  if (abGroups_Android.empty() && gf::Resources::exists(kFile))
    abGroups_Android = groupsFromJson(gf::Resources::readText(kFile));
  abGroups = abGroups_Android;
}

const ABVariant* ABManager::GetCurrentABVariant(const std::string& abTestName) {
  ABGroup* group = nullptr;
  for (auto& g : abGroups)
    if (g.ABGroupName == abTestName) {
      group = &g;
      break;
    }
  if (!group) return nullptr;
  if (Keys::AssignedGroup_.exists(abTestName)) {
    const std::string stored = Keys::AssignedGroup_.get(abTestName);
    for (const auto& v : group->abVariants)
      if (v.variantName == stored) return &v;
    return nullptr;  // the stored variant is gone; the stale key stays
  }
  // Drawn by weight: a number below the sum of the weights picks the variant whose share it falls
  // in, so a weight of two billion costs nothing.
  std::int64_t total = 0;
  for (const auto& v : group->abVariants) total += std::max(0, v.variantProbability);
  if (total == 0) return nullptr;
  std::int64_t ticket = std::uniform_int_distribution<std::int64_t>(0, total - 1)(gf::Random::generator());
  const ABVariant* picked = nullptr;
  for (const auto& v : group->abVariants) {
    if (v.variantProbability <= 0) continue;
    picked = &v;
    if (ticket < v.variantProbability) break;
    ticket -= v.variantProbability;
  }
  const ABVariant& chosen = *picked;
  Keys::AssignedGroup_.set(abTestName, chosen.variantName);
  GF_LOG("A/B test %s: variant %s", abTestName.c_str(), chosen.variantName.c_str());
  gf::Prefs::save();
  return &chosen;
}

void ABManager::SetABVariant(int index) {
  if (abGroups.empty()) return;
  ABGroup& first = abGroups.front();
  if (index < 0 || index >= static_cast<int>(first.abVariants.size())) return;  // no such variant: nothing stored
  Keys::AssignedGroup_.set(first.ABGroupName, first.abVariants[index].variantName);
  gf::Prefs::save();
}

}  // namespace glassfall
