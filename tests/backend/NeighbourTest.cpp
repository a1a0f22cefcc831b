#include <set>

#include "ServerFixture.h"

#include "backend/Secrets.h"
#include "backend/WordList.h"
#include "platform/Settings.h"

namespace knoll::backend {
namespace {

using NeighbourPaths = ServerTest;

std::optional<std::string> RecordOf(const HttpReply& reply) {
  const auto read = ReadRecord<Visite_Read>(reply.body);
  return read ? read->Record : std::nullopt;
}

TEST_F(NeighbourPaths, AHillIsReadBackByItsId) {
  EXPECT_EQ(Post("visit/insert", Visite_Insert{"hill-a", "aGlsbCBh"}).status, 200);
  EXPECT_EQ(RecordOf(Post("visit/read", NeighborId{"hill-a"})), "aGlsbCBh");
  // The owner shares again: the new document replaces the old.
  Post("visit/insert", Visite_Insert{"hill-a", "bmV3"});
  EXPECT_EQ(RecordOf(Post("visit/read", NeighborId{"hill-a"})), "bmV3");
}

TEST_F(NeighbourPaths, AnUnknownIdGetsSomeOtherSharedHill) {
  EXPECT_EQ(RecordOf(Post("visit/read", NeighborId{"nobody"})), "");  // nobody has shared yet
  Post("visit/insert", Visite_Insert{"hill-a", "YQ=="});
  Post("visit/insert", Visite_Insert{"hill-b", "Yg=="});
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i)
    seen.insert(RecordOf(Post("visit/read", NeighborId{"random-id"})).value_or("?"));
  EXPECT_EQ(seen, (std::set<std::string>{"YQ==", "Yg=="}));
}

TEST_F(NeighbourPaths, AnEmptyHillDocumentWithdrawsTheHill) {
  Post("visit/insert", Visite_Insert{"hill-a", "YQ=="});
  Post("visit/insert", Visite_Insert{"hill-a", ""});
  EXPECT_EQ(RecordOf(Post("visit/read", NeighborId{"hill-a"})), "");
}

TEST_F(NeighbourPaths, AHillThatIsNotBase64IsRefusedAndChangesNothing) {
  Post("visit/insert", Visite_Insert{"hill-a", "YQ=="});
  EXPECT_EQ(Post("visit/insert", Visite_Insert{"hill-a", "not base64!"}).body, "\"data_not_base64\"");
  EXPECT_EQ(RecordOf(Post("visit/read", NeighborId{"hill-a"})), "YQ==");
}

TEST_F(NeighbourPaths, DataRecordsAreNullUntilWrittenAndEmptiedByAnEmptyRecord) {
  EXPECT_EQ(Post("data/read", NeighborId{"winner2026321"}).body, "null");
  const std::string record = R"({"nickname":"x","count":12})";
  Post("data/insert", Visite_Insert{"winner2026321", record});
  EXPECT_EQ(RecordOf(Post("data/read", NeighborId{"winner2026321"})), record);
  Post("data/insert", Visite_Insert{"winner2026321", ""});
  EXPECT_EQ(Post("data/read", NeighborId{"winner2026321"}).body, "null");
}

TEST_F(NeighbourPaths, AnAnsweredWriteSurvivesARestart) {
  Post("data/insert", Visite_Insert{"blocklist", R"({"list":"a|3"})"});
  Post("visit/insert", Visite_Insert{"hill-a", "YQ=="});
  Restart();
  EXPECT_EQ(RecordOf(Post("data/read", NeighborId{"blocklist"})), R"({"list":"a|3"})");
  EXPECT_EQ(RecordOf(Post("visit/read", NeighborId{"hill-a"})), "YQ==");
}

std::string Parcel(const std::string& hill) {
  return "name;12;" + hill + ";2;5";
}

std::optional<std::string> SeedOf(const HttpReply& reply) {
  const auto seed = ReadRecord<ServerSeed>(reply.body);
  return seed ? seed->Seed : std::nullopt;
}

TEST_F(NeighbourPaths, ADepotSwapsAParcelForAnotherSendersParcel) {
  const auto exchange = [this](int depot, const std::string& seed) {
    return SeedOf(Post("exchange/", ServerSeedUpload{depot, AccessKey(), seed}));
  };
  EXPECT_EQ(exchange(5, Parcel("a")), "none");
  EXPECT_EQ(exchange(5, Parcel("a")), "none");  // a try again leaves no second parcel
  EXPECT_EQ(exchange(6, Parcel("b")), "none");  // another depot
  EXPECT_EQ(exchange(5, Parcel("b")), Parcel("a"));
  EXPECT_EQ(exchange(5, Parcel("c")), Parcel("b"));
  EXPECT_EQ(exchange(5, Parcel("c")), "none");
  EXPECT_EQ(exchange(6, Parcel("a")), Parcel("b"));
}

TEST_F(NeighbourPaths, TheExchangeChecksTheAccessKey) {
  EXPECT_EQ(Post("exchange/", ServerSeedUpload{5, "guess", Parcel("a")}).body, "\"key_wrong\"");
  EXPECT_EQ(Post("exchange/", ServerSeedUpload{5, std::nullopt, Parcel("a")}).body, "\"key_wrong\"");
  // The refused parcel was not left.
  EXPECT_EQ(SeedOf(Post("exchange/", ServerSeedUpload{5, AccessKey(), Parcel("b")})), "none");
}

TEST_F(NeighbourPaths, TheWordListComesJoinedScrambledAndInBase64) {
  const auto words = ReadRecord<WordListReply>(Get("anti-words/").body);
  ASSERT_TRUE(words && words->Words);
  const auto file = DecodeBase64(*words->Words);
  ASSERT_TRUE(file);
  const std::string list = Scramble(*file, platform::Settings{}.wordListKey);
  EXPECT_TRUE(list.starts_with("㐀㐀㐀,")) << list.substr(0, 40);  // the check word comes first
  EXPECT_EQ(list.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace knoll::backend
