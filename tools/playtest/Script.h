#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace knoll::playtest {

/// One line of a playtest script: a command word and its arguments. The last argument of a command that
/// takes free text (`type`, `expect-text`, `put`'s JSON, a reply's body) is the rest of the line.
struct Command {
  std::string name;
  std::vector<std::string> args;
};

/// Reads a line: nothing for a blank line or a comment, an error text for an unknown command or a wrong
/// number of arguments.
struct ParsedLine {
  std::optional<Command> command;
  std::string error;
};

ParsedLine ParseLine(std::string_view line);

}  // namespace knoll::playtest
