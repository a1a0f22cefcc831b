/*
 * Checks the block list shared between players and its exchange with the server through a fake
 * HTTP layer. AddBlock holds reports until a read of the list succeeds; they are then added to the
 * counts just read, and the whole record is uploaded. Tests answer the read by hand and let time
 * pass before they look at the upload.
 */
#include <gtest/gtest.h>

#include "engine/Object.h"
#include "neighbours/WideBlock.h"
#include "server/ExchangeFile_Server.h"
#include "server/wire/Records.h"
#include "tests/server/ServerFixture.h"

namespace knoll {
namespace {

using test::FakeHttp;

const std::string kAnn = "0123456789abcdef0123456789abcdef";
const std::string kBen = "fedcba9876543210fedcba9876543210";

std::string Item(const std::string& id, const std::string& count) {
  // An item is the scrambled id, a bar and the count, closed by a semicolon.
  return BlockScramble(id) + "|" + count + ";";
}

/// The shared block list of a run, with the exchange client it talks through.
class WideBlockTest : public test::ServerFixture {
 protected:
  WideBlockTest() {
    Object& host = world->Create("sharing");
    world->KeepAcrossLoads(host);
    host.Add<ExchangeFile_Server>();
    host.Add<WideBlock>();
    Frames(1);
  }
  /// The record the server holds, as its read answers it.
  static platform::HttpReply Held(const std::string& list) {
    // The list sits in a JSON text inside the reply record. The key "kept" stands beside it to
    // show whether an upload preserves what it does not use.
    return FakeHttp::Ok(WriteRecord(Visite_Read{R"({"list":")" + list + R"(","kept":1})"}));
  }
  int Uploads() const { return http.CountOf("/data/insert"); }
  std::string LastUpload() const {
    // Searching from the newest request back finds the latest upload; with none sent, the empty
    // string makes the searches in the tests fail.
    for (auto r = http.requests.rbegin(); r != http.requests.rend(); ++r)
      if (r->url.ends_with("/data/insert")) return r->body;
    return "";
  }
};

TEST_F(WideBlockTest, ItemsThatDoNotReadAreSkippedAndALaterReadWins) {
  std::map<std::string, int> counts;
  // The item without a bar, the one with a short id and the empty one are skipped. An unreadable
  // count still keeps its hill, at 0.
  UnfoldList(Item(kAnn, "2") + "no bar;" + Item(kBen, "many") + Item("short", "9") + ";", counts);
  EXPECT_EQ(counts, (std::map<std::string, int>{{kAnn, 2}, {kBen, 0}}));
  UnfoldList(Item(kAnn, "5"), counts);
  EXPECT_EQ(counts.at(kAnn), 5);
  std::map<std::string, int> again;
  UnfoldList(FoldList(counts), again);
  EXPECT_EQ(again, counts);
}

TEST_F(WideBlockTest, AHillIsHiddenFromItsThirdReportAndReportsLandOnTheListAsRead) {
  WideBlock::AddBlock({kAnn, "not a hill"});
  ASSERT_TRUE(Answer("/data/read", Held(Item(kAnn, "2") + Item(kBen, "1"))));
  EXPECT_FALSE(WideBlock::CheckWideBlock(kAnn));
  // The server's 2 alone does not hide kAnn. During this wait the pending report is added, making
  // 3, which does; kBen stays at 1 and visible.
  Seconds(1.5);
  EXPECT_TRUE(WideBlock::CheckWideBlock(kAnn));
  EXPECT_FALSE(WideBlock::CheckWideBlock(kBen));
  ASSERT_EQ(Uploads(), 1);
  const std::string sent = LastUpload();
  // The other keys of the record go back with it.
  EXPECT_NE(sent.find("kept"), std::string::npos);
  EXPECT_NE(sent.find("|3;"), std::string::npos);
}

TEST_F(WideBlockTest, AFailedReadUploadsNothingAndTheReportWaitsForOneThatComesBack) {
  WideBlock::AddBlock({kAnn});
  ASSERT_TRUE(Answer("/data/read", FakeHttp::Status(500)));
  Seconds(3);
  EXPECT_EQ(Uploads(), 0);
  WideBlock::DownloadBlockList();
  // A reply of "null" counts as a read that came back with an empty list, so the waiting report
  // starts the count at 1.
  ASSERT_TRUE(Answer("/data/read", FakeHttp::Ok("null")));
  Seconds(1.5);
  ASSERT_EQ(Uploads(), 1);
  EXPECT_NE(LastUpload().find(BlockScramble(kAnn) + "|1;"), std::string::npos);
}

}  // namespace
}  // namespace knoll
