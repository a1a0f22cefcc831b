/*
 * Classifies finished HTTP replies and carries a call from start to report, polling once a frame.
 * ReportedGet and ReportedPost start the call and hand it to AwaitCall, which picks the GET or
 * POST reading and calls their report function. An outcome of none is dropped without a report, so
 * whoever waits for a result has to bound the wait, as FramesWhile does.
 */
#include "server/ServerReply.h"

#include <cstdio>

#include "engine/Services.h"
#include "platform/device/Log.h"

namespace knoll {

bool IsErrorWord(std::string_view text) {
  return !text.empty() && text.front() == '"';
}

ReplyOutcome ReadGetReply(const platform::HttpReply& reply) {
  if (!reply.completed || reply.connectionFailed || reply.httpError) return ReplyOutcome::error;
  if (reply.text.empty()) return ReplyOutcome::none;
  return IsErrorWord(reply.text) ? ReplyOutcome::error : ReplyOutcome::done;
}

ReplyOutcome ReadPostReply(const platform::HttpReply& reply) {
  if (!reply.completed) return ReplyOutcome::failed;
  // The error word is tested before the status: an error status with a quoted body then counts as
  // error and keeps its text, where the other order would reduce it to failed.
  if (IsErrorWord(reply.text)) return ReplyOutcome::error;
  if (reply.httpError) return ReplyOutcome::failed;
  return reply.text.empty() ? ReplyOutcome::none : ReplyOutcome::done;
}

std::string_view LastSegment(std::string_view uri) {
  const std::size_t slash = uri.rfind('/');
  return slash == std::string_view::npos ? uri : uri.substr(slash + 1);
}

bool ReplyMayBeLogged(std::string_view uri) {
  return uri.find("/users/") == std::string_view::npos && uri.find("/cloud/") == std::string_view::npos;
}

std::string EscapePathSegment(std::string_view id) {
  std::string escaped;
  for (const char c : id) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      escaped += c;
    } else {
      // Room for '%', two digits and the terminating zero. The unsigned byte keeps values above
      // 127 to two digits, and '/' becomes "%2F".
      char code[4];
      std::snprintf(code, sizeof code, "%%%02X", byte);
      escaped += code;
    }
  }
  return escaped;
}

platform::HttpHeader JsonBodyHeader() {
  return {"Content-Type", "application/json;charset=utf-8"};
}

platform::HttpCall StartGet(const std::string& uri) {
  platform::Http* http = Platform().http;
  return http ? http->Get(uri) : platform::HttpCall();
}

platform::HttpCall StartPost(const std::string& uri, std::string body) {
  platform::Http* http = Platform().http;
  return http ? http->Post(uri, std::move(body), JsonBodyHeader()) : platform::HttpCall();
}

std::string ServerUrl(std::string_view path) {
  return Platform().settings.serverUrl + std::string(path);
}

// `report` is held by reference across frames, so the caller must keep it alive until this routine
// ends; the templates do so by awaiting it with the function in their own frame.
Routine AwaitCall(platform::HttpCall call, std::string uri, bool post,
                  const std::function<void(ReplyOutcome, const std::string&)>& report) {
  const std::function<bool()> finished = [&call] { return call.Finished(); };
  co_await Until(finished);
  const platform::HttpReply& reply = call.Reply();
  const ReplyOutcome outcome = post ? ReadPostReply(reply) : ReadGetReply(reply);
  const bool transportFailed = !reply.completed || reply.connectionFailed || reply.httpError;
  if (outcome == ReplyOutcome::failed || (outcome == ReplyOutcome::error && !post && transportFailed)) {
    const std::string why = reply.error.empty() ? "status " + std::to_string(reply.status) : reply.error;
    platform::Log(post ? "Http 请求失败 " + why : std::string(LastSegment(uri)) + ": Error: " + why);
  } else if (post && outcome != ReplyOutcome::none && ReplyMayBeLogged(uri)) {
    platform::Log(uri + " 从网络收到: " + reply.text);
  }
  // The report comes before the release because `reply` refers into the call.
  if (outcome != ReplyOutcome::none) report(outcome, reply.text);
  call = {};
  co_await NextFrame();
}

Routine FramesWhile(const std::function<bool()>& waiting, int budget, int* counted) {
  int frames = 0;
  // The test lets the count reach one past the budget: with a budget of 3 the loop waits at most 4
  // frames.
  while (waiting() && frames <= budget) {
    co_await NextFrame();
    ++frames;
  }
  if (counted != nullptr) *counted = frames;
}

}  // namespace knoll
