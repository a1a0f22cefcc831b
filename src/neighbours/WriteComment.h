#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace knoll {

class Object;
class TextScrollController;
class UiButton;
class UiImage;
class UiInputField;
class UiText;

/// The comments panel of a neighbour's hill: it pages through the host's comments, lets the visitor dislike
/// them and write one comment, which goes into the host's record when the visitor leaves.
class WriteComment : public Component {
 public:
  static constexpr int kMostWeight = 500;
  static constexpr std::string_view kDislikeLimitKey = "comment_dislikelimit";

  Ref<Object> showpanel;
  Ref<Object> writepanel;
  Ref<UiText> showtext;
  /// Who wrote the shown comment.
  Ref<UiText> showname;
  std::string failSave = "Sound/not-saved";
  std::string sendSound = "Sound/pigeon-coo";
  Ref<UiInputField> inputfield;
  Ref<UiButton> b_last, b_next, b_write;
  Ref<UiImage> dislikeIcon;
  Ref<TextScrollController> textScrollController;
  std::vector<bool> dislike;
  int page = 0;
  /// Bird songs paid for the first comment sent in this visit; 0 before.
  int addsong = 0;

  void Started() override;
  void Activated() override;
  void Deactivated() override;
  void Destroyed() override;

  void OpenWrite();
  void Next();
  void Last();
  void Dislike();
  void FinishTap();
  void MessageDeleted();

 private:
  void ShowPage();
  Routine Send();
  void SaveMessage(const std::string& text);

  Subscription write_, next_, last_;
};

}  // namespace knoll
