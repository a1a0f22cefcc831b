// knoll-server: the game server for several players on a trusted network.
#include <csignal>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "backend/Server.h"

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
  knoll::backend::Server::Options options;
  options.dataDir = "knoll-data";
  CLI::App app{"The Knoll game server"};
  app.add_option("--port", options.port, "Port to listen on; 0 picks a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--bind", options.bind, "Address to listen on")->capture_default_str();
  app.add_option("--data-dir", options.dataDir, "Folder of the database, keys and tables")
      ->capture_default_str();
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    std::cerr << "knoll-server: " << error.what() << " (see --help)\n";
    return 2;
  }
  // The keys and the mail server come from the environment, so that no secret shows in the
  // process list.
  const auto settings = knoll::platform::Settings::FromEnvironment();
  options.accessKey = settings.accessKey;
  options.wordListKey = settings.wordListKey;
  options.savePassword = settings.savePassword;
  options.mail = {Environment("KNOLL_SMTP_URL"), Environment("KNOLL_SMTP_FROM")};

  // The signals that end the server are taken by this thread alone, before any other thread starts.
  sigset_t endSignals;
  sigemptyset(&endSignals);
  sigaddset(&endSignals, SIGTERM);
  sigaddset(&endSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

  knoll::backend::Server server(options);
  if (!server.Start()) {
    std::cerr << "knoll-server: " << server.Error() << "\n";
    return 1;
  }
  // A server that cannot keep its identity key says so at once rather than at the first check.
  if (server.IdentityPublicKey().empty()) {
    std::cerr << "knoll-server: " << server.IdentityError() << "\n";
    server.Stop();
    return 1;
  }
  std::cout << "knoll-server: listening on " << options.bind << ":" << server.Port() << ", data in "
            << options.dataDir.string() << std::endl;
  int signal = 0;
  sigwait(&endSignals, &signal);
  server.Stop();
  std::cout << "knoll-server: stopped" << std::endl;
  return 0;
}
