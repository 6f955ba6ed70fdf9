#include "services/AdvertRequest.h"

#include "canvas/GameCanvasControl.h"
#include "services/AdController.h"

namespace glassfall {

void AdvertRequest::sayNoInternet() {
  if (GameCanvasControl* canvas = GameCanvasControl::Instance.get())
    canvas->Show_iOS_Native_Dialouge(kNoInternetTitle, kNoInternetMessage, "Ok", false);
}

bool AdvertRequest::ask(const std::string& rewardWord, const gf::Object* owner, std::function<void()> grant) {
  return AdController::RequestRewardedVideo(rewardWord, owner, std::move(grant));
}

}  // namespace glassfall
