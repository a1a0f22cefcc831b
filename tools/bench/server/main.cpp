// knoll-server-bench: starts the game server in this process and drives it from 64 client threads on
// loopback with the day's usual mix: the clock, texts, cards and data reads, and one data write in ten.
// Prints requests per second and the failed requests.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "backend/Server.h"
#include "server/wire/Records.h"

namespace {

constexpr int kClients = 64;
constexpr int kRequestsPerClient = 2000;
constexpr std::chrono::seconds kTimeLimit{30};
constexpr int kRecords = 200;

const char* const kTexts[] = {
    "/v1/messages/announce/1",         "/v1/messages/en/announce/51",        "/v1/messages/ja/ads/3",
    "/v1/messages/cnt/plot/920200320", "/v1/messages/en/announce/100003200", "/v1/messages/ads/1510"};

std::string RecordId(unsigned n) {
  return "bench-record-" + std::to_string(n % kRecords);
}

/// One request of the mix, chosen by its number.
httplib::Result Send(httplib::Client& client, unsigned n) {
  constexpr const char* kJson = "application/json;charset=utf-8";
  switch (n % 10) {
    case 0:
      return client.Post(
          "/v1/data/insert",
          knoll::WriteRecord(knoll::Visite_Insert{RecordId(n), R"({"sum":)" + std::to_string(n) + "}"}),
          kJson);
    case 1:
    case 2:
      return client.Get("/v1/clock/");
    case 3:
    case 4:
    case 5:
      return client.Get(kTexts[n / 10 % std::size(kTexts)]);
    case 6:
    case 7:
      return client.Get("/v1/cards/");
    default:
      return client.Post("/v1/data/read", knoll::WriteRecord(knoll::NeighborId{RecordId(n)}), kJson);
  }
}

/// True when the request was answered without an error.
bool Request(httplib::Client& client, unsigned n) {
  const httplib::Result result = Send(client, n);
  return result && result->status == 200 && !result->body.empty() && result->body.front() != '"';
}

}  // namespace

int main() {
  std::string pattern = (std::filesystem::temp_directory_path() / "knoll-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    std::cerr << "knoll-server-bench: cannot make a data folder\n";
    return 1;
  }
  const std::filesystem::path folder = pattern;
  int status = 0;
  {
    knoll::backend::Server::Options options;
    options.dataDir = folder;
    options.port = 0;
    knoll::backend::Server server(options);
    if (!server.Start()) {
      std::cerr << "knoll-server-bench: " << server.Error() << "\n";
      return 1;
    }
    // Every record that the reads ask for exists.
    httplib::Client seeder("127.0.0.1", server.Port());
    for (unsigned n = 0; n < kRecords; ++n)
      seeder.Post("/v1/data/insert", knoll::WriteRecord(knoll::Visite_Insert{RecordId(n), "{}"}),
                  "application/json");

    std::atomic<long> done{0}, failed{0};
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + kTimeLimit;
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
      clients.emplace_back([&, c] {
        httplib::Client client("127.0.0.1", server.Port());
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        for (int i = 0; i < kRequestsPerClient && std::chrono::steady_clock::now() < deadline; ++i) {
          if (!Request(client, static_cast<unsigned>(c * kRequestsPerClient + i))) ++failed;
          ++done;
        }
      });
    }
    for (std::thread& client : clients) client.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << kClients << " clients, " << done << " requests in " << seconds << " s: " << done / seconds
              << " requests per second, " << failed << " failed\n";
    status = failed == 0 ? 0 : 1;
  }
  std::filesystem::remove_all(folder);
  return status;
}
