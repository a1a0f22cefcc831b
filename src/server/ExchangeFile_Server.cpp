#include "server/ExchangeFile_Server.h"

#include "engine/Services.h"
#include "server/GetDataFromServer.h"
#include "server/ServerReply.h"
#include "shell/Held.h"

namespace knoll {
void ExchangeFile_Server::Started() {
  normalWaitFrame = GetDataFromServer::normalWaitFrame;
}

Routine ExchangeFile_Server::GetRequest(std::string uri, StateCallback dataState, TextCallback jsonData) {
  while (internet_occupy >= kPlaces) co_await NextFrame();
  CountHold place(*this, internet_occupy);
  co_await ReportedGet<State>(std::move(uri), std::move(dataState), std::move(jsonData));
}

Routine ExchangeFile_Server::HttpPost(std::string uri, std::string bePostJson, StateCallback dataState,
                                      TextCallback jsonData) {
  while (internet_occupy >= kPlaces) co_await NextFrame();
  CountHold place(*this, internet_occupy);
  // A call that did not complete is an error here: this client knows no failure of its own.
  co_await ReportedPost<State>(std::move(uri), std::move(bePostJson), State::error, std::move(dataState),
                               std::move(jsonData));
}

}  // namespace knoll
