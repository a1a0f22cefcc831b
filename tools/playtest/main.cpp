// knoll-playtest: plays the real game from a script, one command a line, on a simulated clock.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "platform/store/DateTime.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Script.h"

namespace {

using namespace knoll;
using namespace knoll::playtest;

void Answer(const platform::Json& answer) {
  // An indent of -1 keeps the answer on one line, and the replace handler swaps invalid UTF-8 for
  // a substitute character where dump would otherwise throw. endl flushes, so a program on the
  // other end of a pipe can read each answer before it sends the next command.
  std::cout << answer.dump(-1, ' ', false, platform::Json::error_handler_t::replace) << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Plays Knoll from a script on a simulated clock.", "knoll-playtest"};
  std::string dataDir, server, edition = "china", now = "2026-06-15T10:00:00", size = "540x1170", script;
  unsigned long long seed = 1;
  app.add_option("--data-dir", dataDir, "Data folder (default: a fresh temporary folder)");
  app.add_option("--server", server, "Game server address (default: the bundled server over loopback)");
  app.add_option("--edition", edition, "china or international")
      ->check(CLI::IsMember({"china", "international"}));
  app.add_option("--now", now, "The device's local time at the start");
  app.add_option("--seed", seed, "Seed of every random draw");
  app.add_option("--size", size, "Screen size in pixels, WIDTHxHEIGHT");
  app.add_option("SCRIPT", script, "Commands, one a line (default: standard input)");
  // The macro returns from main by itself on a bad option or a request for help.
  CLI11_PARSE(app, argc, argv);

  DriverOptions options;
  const auto start = platform::DateTime::FromIso(now);
  int width = 0, height = 0;
  // sscanf must fill both numbers: "540" alone yields one and is refused, as is a side under 100.
  // Testing start here is what allows it to be dereferenced below.
  if (!start || std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width < 100 || height < 100) {
    std::fprintf(stderr, "knoll-playtest: --now wants 2026-06-15T10:00:00 and --size wants 540x1170\n");
    return 2;
  }
  if (dataDir.empty()) {
    // mkdtemp writes the final name over the X's, so the pattern has to be a writable array, not a
    // pointer to a literal.
    char pattern[] = "/tmp/knoll-playtest-XXXXXX";
    if (!::mkdtemp(pattern)) {
      std::fprintf(stderr, "knoll-playtest: cannot make a temporary data folder\n");
      return 1;
    }
    dataDir = pattern;
  }
  options.launch.dataDir = dataDir;
  options.launch.serverUrl = server;
  // The address always ends in one slash or stays empty; an empty one must not become "/", since
  // empty stands for the default server.
  if (!options.launch.serverUrl.empty() && options.launch.serverUrl.back() != '/')
    options.launch.serverUrl += '/';
  options.launch.edition =
      edition == "international" ? LaunchOptions::Edition::international : LaunchOptions::Edition::china;
  options.now = *start;
  options.seed = seed;
  options.width = width;
  options.height = height;

  // Declared outside the if because the loop below reads through a reference to it.
  std::ifstream file;
  if (!script.empty()) {
    file.open(script);
    if (!file) {
      std::fprintf(stderr, "knoll-playtest: cannot read %s\n", script.c_str());
      return 2;
    }
  }
  std::istream& in = script.empty() ? std::cin : file;
  try {
    // One driver serves the whole script, so later commands act on the state that earlier ones
    // left. It is built inside the try, so a failure to start is also reported and ends with 1.
    Driver driver(options);
    std::string line;
    while (std::getline(in, line)) {
      const ParsedLine parsed = ParseLine(line);
      // Neither a command nor an error means a blank line or a comment, which gets no answer.
      if (!parsed.command && parsed.error.empty()) continue;
      const platform::Json answer = parsed.command ? driver.Run(*parsed.command)
                                                   : platform::Json{{"ok", false}, {"error", parsed.error}};
      Answer(answer);
      // A script file stops at its first failed answer, and one without "ok" counts as failed.
      // Standard input carries on, so someone typing commands can correct a mistake.
      if (!answer.value("ok", false) && !script.empty()) return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "knoll-playtest: %s\n", e.what());
    return 1;
  }
  return 0;
}
