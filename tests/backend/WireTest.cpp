#include <gtest/gtest.h>

#include "server/wire/Records.h"

namespace knoll {
namespace {

TEST(WireRecords, WriteFieldsInDeclarationOrderWithUnsetAsNull) {
  EXPECT_EQ(WriteRecord(Cloud_Upload{"QUJD", "Save1.hlf", std::nullopt, "pw"}),
            R"({"Data":"QUJD","FileName":"Save1.hlf","ID":null,"Password":"pw"})");
  EXPECT_EQ(WriteRecord(TodayAnnounce{"hi", 20261229}), R"({"Announce":"hi","Id":20261229})");
  EXPECT_EQ(WriteRecord(CardTime{}), R"({"Time":null})");
  EXPECT_EQ(WriteRecord(CardTime{std::vector<CardTime::Body>{{"2026-03-21", 7}}}),
            R"({"Time":[{"Day":"2026-03-21","Hour":7}]})");
}

TEST(WireRecords, ReadBackWhatWasWritten) {
  IdentityCheckReply reply;
  reply.errcode = 2005;
  reply.data.result.status = 2;
  const auto read = ReadRecord<IdentityCheckReply>(WriteRecord(reply));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->errcode, 2005);
  EXPECT_EQ(read->data.result.status, 2);

  const auto ads = ReadRecord<AdsContent>(R"({"Id": 2026122900, "Ads": "3", "extra": true})");
  ASSERT_TRUE(ads);
  EXPECT_EQ(ads->Id, 2026122900);
  EXPECT_EQ(ads->Ads, "3");
}

TEST(WireRecords, TextThatIsNotTheRecordReadsAsNothing) {
  const char* const texts[] = {
      "",
      "null",
      "\"email_already_exist\"",
      "{",
      "[]",
      R"({"Day":"2026-03-21"})",             // a key missing
      R"({"Day":5,"Time":"01:00:00"})",      // a number for a string
      R"({"Day":"2026-03-21","Time":[1]})",  // an array for a string
  };
  for (const char* text : texts) EXPECT_FALSE(ReadRecord<Clock>(text)) << text;
  EXPECT_FALSE(ReadRecord<TreeIndex>(R"({"IDs":["1"]})"));
  EXPECT_FALSE(ReadRecord<TreeIndex>(R"({"IDs":{}})"));
  EXPECT_FALSE(ReadRecord<ServerSeed>(R"({"Id":"7","Seed":"none"})"));
  EXPECT_FALSE(ReadRecord<ServerSeed>(R"({"Id":99999999999,"Seed":"none"})"));
  EXPECT_FALSE(ReadRecord<AdsContent>(R"({"Id":18446744073709551615,"Ads":""})"));
  EXPECT_FALSE(ReadRecord<IdentityCheckReply>(R"({"errcode":0,"data":{"result":7}})"));
  EXPECT_FALSE(ReadRecord<Visite_Read>("{\"Record\":\"\xff\"}"));
}

TEST(WireRecords, NullStringsAndArraysReadAsUnset) {
  const auto clock = ReadRecord<Clock>(R"({"Day":null,"Time":"01:00:00"})");
  ASSERT_TRUE(clock);
  EXPECT_FALSE(clock->Day);
  const auto cards = ReadRecord<CardTime>(R"({"Time":null})");
  ASSERT_TRUE(cards);
  EXPECT_FALSE(cards->Time);
}

}  // namespace
}  // namespace knoll
