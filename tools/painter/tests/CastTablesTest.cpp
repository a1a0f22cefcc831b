/*
 * Checks how table rows become the looks that birds and beasts are painted from, without reading
 * any file. Two helpers supply complete rows as maps, which the tests wrap in a Row with a made-up
 * label. One test converts them unchanged, and another spoils a single cell at a time and inspects
 * the error; the marks syntax is tested on its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "beast.h"
#include "bird.h"

namespace painter {
namespace {

// A valid row to start from. It is returned by value, so a test can overwrite a cell without
// affecting later calls.
std::map<std::string, std::string> GreyHeron() {
  return {{"bird", "grey heron"},  {"size", "1.1"},        {"neck", "0.3"},
          {"legs", "0.5"},         {"upright", "0.2"},     {"head", "0.055"},
          {"beak", "dagger"},      {"beak_length", "0.2"}, {"tail", "wedge"},
          {"tail_length", "0.12"}, {"crest", "plumes"},    {"back", "a8acb4"},
          {"belly", "e8e8e4"},     {"wing", "9aa0aa"},     {"face", "f4f2ee"},
          {"bill", "e8c04a"},      {"feet", "c8a860"},     {"marks", "eyestripe=2a2a2a;neck=ece8e2"}};
}

std::map<std::string, std::string> RedFox() {
  return {{"animal", "red fox"},   {"length", "0.72"}, {"depth", "0.25"},      {"legs", "0.26"},
          {"head", "0.11"},        {"snout", "0.12"},  {"ears", "0.11"},       {"ear_shape", "pointed"},
          {"rump", "0"},           {"tail", "0.5"},    {"tail_width", "0.13"}, {"tail_lift", "-0.35"},
          {"tail_shape", "bushy"}, {"fur", "d8702e"},  {"belly", "f6eee0"},    {"marks", "tailtip=f6eee0"}};
}

TEST(CastTables, MarksAreNamedColours) {
  const auto marks = ReadMarks("cap=c8302a;collar=ffffff");
  ASSERT_EQ(marks.size(), 2u);
  // Channels run from 0 to 1: c8 is 200, so red is 200/255, about 0.784.
  EXPECT_NEAR(marks.at("cap").r, 0xc8 / 255.0, 1e-9);
  EXPECT_NEAR(marks.at("collar").b, 1.0, 1e-9);
  EXPECT_TRUE(ReadMarks("").empty());
  // Each text spoils the name=colour form differently: no colour at all, a word in place of hex
  // digits, and a good mark followed by an empty one and a bare name.
  for (const char* bad : {"cap", "cap=red", "cap=c8302a;;collar"})
    EXPECT_THROW(ReadMarks(bad), std::runtime_error) << bad;
}

TEST(CastTables, ARowGivesTheLookItDescribes) {
  const BirdLook heron = BirdFromRow(Row("birds.csv:9", GreyHeron()));
  EXPECT_EQ(heron.beak, Beak::Dagger);
  EXPECT_EQ(heron.crest, Crest::Plumes);
  EXPECT_DOUBLE_EQ(heron.legs, 0.5);
  EXPECT_EQ(heron.marks.count("eyestripe"), 1u);
  const BeastLook fox = BeastFromRow(Row("beasts.csv:13", RedFox()));
  EXPECT_EQ(fox.earShape, Ears::Pointed);
  EXPECT_EQ(fox.tailShape, TailShape::Bushy);
  EXPECT_DOUBLE_EQ(fox.tailLift, -0.35);
}

TEST(CastTables, AnUnknownShapeNamesTheAnimalAndTheWord) {
  struct Case {
    bool bird;
    const char* column;
    const char* value;
  };
  const Case cases[] = {{true, "beak", "spoon"},
                        {true, "tail", "plume"},
                        {true, "crest", "horn"},
                        {false, "ear_shape", "floppy"},
                        {false, "tail_shape", "curly"}};
  for (const Case& c : cases) {
    // A fresh copy for each case leaves exactly one wrong cell, so the error can only come from
    // the column under test.
    auto cells = c.bird ? GreyHeron() : RedFox();
    cells[c.column] = c.value;
    try {
      if (c.bird)
        BirdFromRow(Row("birds.csv:9", cells));
      else
        BeastFromRow(Row("beasts.csv:13", cells));
      // Reached only if nothing was thrown. It records a failure without leaving the test, so the
      // remaining cases still run.
      ADD_FAILURE() << "no error for " << c.column << " " << c.value;
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      // The animal's name appears in the row's cells but not in its label, so the message must
      // take it from the row.
      EXPECT_NE(message.find(c.bird ? "grey heron" : "red fox"), std::string::npos) << message;
      EXPECT_NE(message.find(c.value), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace painter
