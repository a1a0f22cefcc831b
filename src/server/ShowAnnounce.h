#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "shell/ReadCsv.h"

namespace knoll {

class UiRect;
class UiText;
class UiImage;

/// The bubble's box for a page: as wide as the toast for that text and a row taller, for its button.
glm::vec2 AnnounceBoxSize(std::string_view page);

/// What the bubble says when the hill starts: the greeting on a fresh install; otherwise a server
/// announcement not seen before, or the dated one of the day. Every other announcement is left to the
/// notice board.
enum class FirstWords { greeting, dated, fresh, nothing };
FirstWords WhatToSay(std::string_view usedAnnouceId, std::string_view todayAnnounce,
                     std::string_view currentAnnId);

/// The speech bubble of the hill: it greets a new player, says a new server announcement once, and tells a
/// player whose client is too old to update. Its pages turn on its button.
class ShowAnnounce : public ReadCsv {
 public:
  static constexpr std::string_view kTable = "dialog";

  std::vector<std::string> page;
  int pageIndex = -1;
  std::string usedAnnouceId;
  Ref<UiText> text;
  /// The next-page button.
  Ref<Object> button;
  /// Shown with a new server announcement.
  Ref<Object> uri_button;
  /// The bubble's box; its own rectangle when not set.
  Ref<UiRect> rectTransform;
  bool newAnnounce = false;

  void SetUp() override;
  void Started() override;

  void Check();
  /// Tells a player whose client cannot know a new species to update, unless it announced something new.
  void NeedUpDate();
  void Say(std::string_view origin);
  void NextPage();

 private:
  void ShowPage();
  std::string Line(std::string_view id) const;

  Subscription pressed_;
};

/// The bird of the notice board, tinted while a new announcement waits unseen.
class BoardingBird : public Component {
 public:
  Color color{1, 0.66f, 0.7f, 1};
  /// The bird's picture; its own when not set.
  Ref<UiImage> image;

  void Started() override;

 private:
  std::string usedAnnouceId_;
  int looks_ = 0;
};

/// The text of the notice board: the announcement of the day, or the last thing the bubble said.
class ShowAnnouce : public Component {
 public:
  /// Its own text when not set.
  Ref<UiText> text;

  void Activated() override { ShowAnnonce(); }
  void ShowAnnonce();

 private:
  Routine WaitForAnnouncement();
  void Show(std::string_view announcement);
  RoutineId waiting_ = 0;
};

}  // namespace knoll
