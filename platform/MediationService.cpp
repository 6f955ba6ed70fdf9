#include "platform/MediationService.h"

#include "platform/AdvertPresenter.h"
#include "platform/SimulatedMediationService.h"

namespace glassfall {

namespace {
std::unique_ptr<MediationService>& slot() {
  static std::unique_ptr<MediationService> s;
  return s;
}
AdvertPresenter::Present& presenter() {
  static AdvertPresenter::Present p;
  return p;
}
}  // namespace

gf::Signal<std::string, AdInfo>& MediationService::onAdRevenuePaid(AdFormat format) {
  if (format == AdFormat::Rewarded) return onRewardedAdRevenuePaid;
  return otherFormatsRevenue_[static_cast<int>(format)];
}

MediationService& MediationService::current() {
  if (!slot()) slot() = std::make_unique<SimulatedMediationService>();
  return *slot();
}

void MediationService::install(std::unique_ptr<MediationService> service) {
  slot() = service ? std::move(service) : std::make_unique<SimulatedMediationService>();
}

void AdvertPresenter::install(Present present) { presenter() = std::move(present); }
bool AdvertPresenter::installed() { return static_cast<bool>(presenter()); }
bool AdvertPresenter::present(AdvertShowing showing) { return presenter() ? presenter()(std::move(showing)) : false; }

}  // namespace glassfall
