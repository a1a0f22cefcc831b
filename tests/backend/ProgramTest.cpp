/*
 * Runs the real server program as a child process and judges it by its output lines, its exit
 * status and what it leaves on disk. Program starts the child, reads both its output streams
 * through one pipe, and kills it if a test ends early. Tests that talk to the server first read
 * its opening line, which gives the port and shows that it is listening. The failure tests all
 * expect one line, then the end of the output, then a status other than 0.
 */
#include <csignal>
#include <cstdio>
#include <fstream>
#include <regex>

#include <sys/wait.h>
#include <unistd.h>

#include "ServerFixture.h"

namespace knoll::backend {
namespace {

/// The program knoll-server, run as an operator would, with its output read through a pipe.
class Program {
 public:
  explicit Program(std::vector<std::string> arguments) {
    int out[2];
    EXPECT_EQ(::pipe(out), 0);
    pid_ = ::fork();
    // In the child both streams go into the pipe, so Line sees error messages as well.
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::dup2(out[1], STDERR_FILENO);
      ::close(out[0]);
      // The list must end with a null pointer for execv. The strings belong to this constructor's
      // own copy, so the pointers into them stay good until the call. If execv fails, the child
      // leaves with 127 and does not run on as a second copy of the tests.
      std::vector<char*> argv{const_cast<char*>(KNOLL_SERVER_PROGRAM)};
      for (std::string& argument : arguments) argv.push_back(argument.data());
      argv.push_back(nullptr);
      ::execv(KNOLL_SERVER_PROGRAM, argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    // The parent has closed its own writing end, so reading comes to an end when the child does;
    // otherwise Line would wait for ever.
    output_ = ::fdopen(out[0], "r");
  }
  ~Program() {
    // A child that Wait has already collected must be left alone, as the system may have given its
    // number to another process. SIGKILL cannot be ignored, so the wait here comes to an end.
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    if (output_) std::fclose(output_);
  }

  /// The next line it prints, waiting for it; "" when it ended.
  std::string Line() {
    // A line of more than 511 characters would come back in pieces.
    char line[512];
    if (!std::fgets(line, sizeof line, output_)) return "";
    std::string text = line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

  /// The port from its first line, "knoll-server: listening on ADDRESS:PORT, ...".
  int ListeningPort() {
    const std::string line = Line();
    std::smatch match;
    EXPECT_TRUE(std::regex_search(line, match, std::regex(":([0-9]+), data in"))) << line;
    return match.empty() ? 0 : std::stoi(match[1]);
  }

  void Signal(int signal) { ::kill(pid_, signal); }

  /// Its exit status, or 128 + the signal that ended it.
  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    exited_ = true;
    // A child ended by SIGKILL, which is 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  FILE* output_ = nullptr;
};

HttpReply PostTo(int port, const std::string& path, const std::string& body) {
  httplib::Client client("127.0.0.1", port);
  const auto result = client.Post(("/v1/" + path).c_str(), body, "application/json");
  return result ? HttpReply{result->status, result->body} : HttpReply{};
}

TEST(ServerProgram, AnAnsweredWriteSurvivesKillNine) {
  TempFolder folder;
  const std::string data = (folder.Path() / "data").string();
  {
    Program server({"--port", "0", "--data-dir", data});
    const int port = server.ListeningPort();
    for (int i = 0; i < 20; ++i)
      ASSERT_EQ(PostTo(port, "data/insert", WriteRecord(Visite_Insert{"r" + std::to_string(i), "{}"})).body,
                "{}");
    // The signal leaves the program no chance to write anything more, so each write must have left
    // the process before its answer was sent.
    server.Signal(SIGKILL);
    EXPECT_EQ(server.Wait(), 128 + SIGKILL);
  }
  // A new process on the same folder; its port may differ, so it is read again.
  Program again({"--port", "0", "--data-dir", data});
  const int port = again.ListeningPort();
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(PostTo(port, "data/read", WriteRecord(NeighborId{"r" + std::to_string(i)})).body,
              R"({"Record":"{}"})");
}

TEST(ServerProgram, EndsCleanlyOnSigterm) {
  TempFolder folder;
  Program server({"--port", "0", "--data-dir", folder.Path().string()});
  // Waits until the server is up before the signal is sent, and takes the opening line away so
  // that the next one is the farewell.
  server.ListeningPort();
  server.Signal(SIGTERM);
  EXPECT_EQ(server.Line(), "knoll-server: stopped");
  EXPECT_EQ(server.Wait(), 0);
}

TEST(ServerProgram, APortInUseIsOneClearLineAndAFailure) {
  TempFolder folder;
  Program first({"--port", "0", "--data-dir", (folder.Path() / "a").string()});
  const std::string port = std::to_string(first.ListeningPort());
  // The second server has a folder of its own, so the port is the only thing the two can clash
  // over.
  Program second({"--port", port, "--data-dir", (folder.Path() / "b").string()});
  EXPECT_EQ(second.Line(), "knoll-server: cannot listen on 127.0.0.1:" + port + ": Address already in use");
  // An empty text means that the output has ended, so there was just the one line.
  EXPECT_EQ(second.Line(), "");
  EXPECT_EQ(second.Wait(), 1);
}

TEST(ServerProgram, AFolderThatCannotBeWrittenIsOneClearLineAndAFailure) {
  TempFolder folder;
  std::ofstream(folder.Path() / "file") << "a file, not a folder";
  // Nothing can be made below a plain file, even by root, so this fails where a folder without
  // write permission might not.
  Program server({"--port", "0", "--data-dir", (folder.Path() / "file" / "data").string()});
  const std::string line = server.Line();
  EXPECT_TRUE(line.starts_with("knoll-server: cannot make the data folder ")) << line;
  EXPECT_EQ(server.Line(), "");
  EXPECT_EQ(server.Wait(), 1);
}

TEST(ServerProgram, ADamagedIdentityKeyIsOneClearLineAndAFailure) {
  TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "data");
  std::ofstream(folder.Path() / "data" / "identity-key.pem") << "not a key";
  Program server({"--port", "0", "--data-dir", (folder.Path() / "data").string()});
  const std::string line = server.Line();
  // The wording of the error is left open; the line must only bear the program's name and not say
  // that it is listening.
  EXPECT_TRUE(line.starts_with("knoll-server: ") && line.find("listening") == std::string::npos) << line;
  EXPECT_EQ(server.Line(), "");
  EXPECT_EQ(server.Wait(), 1);
}

TEST(ServerProgram, AWrongOptionIsOneClearLineAndAFailure) {
  // An unknown option, a port above 65535, and a port that is no number.
  const std::vector<std::vector<std::string>> cases = {
      {"--colour", "red"}, {"--port", "70000"}, {"--port", "x"}};
  for (const auto& arguments : cases) {
    Program server(arguments);
    const std::string line = server.Line();
    EXPECT_TRUE(line.starts_with("knoll-server: ")) << line;
    EXPECT_EQ(server.Line(), "");
    // A wrong option ends with 2, while a server that could not start ends with 1.
    EXPECT_EQ(server.Wait(), 2);
  }
}

}  // namespace
}  // namespace knoll::backend
