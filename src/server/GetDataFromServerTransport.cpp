// The transports of the client of the day's data and its text-table fetch.
#include "engine/Services.h"
#include "server/GetDataFromServer.h"
#include "server/ServerReply.h"
#include "shell/BasicMethod.h"
#include "shell/Held.h"

namespace knoll {
namespace {

constexpr int kMessageTries = 5;

}  // namespace

// Takes no failure state, unlike HttpPost, which hands State::fail to its transport.
Routine GetDataFromServer::GetRequest(std::string uri, StateCallback dataState, TextCallback jsonData) {
  return ReportedGet<State>(std::move(uri), std::move(dataState), std::move(jsonData));
}

Routine GetDataFromServer::HttpPost(std::string uri, std::string bePostJson, StateCallback dataState,
                                    TextCallback jsonData) {
  return ReportedPost<State>(std::move(uri), std::move(bePostJson), State::fail, std::move(dataState),
                             std::move(jsonData));
}

Routine GetDataFromServer::GetMessage(std::string uri, std::string id, TextCallback messageJs) {
  // At the limit the call ends without telling anyone, so FetchEntry waits out its budget with an
  // empty holder.
  if (messCoro >= kMaxMessageFetches) co_return;
  co_await NextFrame();
  CountHold running(*this, messCoro);
  // The word "wait" marks a text that has not come; any other text ends the loop. It is shared by
  // all tries, while each try has a state of its own.
  auto text = std::make_shared<std::string>("wait");
  const std::string url = uri + EscapePathSegment(id);
  for (int tries = 0; *text == "wait" && tries < kMessageTries; ++tries) {
    auto state = std::make_shared<State>(State::wait);
    StartRoutine(GetRequest(
        url, [state](State s) { *state = s; }, [text](const std::string& t) { *text = t; }));
    const std::function<bool()> waiting = [state] { return *state == State::wait; };
    co_await FramesWhile(waiting, normalWaitFrame);
    if (*state == State::error) {
      // The error word travels as ordinary text, which is why callers compare their holder with it
      // before parsing.
      messageJs("error");
      co_return;
    }
    if (*state == State::done) messageJs(*text);
    co_await GameSeconds(1);
  }
}

// A reply body of email_not_exist still wrapped in its JSON quotes thus equals the bare word.
bool GetDataFromServer::CompareErrorInfo(std::string_view errorInfo, std::string_view content) {
  return BasicMethod::DeleteQuoteAndSpace(errorInfo) == BasicMethod::DeleteAllSpace(content);
}

}  // namespace knoll
