#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class Object;
class UiText;

/// The page of a neighbour's diary, brought by the pigeon: the visitor may like it up to five times a visit,
/// or report it, which blocks the hill, erases the page on the server and takes the visitor home.
class ShowNeighborDiary : public Component {
 public:
  Ref<UiText> date_text;
  Ref<UiText> diary_text;
  Ref<UiText> like_num;
  std::string neighbor_id;
  std::string diary;
  /// The heart that a like sends up, and where it shows.
  std::string heart = "Neighbour/heart";
  Ref<Object> heartPlace;

  void Started() override;
  void Activated() override;
  void Destroyed() override;

  void Like();
  void Report();
  void HeartJump();

 private:
  void ShowLikes();
};

/// The pigeon of a neighbour's hill, which shows when the hill shares a diary page the visitor may read, and
/// opens it on a tap.
class ShowPigeon : public Component {
 public:
  Ref<Object> diaryPanel;

  void Started() override;
  void Pressed() override;
};

/// Whether a diary page of a host writing in `langue` may be shown in the China edition: a foreign page only
/// after twenty counted visits, while foreign pages are not switched off, on an old hill, and as the server's
/// mode allows.
bool ForeignDiaryAllowed(int langue, int visittimes, int worlddiary, bool hasOldestTree,
                         const std::string& mode);

}  // namespace knoll
