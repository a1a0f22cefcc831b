#include "neighbours/CommentPigeon.h"

#include "engine/World.h"
#include "engine/ui/UiImage.h"
#include "neighbours/WriteCommentState.h"

namespace knoll {
namespace {

constexpr Color kHasComments{0.94f, 0.2f, 0.36f, 0.8f};

}  // namespace

void CommentPigeon::Started() {
  // The trip has read the host's record by now: it starts before anything of the hill's panels.
  const auto& comments = Statics<WriteCommentState>().allMess;
  if (UiImage* icon = pigeonIcon.get())
    if (comments && !comments->empty()) icon->color = kHasComments;
}

}  // namespace knoll
