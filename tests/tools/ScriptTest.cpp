/*
 * Checks that one script line parses into a command with its arguments, into an error, or into
 * neither.
 */
#include "tools/playtest/Script.h"

#include <gtest/gtest.h>

namespace knoll::playtest {
namespace {

TEST(Script, BlankLinesAndCommentsAreNoCommands) {
  for (const char* line : {"", "   ", "# a comment", "  # indented"}) {
    const ParsedLine parsed = ParseLine(line);
    EXPECT_FALSE(parsed.command);
    // A caller has to look at both fields: no command and no error means a line to skip.
    EXPECT_TRUE(parsed.error.empty());
  }
}

TEST(Script, FreeTextTakesTheRestOfTheLine) {
  struct Case {
    const char* line;
    std::vector<std::string> args;
  };
  // The last argument keeps its inner blanks, commas and quotes: `put` splits off two words, then
  // takes the JSON whole.
  for (const Case& c : {
           Case{"tap house 3", {"house", "3"}},
           Case{"type hello, hill  and sky", {"hello, hill  and sky"}},
           Case{"put Save1.hlf all_my_objects {\"3\": 8, \"4\": 120}",
                {"Save1.hlf", "all_my_objects", "{\"3\": 8, \"4\": 120}"}},
           Case{"server reply clock/ 200 {\"Day\": \"2026-06-15\"}",
                {"reply", "clock/", "200", "{\"Day\": \"2026-06-15\"}"}},
           Case{"server slow 30", {"slow", "30"}},
           Case{"expect-text 种下一棵树", {"种下一棵树"}},
       }) {
    const ParsedLine parsed = ParseLine(c.line);
    // This must stop the test on failure, since the next line dereferences the command.
    ASSERT_TRUE(parsed.command) << c.line << ": " << parsed.error;
    EXPECT_EQ(parsed.command->args, c.args) << c.line;
  }
}

TEST(Script, UnknownCommandsAndWrongArityAreErrors) {
  for (const char* line : {"fly away", "tap", "wait 1 2", "server slow 1 2", "get Save1.hlf"})
    EXPECT_FALSE(ParseLine(line).error.empty()) << line;
}

}  // namespace
}  // namespace knoll::playtest
