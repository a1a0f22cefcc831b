#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "platform/device/Http.h"

namespace knoll {

/// What one finished HTTP call to the game server came to, before a client names it in its own terms.
enum class ReplyOutcome {
  none,    // nothing to report: the caller's budget decides
  done,    // a reply to read as a record
  error,   // an error word, or for a GET a connection error or an error status
  failed,  // a POST that did not complete, or was answered with an error status and no error word
};

/// A reply whose first character is a double quote names an error.
bool IsErrorWord(std::string_view text);

/// A GET's outcome. Only a done reply passes its text on.
ReplyOutcome ReadGetReply(const platform::HttpReply& reply);
/// A POST's outcome. A done reply and an error word pass their text on.
ReplyOutcome ReadPostReply(const platform::HttpReply& reply);

/// The text after the last '/' of an address, which names a request in the log.
std::string_view LastSegment(std::string_view uri);
/// Replies of the account and cloud paths carry account codes and save files, which never go to the log.
bool ReplyMayBeLogged(std::string_view uri);

/// An id made safe to stand as one segment of a path: everything but letters, digits and "-._~" is
/// percent-encoded, so that no id can reach another path of the server.
std::string EscapePathSegment(std::string_view id);

/// The one header of every POST: a JSON body in UTF-8.
platform::HttpHeader JsonBodyHeader();

/// The full address of a path of the game server.
std::string ServerUrl(std::string_view path);

/// Sends nothing itself: waits a frame at a time for a started call to finish, hands its outcome and text to
/// `report` (a GET passes its text only when done), logs it as the log may show it, releases the call and
/// lives one more frame. Without a client the call never finishes and the caller's budget decides.
Routine AwaitCall(platform::HttpCall call, std::string uri, bool post,
                  const std::function<void(ReplyOutcome, const std::string&)>& report);

/// Starts a GET of the full address, or nothing without a client.
platform::HttpCall StartGet(const std::string& uri);
/// Starts a POST of a JSON body, or nothing without a client.
platform::HttpCall StartPost(const std::string& uri, std::string body);

/// A GET reported in a client's own states: wait at once, then done with the text, or error without it.
template <class State>
Routine ReportedGet(std::string uri, std::function<void(State)> dataState,
                    std::function<void(const std::string&)> jsonData) {
  dataState(State::wait);
  const std::function<void(ReplyOutcome, const std::string&)> report = [&](ReplyOutcome outcome,
                                                                           const std::string& text) {
    dataState(outcome == ReplyOutcome::done ? State::done : State::error);
    if (outcome == ReplyOutcome::done) jsonData(text);
  };
  co_await AwaitCall(StartGet(uri), uri, false, report);
}

/// A POST reported in a client's own states: after a frame, wait, then done or error with the text, or
/// `failedAs` without it when the call failed.
template <class State>
Routine ReportedPost(std::string uri, std::string body, State failedAs, std::function<void(State)> dataState,
                     std::function<void(const std::string&)> jsonData) {
  // The coroutine frame's own copy of `body` is what the last line moves.
  co_await NextFrame();  // NOLINT(bugprone-use-after-move)
  dataState(State::wait);
  const std::function<void(ReplyOutcome, const std::string&)> report = [&](ReplyOutcome outcome,
                                                                           const std::string& text) {
    if (outcome == ReplyOutcome::failed) {
      dataState(failedAs);
      return;
    }
    dataState(outcome == ReplyOutcome::done ? State::done : State::error);
    jsonData(text);
  };
  co_await AwaitCall(StartPost(uri, std::move(body)), uri, true, report);
}

/// Callers name the condition before they await: g++ 12 destroys a closure that is a temporary of a co_await
/// expression twice, which releases its captures twice.
///
/// Waits from the next frame on, once per frame, while `waiting` holds and no more than `budget` frames have
/// passed. `counted`, when given, receives the frames waited.
Routine FramesWhile(const std::function<bool()>& waiting, int budget, int* counted = nullptr);

}  // namespace knoll
