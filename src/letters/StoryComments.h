#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "letters/StoryRules.h"

namespace knoll {

class UiImage;
class UiInputField;
class UiText;

/// The wall where players leave comments on the story of the day: read afresh when it opens, paged one
/// comment at a time, and written by appending to the wall as the server holds it just then.
class StoryComments : public Component {
 public:
  // Scene data.
  Ref<UiText> showText;
  Ref<UiInputField> inputfield;
  Ref<UiInputField> inputfield_name;
  /// A hidden text of the comment's size, in which a comment is measured before it is sent.
  Ref<UiText> checkLimitText;
  Ref<UiImage> dislikeIcon;
  Ref<UiImage> finalicon;
  Ref<Object> writeButton;
  /// The mark beside the newest comment.
  Ref<Object> newMark;

  /// The comments of the wall, scrambled as stored.
  std::vector<std::string> allComments;
  int index = -1;
  int sum = kWallCount;
  /// The entry disliked, or -1.
  int dislike = -1;
  /// The comment waiting to be sent.
  std::string newline;
  /// The wall is read again on an opening at least this many seconds after the last read.
  float interval = 50;
  double downloadtime = -100;
  int page = 0;
  Color yellow{0.98f, 0.78f, 0.29f, 1};
  /// Set while the wall is read, and left set when the read failed, so that nothing is written over a
  /// wall that was not read.
  bool downloading = false;

  void Created() override;
  void Activated() override;
  void Deactivated() override;

  // Buttons.
  void FinishTap();
  void MessageDeleted();
  void Dislike();
  void NextPage();
  void LastPage();
  void LatestPage();

 private:
  Routine DownLoad();
  Routine CheckThenSend();
  Routine UpLoad();
  void ShowPage();
  void NotSent();
  std::string RecordId() const;

  bool sending_ = false;
};

}  // namespace knoll
