#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

class UiImage;
class UiText;

/// The two small tasks of the day, on a panel that opens when the view is pushed past the top of the hill:
/// on the left a seed swap with the merchant, on the right the diary, a visit or a card question. Once both
/// are done, two birds come on the day's first opening and lengthen the stay of a few trees by a day.
class DailyMission : public Component {
 public:
  // Scene data.
  Ref<Object> panel;
  Ref<UiText> text;
  Ref<UiImage> image_l, image_r;
  /// The birds' pictures, by index.
  std::vector<std::string> birds;

  bool missionL = false, missionR = false;
  int bird_l = -1, bird_r = -1;
  /// Openings with both tasks done in this scene; at 2 the panel stops opening.
  int showcount = 0;
  /// The menu keys of the open tasks' tips; "" for a task done.
  std::string ml, mr;

  void Created() override;
  void Started() override;
  void Step() override;
  void Destroyed() override;

  void Show();
  // Taps on the birds.
  void ShowMissionL();
  void ShowMissionR();

 private:
  void CheckMission();
  void DiaryOrCardMission();
  void Note();
  void Reward();
  void ShowBirds();
};

}  // namespace knoll
