#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/render/Color.h"
#include "neighbours/GuestRecord.h"

namespace knoll {

class CommentDiaryRef;
class Object;
class TextScrollController;
class UiImage;
class UiText;

class Showcomment;

/// The comments the host keeps for the run, and the pigeon that brings them.
struct ShowcommentState {
  Ref<Object> st_pigeon;
  /// Each kept comment in its four parts, unscrambled; none when there are none.
  std::optional<std::vector<Comment>> allcomments;
  std::string comment_diarydate;
};

/// The pigeon's mail on the own hill: the comments that the daily read kept, one a page, beside the host's
/// diary page of their date. A comment can be liked (its writer becomes a neighbour when the panel closes)
/// or disliked (its writer is blocked here and reported to the shared block list).
class Showcomment : public Component {
 public:
  static constexpr std::string_view file = "temp.hlf";
  static constexpr std::string_view key = "temp_comments";
  static constexpr std::string_view kDateKey = "comment_diarydate";
  static constexpr std::string_view kReminderKey = "plsopenmail";
  /// A disliked comment stays on its dark mark this long before the next one shows.
  static constexpr double kDislikedSeconds = 2;

  Ref<UiText> t_comment;
  Ref<UiText> t_name;
  Ref<UiText> diaryText;
  /// The diary's part of the panel, shown when the host wrote a page that day.
  Ref<Object> diaryView;
  Ref<UiImage> i_heart, i_dislike;
  Ref<TextScrollController> textScrollController;
  Ref<CommentDiaryRef> commentDiaryRef;
  Color pink{1, 0.35f, 0.35f, 1};
  Color pale{1, 1, 1, 0.27f};
  std::vector<std::string> new_neighbor;
  int page = 0;
  std::string text;

  void Created() override;
  void Activated() override;
  void Deactivated() override;

  /// The pigeon on the hill's start: it shows while comments are kept, from this run or a stored copy.
  static void Wake(Object& bird);
  /// The daily read's comments: true when at least one is kept to show.
  static bool LoadComments(const std::vector<std::string>& encrypted_origin, const std::string& diarydate);
  static void Save();
  static void Tip();

  void Like();
  void Dislike();
  void NextPage();
  void LastPage();

 private:
  void ShowPage();
  static void ShowPigeon(bool shown);

  /// A dislike was pressed and its mark is dark until the next comment shows: a press meanwhile would
  /// fall on a comment the host has not read.
  bool disliking_ = false;
};

}  // namespace knoll
