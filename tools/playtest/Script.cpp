/*
 * Turns one line of a playtest script into a command name and its arguments, or into an error
 * text. The name is looked up in a fixed table of argument counts, which decides how the remaining
 * words are split and whether their number is accepted. Only counts are checked here; arguments
 * stay strings, so a malformed number passes.
 */
#include "tools/playtest/Script.h"

#include <map>

namespace knoll::playtest {
namespace {

/// How many arguments each command takes, at least and at most; `rest` marks a last argument that takes the
/// rest of the line.
struct Shape {
  int least;
  int most;
  bool rest;
};

// Built on the first call and shared afterwards. For "server" only the least count is read from
// here, since ParseLine works out its upper limit and free text itself.
const std::map<std::string, Shape, std::less<>>& Shapes() {
  static const std::map<std::string, Shape, std::less<>> shapes{
      {"launch", {0, 0, false}},      {"enter", {1, 1, false}},      {"quit", {0, 0, false}},
      {"kill", {0, 0, false}},        {"wait", {1, 1, false}},       {"frames", {1, 1, false}},
      {"until", {1, 2, false}},       {"skip", {1, 1, false}},       {"skew", {1, 1, false}},
      {"tap", {1, 2, false}},         {"hold", {2, 2, false}},       {"drag", {2, 2, false}},
      {"pinch", {1, 1, false}},       {"type", {1, 1, true}},        {"back", {0, 0, false}},
      {"tilt", {2, 2, false}},        {"look", {0, 0, false}},       {"count", {1, 1, false}},
      {"shot", {1, 1, false}},        {"get", {2, 2, false}},        {"put", {3, 3, true}},
      {"expect", {1, 1, false}},      {"expect-no", {1, 1, false}},  {"expect-text", {1, 1, true}},
      {"expect-saved", {3, 3, true}}, {"server", {1, 4, true}},      {"monkey", {1, 2, false}},
      {"measure", {1, 2, false}},     {"expect-look", {2, 2, true}}, {"expect-count", {2, 2, false}},
      {"spoil", {2, 2, false}},       {"scene", {1, 1, false}},      {"weather", {1, 1, false}},
      {"expect-holds", {3, 3, true}}, {"player", {1, 1, false}},     {"type-mailed", {1, 1, false}},
      {"file", {2, 2, true}},         {"expect-file", {2, 2, true}}, {"key", {1, 2, false}},
      {"compose", {0, 1, true}},      {"clipboard", {1, 1, true}},   {"expect-fit", {0, 1, false}},
      {"disk", {1, 1, false}},
  };
  return shapes;
}

// A carriage return is dropped at the end only, which lets lines with Windows endings parse.
std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

/// Splits off the next word; returns it and leaves the rest in `line`.
std::string NextWord(std::string_view& line) {
  line = TrimSpaces(line);
  const std::size_t end = line.find_first_of(" \t");
  std::string word(line.substr(0, end));
  line = end == std::string_view::npos ? std::string_view{} : line.substr(end);
  return word;
}

}  // namespace

ParsedLine ParseLine(std::string_view line) {
  line = TrimSpaces(line);
  // A '#' opens a comment only as the first character after the indent; later in a line it is
  // ordinary text.
  if (line.empty() || line.front() == '#') return {};
  Command command;
  command.name = NextWord(line);
  const auto shape = Shapes().find(command.name);
  if (shape == Shapes().end()) return {std::nullopt, "unknown command: " + command.name};
  // `server` takes a sub-command; only `server reply` has a free-text body.
  const bool serverReply = command.name == "server" && TrimSpaces(line).rfind("reply", 0) == 0;
  const int most = command.name == "server" ? (serverReply ? 4 : 2) : shape->second.most;
  const bool rest = command.name == "server" ? serverReply : shape->second.rest;
  while (!TrimSpaces(line).empty()) {
    // The last argument keeps its inner spaces: "put a b c  d" has most 3, so after "a" and "b"
    // the rest, "c  d", becomes one argument.
    if (rest && static_cast<int>(command.args.size()) == most - 1) {
      command.args.emplace_back(TrimSpaces(line));
      break;
    }
    command.args.push_back(NextWord(line));
  }
  // Without a free-text argument the loop gathers surplus words too, so "tap a b c" arrives here
  // with 3 against a limit of 2 and is refused.
  const int count = static_cast<int>(command.args.size());
  if (count < shape->second.least || count > most)
    return {std::nullopt, "wrong number of arguments for " + command.name};
  return {command, ""};
}

}  // namespace knoll::playtest
