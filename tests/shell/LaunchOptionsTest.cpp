/*
 * Checks how the command line becomes a LaunchRequest and how the data folder is prepared. A
 * request carries either options or a message with an exit status, so r.options must be tested
 * before it is read.
 */
#include "shell/LaunchOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace knoll {
namespace {

LaunchRequest Parse(std::vector<const char*> args) {
  // The parser expects the program's name in first place. No null pointer follows the last
  // argument, so the count alone marks the end.
  args.insert(args.begin(), "knoll");
  return ParseLaunchOptions(static_cast<int>(args.size()), args.data());
}

TEST(LaunchOptions, ReadsEveryOption) {
  const LaunchRequest r = Parse(
      {"--data-dir", "/tmp/hill", "--server", "http://example.test:8080/v1", "--edition", "international"});
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->dataDir, "/tmp/hill");
  // The missing slash at the end is added.
  EXPECT_EQ(r.options->serverUrl, "http://example.test:8080/v1/");
  EXPECT_EQ(r.options->edition, LaunchOptions::Edition::international);
}

TEST(LaunchOptions, DefaultsToTheChinaEditionAndTheBundledServer) {
  const LaunchRequest r = Parse({});
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->edition, LaunchOptions::Edition::china);
  EXPECT_TRUE(r.options->serverUrl.empty());
}

TEST(LaunchOptions, AWrongOptionIsOneLineAndStatusTwo) {
  struct Case {
    std::vector<const char*> args;
  };
  // A bad value, an unknown option and an address that is not http each fail. The message must not
  // contain a line break, not even at its end.
  for (const Case& c : {Case{{"--edition", "moon"}}, Case{{"--colour"}}, Case{{"--server", "ftp://x"}}}) {
    const LaunchRequest r = Parse(c.args);
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitStatus, 2);
    EXPECT_EQ(r.message.find('\n'), std::string::npos) << r.message;
  }
}

TEST(LaunchOptions, HelpAndVersionExitZero) {
  for (const char* flag : {"--help", "--version"}) {
    const LaunchRequest r = Parse({flag});
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitStatus, 0);
    EXPECT_FALSE(r.message.empty());
  }
}

TEST(LaunchOptions, AnUnwritableDataFolderIsReported) {
  // On Linux /proc belongs to the kernel, and not even root can create a folder there. The failure
  // comes back as text; an empty string means success.
  EXPECT_NE(PrepareDataDir("/proc/knoll-cannot-be-here"), "");
}

TEST(LaunchOptions, ADataFolderIsMadeWhenMissing) {
  const auto dir = std::filesystem::temp_directory_path() / "knoll-launch-test" / "nested";
  // Removing leftovers first makes sure that PrepareDataDir itself creates the folder, parent
  // included.
  std::filesystem::remove_all(dir.parent_path());
  EXPECT_EQ(PrepareDataDir(dir), "");
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  std::filesystem::remove_all(dir.parent_path());
}

}  // namespace
}  // namespace knoll
