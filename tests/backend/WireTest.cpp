/*
 * Pins the JSON form of the wire records in both directions. Writing gives compact text with the
 * keys in a fixed order and null for unset fields. Reading takes keys in another order and ignores
 * unknown ones, but a missing key, a wrong type or a number out of range makes the whole record
 * read as nothing.
 */
#include <gtest/gtest.h>

#include "server/wire/Records.h"

namespace knoll {
namespace {

TEST(WireRecords, WriteFieldsInDeclarationOrderWithUnsetAsNull) {
  EXPECT_EQ(WriteRecord(Cloud_Upload{"QUJD", "Save1.hlf", std::nullopt, "pw"}),
            R"({"Data":"QUJD","FileName":"Save1.hlf","ID":null,"Password":"pw"})");
  EXPECT_EQ(WriteRecord(TodayAnnounce{"hi", 20261229}), R"({"Announce":"hi","Id":20261229})");
  // An unset list is written as null, not as [], so a reader can tell "no list" from "an empty
  // list".
  EXPECT_EQ(WriteRecord(CardTime{}), R"({"Time":null})");
  EXPECT_EQ(WriteRecord(CardTime{std::vector<CardTime::Body>{{"2026-03-21", 7}}}),
            R"({"Time":[{"Day":"2026-03-21","Hour":7}]})");
}

/// Reads a record from recorded bytes and writes it again.
template <typename Record>
std::string ReadAndWrite(std::string_view text) {
  const auto record = ReadRecord<Record>(text);
  // A failed read gives a text that equals none of the recorded bytes, so it shows up as a
  // mismatch in the comparison.
  return record ? WriteRecord(*record) : "not read";
}

TEST(WireRecords, EveryRecordWritesBackTheBytesItWasReadFrom) {
  // Each ReadAndWrite instance has the same signature whatever its record type, so plain function
  // pointers let one table cover them all.
  struct Case {
    std::string (*readAndWrite)(std::string_view);
    const char* bytes;
  };
  // The comparison is byte for byte, so the recorded texts also fix that non-ASCII characters are
  // written as they are and that quotes and line feeds are escaped. The seed upload needs the ~
  // delimiter because its password ends in a parenthesis followed by a quote, which would close an
  // ordinary raw string.
  const Case cases[] = {
      {ReadAndWrite<Clock>, R"({"Day":"2026-12-29T","Time":"21:30:05"})"},
      {ReadAndWrite<TreeIndex>, R"({"IDs":[3,17,25,40,41,42]})"},
      {ReadAndWrite<TreeIndex>, R"({"IDs":null})"},
      {ReadAndWrite<CardTime::Body>, R"({"Day":"2027-01-01","Hour":0})"},
      {ReadAndWrite<CardTime>, R"({"Time":[{"Day":"2026-12-30","Hour":7},{"Day":"2026-12-30","Hour":23}]})"},
      {ReadAndWrite<AdsContent>, R"({"Id":2026122900,"Ads":"商人说：\"早安\""})"},
      {ReadAndWrite<TodayAnnounce>, R"({"Announce":"山上下雪了$明天见|\n","Id":2026122901})"},
      {ReadAndWrite<Letter>, R"({"Id":-1,"Plot":null})"},
      {ReadAndWrite<ServerSeedUpload>, R"~({"Id":3,"Pwd":"key(^_^)","Seed":"25;0;秋天的种子"})~"},
      {ReadAndWrite<ServerSeed>, R"({"Id":3,"Seed":"none"})"},
      {ReadAndWrite<Visite_Insert>, R"({"ID":"0123456789abcdef0123456789abcdef","Record":""})"},
      {ReadAndWrite<NeighborId>, R"({"ID":"winner20261229"})"},
      {ReadAndWrite<Visite_Read>, R"({"Record":"eyJhIjoxfQ=="})"},
      {ReadAndWrite<Cloud_Upload>,
       R"({"Data":"{\"Time\":\"2026-12-29T21:30:00\"}","FileName":"info","ID":"1001","Password":"pw"})"},
      {ReadAndWrite<Cloud_Download>, R"({"FileName":"Save1.hlf","ID":"1001","Password":null})"},
      {ReadAndWrite<Cloud_Read>, R"({"Data":"QUJD"})"},
      {ReadAndWrite<AccountRequest>, R"({"Email":"a@b.c","ID":null,"Key":"k","Password":"p"})"},
      {ReadAndWrite<AccountReply>, R"({"ID":"1001","Password":"code"})"},
      {ReadAndWrite<ForgetPwdRequest>, R"({"Email":"a@b.c","Key":"k"})"},
      {ReadAndWrite<ChangePwdRequest>,
       R"({"Code":"123456","Email":"a@b.c","Key":"k","NewPassword":"n","OldPassword":"o"})"},
      {ReadAndWrite<WordListReply>, R"({"Words":"d29yZHM="})"},
      {ReadAndWrite<IdentityCheckRequest>, R"({"AI":"ai","IdCard":"Zm9v","Name":"张三"})"},
      {ReadAndWrite<IdentityCheckReply>, R"({"errcode":2005,"data":{"result":{"status":2}}})"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.readAndWrite(c.bytes), c.bytes);
}

TEST(WireRecords, ReadBackWhatWasWritten) {
  IdentityCheckReply reply;
  reply.errcode = 2005;
  reply.data.result.status = 2;
  const auto read = ReadRecord<IdentityCheckReply>(WriteRecord(reply));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->errcode, 2005);
  EXPECT_EQ(read->data.result.status, 2);

  // Spaces, a different key order and an unknown key are all accepted here, unlike a missing key.
  const auto ads = ReadRecord<AdsContent>(R"({"Id": 2026122900, "Ads": "3", "extra": true})");
  ASSERT_TRUE(ads);
  EXPECT_EQ(ads->Id, 2026122900);
  EXPECT_EQ(ads->Ads, "3");
}

TEST(WireRecords, TextThatIsNotTheRecordReadsAsNothing) {
  // The quoted text has the form of the server's error replies, a bare JSON string, so such a
  // reply must not pass for a record.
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
  // Numbers too large for the field are refused instead of wrapping to another id. The value in
  // the next check is 2^64 - 1, beyond a signed 64-bit integer.
  EXPECT_FALSE(ReadRecord<ServerSeed>(R"({"Id":99999999999,"Seed":"none"})"));
  EXPECT_FALSE(ReadRecord<AdsContent>(R"({"Id":18446744073709551615,"Ads":""})"));
  // A wrong type deep inside a nested object fails the whole record, not just that part.
  EXPECT_FALSE(ReadRecord<IdentityCheckReply>(R"({"errcode":0,"data":{"result":7}})"));
  // The byte 0xFF never occurs in valid UTF-8. An ordinary literal is used because a raw string
  // would keep \xff as four characters.
  EXPECT_FALSE(ReadRecord<Visite_Read>("{\"Record\":\"\xff\"}"));
}

TEST(WireRecords, NullStringsAndArraysReadAsUnset) {
  // The key has to be present, but its value may be null: the record is still read and the field
  // stays empty.
  const auto clock = ReadRecord<Clock>(R"({"Day":null,"Time":"01:00:00"})");
  ASSERT_TRUE(clock);
  EXPECT_FALSE(clock->Day);
  const auto cards = ReadRecord<CardTime>(R"({"Time":null})");
  ASSERT_TRUE(cards);
  EXPECT_FALSE(cards->Time);
}

}  // namespace
}  // namespace knoll
