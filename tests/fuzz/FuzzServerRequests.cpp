// The bundled server's requests, over loopback HTTP as the game sends them: the first byte picks a path,
// the rest is the body of a POST or the end of a GET's path.

#include <httplib.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/Server.h"
#include "tests/fuzz/Check.h"

namespace {

struct Path {
  const char* path;
  bool post;
};

constexpr std::array kPaths{
    Path{"/v1/users/register", true},
    Path{"/v1/users/login", true},
    Path{"/v1/users/forget_pwd", true},
    Path{"/v1/users/change_pwd", true},
    Path{"/v1/cloud/upload", true},
    Path{"/v1/cloud/download", true},
    Path{"/v1/identify/check", true},
    Path{"/v1/cards/", true},
    Path{"/v1/visit/insert", true},
    Path{"/v1/visit/read", true},
    Path{"/v1/data/insert", true},
    Path{"/v1/data/read", true},
    Path{"/v1/exchange/", true},
    Path{"/v1/clock/", false},
    Path{"/v1/cards/", false},
    Path{"/v1/anti-words/", false},
    Path{"/v1/stats/", false},
    Path{"/v1/messages/announce/", false},
    Path{"/v1/messages/en/plot/", false},
    Path{"/v1/messages/ja/ads/", false},
};

/// One server for the whole run, on a fixed clock, with its data in a fresh folder.
knoll::backend::Server& TheServer() {
  static const std::unique_ptr<knoll::backend::Server> server = [] {
    char pattern[] = "/tmp/knoll-fuzz-server-XXXXXX";
    if (!::mkdtemp(pattern)) std::abort();
    knoll::backend::Server::Options options;
    options.dataDir = pattern;
    options.port = 0;
    options.now = [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1'780'000'000)); };
    auto made = std::make_unique<knoll::backend::Server>(options);
    if (!made->Start()) std::abort();
    return made;
  }();
  return *server;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static httplib::Client client("127.0.0.1", TheServer().Port());
  const Path& path = kPaths[data[0] % kPaths.size()];
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const httplib::Result result =
      path.post ? client.Post(path.path, rest, "application/json")
                : client.Get(std::string(path.path) + httplib::detail::encode_query_param(rest));
  // Every request is answered, and none by a fault of the server's own.
  KNOLL_FUZZ_CHECK(result);
  KNOLL_FUZZ_CHECK(result->status < 500);
  return 0;
}
