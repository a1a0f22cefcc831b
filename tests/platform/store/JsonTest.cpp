/*
 * These tests cover the JSON layer from both sides: text in and out, and the conversion of game
 * values to and from it. Parsing reports bad text by an empty result, whereas converting a
 * well-formed value of the wrong shape throws. Callers therefore need to handle both.
 */
#include "platform/store/Json.h"

#include <gtest/gtest.h>

#include "SavedRecord.h"

namespace knoll::platform {
namespace {

TEST(ParseJson, ReadsJsonAndKeepsTheOrderOfMembers) {
  const auto value = ParseJson(R"({"b":1,"a":[true,null,"x"],"c":{"z":0.5}})");
  ASSERT_TRUE(value);
  EXPECT_EQ(WriteJson(*value), R"({"b":1,"a":[true,null,"x"],"c":{"z":0.5}})");
}

TEST(ParseJson, RefusesWhatIsNotJsonWithoutThrowing) {
  for (const char* text : {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1}x", "\"\xff\"", "{'a':1}"})
    EXPECT_FALSE(ParseJson(text)) << text;
}

TEST(ParseJson, BoundsTheDepth) {
  // The helper builds lists nested to the given depth: 3 gives "[[[]]]". The limit itself is
  // accepted and one level more is refused.
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(ParseJson(nested(kJsonMaxDepth)));
  EXPECT_FALSE(ParseJson(nested(kJsonMaxDepth + 1)));
  EXPECT_FALSE(ParseJson(nested(1'000'000)));
  EXPECT_TRUE(ParseJson("[\"" + std::string(1000, '[') + "\"]")) << "brackets inside a text do not nest";
  // The escaped quote does not end the text, so the four brackets after it are still content. A
  // depth check that missed the escape would count them and exceed the limit of 2.
  EXPECT_TRUE(ParseJson(R"(["\"[[[["])", 2));
}

TEST(WriteJson, ReplacesTextThatIsNotUtf8) {
  // The lone byte FF can never occur in UTF-8. It is replaced by U+FFFD, whose three bytes are EF
  // BF BD, so the output stays valid.
  EXPECT_EQ(WriteJson(Json("a\xff")), "\"a\xEF\xBF\xBD\"");
}

TEST(JsonValues, ARecordLooksAsTheGameSavesIt) {
  const Json json = std::vector<PlantRecord>{SomePlant()};
  EXPECT_EQ(
      WriteJson(json),
      R"([{"Species":25,"Birthday":"2026-06-01T09:00:00","Scale":[1.0,1.0,1.0],"Position":[-1.0,0.0,0.0],)"
      R"("LayerValue":1,"LeftDay":30.0}])");
  // The same record with whole numbers where fractions are expected: 1 must read as 1.0.
  const auto typed = ParseJson(
      R"([{"Species":25,"Birthday":"2026-06-01T09:00:00","Scale":[1,1,1],"Position":[-1,0,0],"LayerValue":1,"LeftDay":30}])");
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->get<std::vector<PlantRecord>>(), std::vector<PlantRecord>{SomePlant()});
}

TEST(JsonValues, AMapWithNumberKeysIsAnObjectKeyedByDecimals) {
  const std::map<int, int> counts{{3, 8}, {4, 120}, {-2, 1}};
  const Json json = counts;
  EXPECT_EQ(WriteJson(json), R"({"-2":1,"3":8,"4":120})");
  EXPECT_EQ(json.get<decltype(counts)>(), counts);
  // An enumeration used as a key is written as its number, here 1, not as its name.
  const std::map<Kind, double> byKind{{Kind::first, 0.5}};
  EXPECT_EQ(WriteJson(Json(byKind)), R"({"1":0.5})");
  EXPECT_EQ(Json(byKind).get<decltype(byKind)>(), byKind);
}

TEST(JsonValues, ValuesOfTheWrongShapeAreRefused) {
  // The keys are a word, a fraction, a number with a leading space and one too large for an int.
  // The last text is a list of pairs, which is not accepted in place of an object.
  for (const char* text : {R"({"x":1})", R"({"3.5":1})", R"({" 3":1})", R"({"99999999999":1})", "[[3,8]]"})
    EXPECT_THROW((ParseJson(text)->get<std::map<int, int>>()), std::exception) << text;
  EXPECT_THROW(ParseJson("[1,2]")->get<glm::vec3>(), std::exception);
  EXPECT_THROW(ParseJson("[1,2,\"x\"]")->get<glm::vec3>(), std::exception);
  // The text has the right form, but February has no 30th day. The next line gives a number where
  // a text is required.
  EXPECT_THROW(ParseJson("\"2026-02-30T00:00:00\"")->get<DateTime>(), std::exception);
  EXPECT_THROW(ParseJson("20260101")->get<DateTime>(), std::exception);
}

}  // namespace
}  // namespace knoll::platform
