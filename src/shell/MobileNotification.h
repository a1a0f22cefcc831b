#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "garden/Tree.h"
#include "platform/store/DateTime.h"
#include "shell/Language.h"
#include "shell/Season.h"

namespace knoll {

namespace platform {
class Random;
enum class Importance;
}  // namespace platform

/// What the notices publish for the run.
struct MobileNotificationState {
  /// The own hill's channel keeps the id under which devices already list it.
  std::string channel_guardian = "channel_sheshen";
  std::string channel_neighbor = "channel_neighbor";
  std::string sheshenTip_title;
  bool remind_treeState = false;
  int notification_count = 0;
  bool initialised = false;
};

/// The hour of the good-morning notice, by season; it comes at 50 minutes past.
int GoodMorningHour(Season season);
/// A chain of one to five emoji from the list: after each, a third of the time it stops, and otherwise the
/// next repeats the last one a third of the time or is drawn afresh. With `one`, it stops after the first.
std::string EmojiChain(platform::Random& random, const std::vector<std::string_view>& list, bool one = false);
/// The reminder that trees are about to leave: naming the first three, or a plain one.
std::string LeavingReminder(const std::vector<std::string>& leaving, bool nameThem, Language language);
/// Text in the player's language: English, Traditional Chinese, or Simplified Chinese for any other.
std::string InLanguage(Language language, std::string_view en, std::string_view cnt, std::string_view cn);

/// The hill's revered tree speaks to the player through the desktop's notifications: a greeting or a reminder
/// that trees are leaving shortly after the hill starts, the next morning's good morning, and, when its
/// character wants it, news of trees that sprout and leave. On a neighbour's hill its tree greets the
/// visitor on a channel of its own.
class MobileNotification : public Component {
 public:
  static constexpr int kMostPerRun = 50;

  static void Initialize(const std::string& channel_id, const std::string& _name,
                         const std::string& _description, platform::Importance level);
  static void AndroidSend(const std::string& channel_id, const std::string& _title,
                          const std::string& _content, platform::DateTime _time);
  static void SproutNotif(Tree _species);
  static void LeftNotif(Tree _species);
  static void NeighborSay(Tree _species, const std::string& neighbor_name);

  void Started() override;

 private:
  Routine Start();
  void ShenshenLongerTreeTip();
};

}  // namespace knoll
