#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "letters/StoryRules.h"

namespace knoll {

class UiImage;
class UiText;

/// Shows the story of the day, fetched from the server's text table under the day's key, with the story of
/// every day in its place when the day has none, and offers the story's link.
class StoryDePlayer : public Component {
 public:
  // Scene data.
  Ref<Object> b_uri;
  Ref<UiText> t_title;
  Ref<UiText> text;
  Ref<UiImage> background;
  /// The fallback story not yet tried.
  int defautIndex = kFallbackStory;

  void Started() override;

  /// The link button: opens the link in the browser, when it is a web address.
  void ToUri();

 private:
  struct Fetched;
  Routine Get(std::string id);
  Routine Fetch(std::string id, std::shared_ptr<Fetched> got);
  Routine Web();
  void Set(const std::string& story);
  void ShowLink();
};

}  // namespace knoll
