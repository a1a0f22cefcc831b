/*
 * Shows one story and its link, keeping both in a shared state so that a later start can show them
 * without asking the server again. Without a held story, Started runs Get, which waits for Fetch,
 * falls back once to the story of every day, stores the text and then starts Web for the link. The
 * link button stays hidden until ShowLink accepts the stored address.
 */
#include "letters/StoryDePlayer.h"

#include <functional>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "letters/StoryState.h"
#include "platform/device/WebAddress.h"
#include "server/GetDataFromServer.h"
#include "server/ServerReply.h"
#include "shell/EntreSceneState.h"
#include "shell/LocalizasionState.h"

namespace knoll {
namespace {

/// The story's link is awaited for at most this many frames.
constexpr int kLinkFrames = 1001;
// Appended to the day's key: for 24 December the story is entry "100012240" and its link
// "100012241".
constexpr const char* kStoryEntry = "0";
constexpr const char* kLinkEntry = "1";

StoryDePlayerState& Story() {
  return Statics<StoryDePlayerState>();
}

std::string TodayKey() {
  return StoryDayKey(EntreStatics().lastRealTime);
}

}  // namespace

// Shared between Fetch, which fills it, and Get, which polls it. Both hold a shared pointer
// because Get may stop waiting while the call is still running and has yet to write its result.
struct StoryDePlayer::Fetched {
  bool over = false;
  ReplyOutcome outcome = ReplyOutcome::none;
  std::string text;
};

void StoryDePlayer::Started() {
  if (background) background->SetEnabled(false);
  if (b_uri) b_uri->SetActive(false);
  const StoryDePlayerState& story = Story();
  if (!story.content.empty()) {
    Set(story.content);
    ShowLink();
    return;
  }
  StartRoutine(Get(TodayKey() + kStoryEntry));
}

Routine StoryDePlayer::Fetch(std::string id, std::shared_ptr<Fetched> got) {
  const std::string uri =
      ServerUrl("messages" + LocalizasionStatics().message_local + "/announce/" + EscapePathSegment(id));
  const std::function<void(ReplyOutcome, const std::string&)> report = [got](ReplyOutcome outcome,
                                                                             const std::string& reply) {
    got->outcome = outcome;
    got->text = reply;
  };
  co_await AwaitCall(StartGet(uri), uri, false, report);
  // Set last, after the call has ended, so that Get does not read the outcome and text too early.
  got->over = true;
}

Routine StoryDePlayer::Get(std::string id) {
  auto got = std::make_shared<Fetched>();
  StartRoutine(Fetch(std::move(id), got));
  const std::function<bool()> waiting = [got] { return !got->over; };
  co_await FramesWhile(waiting, GetDataFromServer::normalWaitFrame);
  // A lost connection was logged on its way; the story waits for another day.
  if (!got->over) co_return;
  // An error whose text is an error word counts as a day without a story and goes on to the
  // fallback below; any other error ends here without one.
  if (got->outcome == ReplyOutcome::error && !IsErrorWord(got->text)) co_return;
  const auto entry = got->outcome == ReplyOutcome::done ? ReadRecord<TodayAnnounce>(got->text) : std::nullopt;
  if (!entry || !entry->Announce || entry->Announce->empty()) {
    // The server has no story for the day: the story of every day, once, else nothing.
    if (defautIndex == kFallbackStory) {
      // Cleared before the second request, so that if the fallback fails too, the other branch
      // hides the object instead of asking again.
      defautIndex = 0;
      StartRoutine(Get(std::to_string(kFallbackStory)));
    } else {
      object().SetActive(false);
    }
    co_return;
  }
  Story().content = *entry->Announce;
  Set(Story().content);
  // Runs after a fallback story as well, and still asks for the link of the day itself.
  StartRoutine(Web());
}

void StoryDePlayer::Set(const std::string& story) {
  const StoryPage page = SplitStory(story);
  if (t_title) t_title->SetText(page.title);
  if (text) text->SetText(page.body);
  if (background) background->SetEnabled(true);
}

Routine StoryDePlayer::Web() {
  GetDataFromServer* server = ServerStatics().instance.get();
  if (!server) co_return;
  // Held by the callback too, so a reply that comes after the wait has ended still has a string to
  // write to.
  auto link = std::make_shared<std::string>();
  // The nine digits fit an int: the largest, for 31 December, is 100012311.
  const int id = std::stoi(TodayKey() + kLinkEntry);
  server->StartRoutine(server->GetAnnounceString(id, [link](const std::string& got) { *link = got; }));
  const std::function<bool()> waiting = [link] { return link->empty(); };
  co_await FramesWhile(waiting, kLinkFrames);
  // An empty reply looks the same as none: the wait runs its full length and the button stays
  // hidden.
  if (link->empty()) co_return;
  Story().www = *link;
  ShowLink();
}

void StoryDePlayer::ShowLink() {
  // Only a web address is offered: the server's text is never opened as anything else.
  if (b_uri) b_uri->SetActive(platform::IsWebAddress(Story().www));
}

void StoryDePlayer::ToUri() {
  const std::string& www = Story().www;
  if (www.empty()) {
    if (b_uri) b_uri->SetActive(false);
    return;
  }
  platform::OpenWebAddress(www);
}

}  // namespace knoll
