/*
 * Checks the typed support commands in two stages: Match turns the text into a Word, then a
 * separate function reads the number, date or hill id from the same text. These readers check
 * their own input, so malformed arguments are tested on them directly.
 */
#include <gtest/gtest.h>

#include "server/SupportCommand.h"

namespace knoll::test {
namespace {

using SupportCommand::Word;

TEST(SupportCommand, ExactWordsComeBeforeTheWordsTheyContain) {
  struct Case {
    const char* text;
    // KEY must match as a whole, so KEYS is no command, while DELETELETTER and TREEREMAIN accept a
    // number behind the word.
    Word word;
  } cases[] = {
      {"#KEY", Word::KEY},
      {"##KEY", Word::KEY},
      {"#KEYS", Word::none},
      {"#DELETEREPEATLETTER", Word::DELETEREPEATLETTER},  // exact, though it contains DELETELETTER
      {"#DELETELETTER12", Word::DELETELETTER},
      {"#BIRTHDAY0315", Word::BIRTHDAY},
      {"#BIRTHDAY031512", Word::none},  // 15 characters
      {"#TREEREMAIN30", Word::TREEREMAIN},
      {"#TRYREPAIRSAVEFILE2", Word::TRYREPAIRSAVEFILE2},
  };
  for (const Case& c : cases) EXPECT_EQ(SupportCommand::Match(c.text), c.word) << c.text;
}

TEST(SupportCommand, TreeRemainIsClampedAndBirthdayMustBeADay) {
  // Results stay within 1 to 1000, and text without a number gives the lower bound.
  EXPECT_EQ(SupportCommand::TreeRemain("#TREEREMAIN0"), 1);
  EXPECT_EQ(SupportCommand::TreeRemain("#TREEREMAIN5000"), 1000);
  EXPECT_EQ(SupportCommand::TreeRemain("#TREEREMAIN30"), 30);
  EXPECT_EQ(SupportCommand::TreeRemain("#TREEREMAINxx"), 1);

  const auto birthday = SupportCommand::Birthday("#BIRTHDAY0315");
  ASSERT_TRUE(birthday);
  EXPECT_EQ(birthday->month, "03");
  EXPECT_EQ(birthday->day, "15");
  // No year is given, so 29 February counts as a day; 30 February does not.
  EXPECT_TRUE(SupportCommand::Birthday("#BIRTHDAY0229"));
  for (const char* wrong : {"#BIRTHDAY03", "#BIRTHDAY1345", "#BIRTHDAY0230", "#BIRTHDAYab12"})
    EXPECT_FALSE(SupportCommand::Birthday(wrong)) << wrong;

  EXPECT_EQ(SupportCommand::DeleteLetterNumber("DELETELETTER2"), 2);
  // Zero means that no letter number could be read.
  EXPECT_EQ(SupportCommand::DeleteLetterNumber("DELETELETTERx"), 0);
}

TEST(SupportCommand, ADoorPlateNamesOneHillOf32Digits) {
  const std::string hill = "0123456789abcdef0123456789abcdef";
  const std::string code = SupportCommand::DoorPlateCode(hill);
  EXPECT_EQ(SupportCommand::HillOfDoorPlate(code), hill);
  // One digit short, 31 instead of 32: the code can be decoded but names no hill.
  EXPECT_FALSE(SupportCommand::HillOfDoorPlate(SupportCommand::DoorPlateCode(hill.substr(1))));
  // As many characters, but something other than the digits of an id.
  EXPECT_FALSE(
      SupportCommand::HillOfDoorPlate(SupportCommand::DoorPlateCode(std::string(16, 'z') + hill.substr(16))));
  EXPECT_FALSE(SupportCommand::IsBase64("not base64!"));
}

}  // namespace
}  // namespace knoll::test
