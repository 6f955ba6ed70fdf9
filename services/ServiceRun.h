#pragma once
// The start of one run of the game for the outside services: fresh local services, the network
// switched off for an offline run, the locale override, and whether the run may ask the consent
// question. Tools and tests run as a player who has accepted, without storing an answer.
#include <string>

namespace glassfall {

struct ServiceRunOptions {
  bool offline = false;
  std::string locale;       // empty: the desktop's
  bool askConsent = false;  // false: consent counts as given for this run (nothing is stored)
};

void beginServiceRun(const ServiceRunOptions& options);
const ServiceRunOptions& serviceRun();

}  // namespace glassfall
