#include "server/ExchangeFile_Server.h"

#include "engine/Services.h"
#include "server/GetDataFromServer.h"
#include "shell/Held.h"
#include "server/ServerReply.h"

namespace knoll {
void ExchangeFile_Server::Started() {
  normalWaitFrame = GetDataFromServer::normalWaitFrame;
}

Routine ExchangeFile_Server::GetRequest(std::string uri, StateCallback dataState, TextCallback jsonData) {
  while (internet_occupy >= kPlaces) co_await NextFrame();
  CountHold place(*this, internet_occupy);
  dataState(State::wait);
  platform::HttpCall call = Platform().http ? Platform().http->Get(uri) : platform::HttpCall();
  const std::function<void(ReplyOutcome, const std::string&)> report = [&](ReplyOutcome outcome,
                                                                           const std::string& text) {
    dataState(outcome == ReplyOutcome::done ? State::done : State::error);
    if (outcome == ReplyOutcome::done) jsonData(text);
  };
  co_await AwaitCall(std::move(call), uri, false, report);
}

Routine ExchangeFile_Server::HttpPost(std::string uri, std::string bePostJson, StateCallback dataState,
                                      TextCallback jsonData) {
  while (internet_occupy >= kPlaces) co_await NextFrame();
  CountHold place(*this, internet_occupy);
  co_await NextFrame();
  dataState(State::wait);
  platform::HttpCall call = Platform().http
                                ? Platform().http->Post(uri, std::move(bePostJson), JsonBodyHeader())
                                : platform::HttpCall();
  const std::function<void(ReplyOutcome, const std::string&)> report = [&](ReplyOutcome outcome,
                                                                           const std::string& text) {
    // A call that did not complete is an error here: this client knows no failure of its own.
    dataState(outcome == ReplyOutcome::done ? State::done : State::error);
    if (outcome != ReplyOutcome::failed) jsonData(text);
  };
  co_await AwaitCall(std::move(call), uri, true, report);
}

}  // namespace knoll
