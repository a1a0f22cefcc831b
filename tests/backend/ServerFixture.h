#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>

#include "backend/ResidentHills.h"
#include "backend/Server.h"
#include "server/wire/Records.h"

namespace knoll::backend {

/// A clock that moves only when the test moves it.
class TestClock {
 public:
  explicit TestClock(std::chrono::sys_seconds start) : seconds_(start.time_since_epoch().count()) {}
  std::chrono::system_clock::time_point Now() const {
    return std::chrono::system_clock::time_point{std::chrono::seconds{seconds_.load()}};
  }
  void Set(std::chrono::sys_seconds when) { seconds_ = when.time_since_epoch().count(); }
  void Advance(std::chrono::seconds by) { seconds_ += by.count(); }

 private:
  std::atomic<std::int64_t> seconds_;
};

/// A folder of its own for each test, removed afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct HttpReply {
  int status = 0;  // 0 when the connection failed
  std::string body;
};

/// The shared access key that the game sends.
std::string AccessKey();

/// The hill id that a shared hill's record (the Base64 of its sealed document) states, or "" when the
/// record is no document sealed under the game's save password.
std::string HillIdIn(const std::string& record);

/// A server on a free loopback port with its own data folder and a test clock, started in every test.
class ServerTest : public ::testing::Test {
 protected:
  /// 20 March 2026, 17:30 UTC: 01:30 on 21 March in UTC+8.
  static constexpr std::chrono::sys_seconds kStart{std::chrono::sys_days{std::chrono::year{2026} / 3 / 20} +
                                                   std::chrono::hours{17} + std::chrono::minutes{30}};

  void SetUp() override;
  void TearDown() override;
  /// Starts the server again on the same data, as after a restart of the program.
  void Restart();

  HttpReply Get(const std::string& path);
  HttpReply Post(const std::string& path, const std::string& body);
  template <typename Record>
  HttpReply Post(const std::string& path, const Record& record) {
    return Post(path, WriteRecord(record));
  }

  /// Makes an anonymous account and returns its id and code.
  AccountReply NewAccount();

  TempFolder folder_;
  TestClock clock_{kStart};
  std::unique_ptr<Server> server_;
};

}  // namespace knoll::backend
