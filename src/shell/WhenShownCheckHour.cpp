/*
 * Logs the object's name, then asks the current EntreScene to check the time; without an instance
 * it only logs.
 */
#include "shell/WhenShownCheckHour.h"

#include "engine/Object.h"
#include "platform/device/Log.h"
#include "shell/EntreScene.h"

namespace knoll {

void WhenShownCheckHour::Activated() {
  platform::Log(object().Name() + "正在检查时间");
  if (EntreScene* controller = EntreStatics().instance.get()) controller->ManualCheckTime();
}

}  // namespace knoll
