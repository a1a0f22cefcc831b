#pragma once

#include "engine/Object.h"
#include "server/GetDataFromServer.h"
#include "tests/support/GameHarness.h"

namespace knoll::test {

/// A run with the client of the day's data on a kept object, talking to a server answered by hand.
class ServerFixture : public GameHarness {
 protected:
  ServerFixture() { Platform().settings.serverUrl = "http://server:8080/v1/"; }

  GetDataFromServer& Client() {
    if (!client_) {
      Object& host = world->Create("server");
      // The client serves every scene, so it lives on a kept object.
      world->KeepAcrossLoads(host);
      client_ = &host.Add<GetDataFromServer>();
    }
    return *client_;
  }
  /// A text-table reply as the server words it.
  static std::string AdsReply(const std::string& text) { return R"({"Id":1,"Ads":")" + text + R"("})"; }
  static std::string AnnounceReply(const std::string& text) {
    return R"({"Announce":")" + text + R"(","Id":1})";
  }

  /// Runs frames until an open request to an address ending so is there, and answers it.
  bool Answer(const std::string& urlEnd, const platform::HttpReply& reply, int maxFrames = 200) {
    for (int i = 0; i < maxFrames; ++i) {
      if (http.AnswerAll(urlEnd, reply) > 0) return true;
      Frames(1);
    }
    return false;
  }

 private:
  GetDataFromServer* client_ = nullptr;
};

}  // namespace knoll::test
