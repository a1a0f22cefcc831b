#pragma once

#include <string>

#include "engine/Component.h"

namespace knoll {

/// Reads the host's own diary file for the page that the comments refer to.
class CommentDiaryRef : public Component {
 public:
  static constexpr std::string_view kDiaryFile = "diary.csv";

  /// The page written on that date; "" when there is none.
  std::string GetDiary(const std::string& date) const;
};

}  // namespace knoll
