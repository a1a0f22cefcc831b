/*
 * Sets the panel's stop_turnPage on activation and clears it on deactivation, whatever its value
 * was before.
 */
#include "shell/Pause_PageControl.h"

#include "shell/PageControl.h"

namespace knoll {

void Pause_PageControl::Activated() {
  if (pageControl) pageControl->stop_turnPage = true;
}

void Pause_PageControl::Deactivated() {
  if (pageControl) pageControl->stop_turnPage = false;
}

}  // namespace knoll
