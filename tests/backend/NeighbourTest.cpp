/*
 * Covers what players share through the server: hills, named data records, parcels swapped at
 * depots, and the word list. Where no player has something to give, the server's own residents
 * answer, so many checks ask who answered and not just what came. RecordOf and SeedOf take one
 * field out of a reply, and Answerer opens a hill to tell a resident's from a player's. The
 * players' hills here are short base64 texts such as "YQ==", which do not open as a sealed
 * document and so count as a player's.
 */
#include <map>
#include <set>

#include <utf8cpp/utf8.h>

#include "ServerFixture.h"

#include "backend/Secrets.h"
#include "backend/WordList.h"
#include "platform/Settings.h"
#include "platform/store/Document.h"
#include "platform/store/Sealer.h"

namespace knoll::backend {
namespace {

using NeighbourPaths = ServerTest;

// Counts UTF-16 units, so a character outside the basic plane counts as two.
std::size_t ToUtf16Length(const std::string& text) {
  return utf8::utf8to16(text).size();
}

// A body that is no such record and a record without its field both give an empty value, so a test
// can compare the result with a text directly.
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

/// Who answered a read: a player's hill by its record, or "resident".
std::string Answerer(const HttpReply& reply) {
  // The "?" stands for a reply without a record; it matches no expected answerer, so such a reply
  // makes the counts or sets wrong.
  const std::string record = RecordOf(reply).value_or("?");
  return ResidentHills::IsResident(HillIdIn(record)) ? "resident" : record;
}

TEST_F(NeighbourPaths, AnUnknownIdGetsAPlayersHillFirstAndElseAResidents) {
  // Nobody has shared yet: a player alone still finds the residents.
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i)
    seen.insert(Answerer(Post("visit/read", NeighborId{"nobody" + std::to_string(i)})));
  // Twenty different ids were asked for, and with no player's hill on the server each must bring a
  // resident's.
  EXPECT_EQ(seen, (std::set<std::string>{"resident"}));
  Post("visit/insert", Visite_Insert{"hill-a", "YQ=="});
  Post("visit/insert", Visite_Insert{"hill-b", "Yg=="});
  std::map<std::string, int> counted;
  for (int i = 0; i < 200; ++i)
    ++counted[Answerer(Post("visit/read", NeighborId{"random" + std::to_string(i)}))];
  // The limits are loose so that an uneven spread still passes. Of 200 answers, 75, 75 and 50 for
  // the residents would do; the residents must appear, but less often than the two players
  // together.
  EXPECT_GT(counted["YQ=="], 40);
  EXPECT_GT(counted["Yg=="], 40);
  EXPECT_GT(counted["resident"], 20);
  EXPECT_LT(counted["resident"], counted["YQ=="] + counted["Yg=="]);
}

TEST_F(NeighbourPaths, AnEmptyHillDocumentWithdrawsTheHill) {
  Post("visit/insert", Visite_Insert{"hill-a", "YQ=="});
  Post("visit/insert", Visite_Insert{"hill-a", ""});
  // With its own hill gone and no other player's there, the id is now unknown and a resident
  // answers.
  EXPECT_EQ(Answerer(Post("visit/read", NeighborId{"hill-a"})), "resident");
}

TEST_F(NeighbourPaths, ResidentHillsAreWholeAliveAndTheServersOwn) {
  platform::Sealer sealer(platform::Settings{}.savePassword);
  std::set<int> languages;
  int withDiary = 0, withStarTree = 0;
  // The server's clock stands at kStart, so today must come from there and not from the real date.
  const auto today = GameDay(std::chrono::system_clock::time_point{kStart});
  for (int i = 0; i < ResidentHills::Count(); ++i) {
    const std::string id = ResidentHills::IdOf(i);
    // The parcel test below relies on this length when it cuts a hill's id out of a parcel.
    ASSERT_EQ(id.size(), 32u);
    const auto record = RecordOf(Post("visit/read", NeighborId{id}));
    ASSERT_TRUE(record);
    // Three layers come off in turn: base64, the seal, and the encoding of the document.
    const auto values = platform::DecodeDocument(*sealer.Open(*DecodeBase64(*record)));
    ASSERT_TRUE(values) << i;
    EXPECT_EQ((*values)["neighbor_id"], id);
    EXPECT_EQ(ToUtf16Length((*values)["neighbor_name"].get<std::string>()), 1u) << i;
    languages.insert((*values)["neighbor_langue"].get<int>());
    withDiary += values->contains("sharedDiary");
    for (const auto& tree : (*values)["neighbor_trees"]) {
      // A species of -1 marks a star tree.
      withStarTree += tree["Species"] == -1;
      // The first ten characters are the day, as in 2026-03-21; ParseDay refuses a text with
      // anything after it.
      const auto born = ParseDay(tree["Birthday"].get<std::string>().substr(0, 10));
      ASSERT_TRUE(born);
      // Alive on the day read: born no later than today, with days left.
      EXPECT_LE(*born, today);
      // The cast drops the fraction, which makes the check stricter: born on 1 March with 30.7
      // days left counts 30 days, to 31 March, which is after 21 March.
      EXPECT_GT(*born + std::chrono::days{static_cast<int>(tree["LeftDay"].get<double>())}, today) << i;
    }
  }
  EXPECT_EQ(languages, (std::set<int>{0, 1, 2, 3}));
  EXPECT_GT(withDiary, 3);
  EXPECT_GT(withStarTree, 1);
  // A visitor retiring a resident's hill changes nothing: it is the server's own.
  const std::string first = ResidentHills::IdOf(0);
  const auto before = RecordOf(Post("visit/read", NeighborId{first}));
  EXPECT_EQ(Post("visit/insert", Visite_Insert{first, "YQ=="}).status, 200);
  // The id is read from inside the sealed record. Had the "YQ==" been stored, it would not open
  // and the id would be empty.
  EXPECT_EQ(HillIdIn(*RecordOf(Post("visit/read", NeighborId{first}))), first);
}

TEST_F(NeighbourPaths, AHillThatIsNotBase64IsRefusedAndChangesNothing) {
  Post("visit/insert", Visite_Insert{"hill-a", "YQ=="});
  // The refusal comes before the old hill is touched, as the next read shows.
  EXPECT_EQ(Post("visit/insert", Visite_Insert{"hill-a", "not base64!"}).body, "\"data_not_base64\"");
  EXPECT_EQ(RecordOf(Post("visit/read", NeighborId{"hill-a"})), "YQ==");
}

TEST_F(NeighbourPaths, DataRecordsAreNullUntilWrittenAndEmptiedByAnEmptyRecord) {
  // Unlike a hill, an unknown data record is not replaced by another one; the answer is null.
  EXPECT_EQ(Post("data/read", NeighborId{"winner2026321"}).body, "null");
  // A data record is kept as the text it is, not as base64, so its quotes must survive the way
  // there and back.
  const std::string record = R"({"nickname":"x","count":12})";
  Post("data/insert", Visite_Insert{"winner2026321", record});
  EXPECT_EQ(RecordOf(Post("data/read", NeighborId{"winner2026321"})), record);
  Post("data/insert", Visite_Insert{"winner2026321", ""});
  EXPECT_EQ(Post("data/read", NeighborId{"winner2026321"}).body, "null");
}

TEST_F(NeighbourPaths, AnAnsweredWriteSurvivesARestart) {
  Post("data/insert", Visite_Insert{"blocklist", R"({"list":"a|3"})"});
  Post("visit/insert", Visite_Insert{"hill-a", "YQ=="});
  // The new server opens the same folder, so it knows only what the old one had stored there.
  Restart();
  EXPECT_EQ(RecordOf(Post("data/read", NeighborId{"blocklist"})), R"({"list":"a|3"})");
  EXPECT_EQ(RecordOf(Post("visit/read", NeighborId{"hill-a"})), "YQ==");
}

// The hill's id must stay the third field, as the check for a resident's parcel looks for it after
// the second semicolon.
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
  // Where no player's parcel waits, a resident's is handed out.
  const auto fromResident = [](const std::optional<std::string>& parcel) {
    const auto parts = parcel.value_or("");
    // An empty parcel has no semicolon. The first search then gives npos, npos + 1 wraps round to
    // 0, and the second search gives npos too, so the result is false before substr is called.
    const auto first = parts.find(';'), second = parts.find(';', first + 1);
    return second != std::string::npos && ResidentHills::IsResident(parts.substr(second + 1, 32));
  };
  // Hill a's parcel now waits at depot 5. When a sends again it must not get its own parcel back,
  // so a resident's comes once more.
  EXPECT_TRUE(fromResident(exchange(5, Parcel("a"))));
  EXPECT_TRUE(fromResident(exchange(5, Parcel("a"))));  // a try again leaves no second parcel
  EXPECT_TRUE(fromResident(exchange(6, Parcel("b"))));  // another depot
  // From here each swap hands out the parcel left before: b takes a's and leaves its own, c takes
  // b's and leaves its own. When c tries again only its own waits, so a resident answers.
  EXPECT_EQ(exchange(5, Parcel("b")), Parcel("a"));
  EXPECT_EQ(exchange(5, Parcel("c")), Parcel("b"));
  EXPECT_TRUE(fromResident(exchange(5, Parcel("c"))));
  // Hill b's parcel still waits at depot 6, untouched by the swaps at depot 5.
  EXPECT_EQ(exchange(6, Parcel("a")), Parcel("b"));
}

TEST_F(NeighbourPaths, TheExchangeChecksTheAccessKey) {
  EXPECT_EQ(Post("exchange/", ServerSeedUpload{5, "guess", Parcel("a")}).body, "\"key_wrong\"");
  // A missing key gets the same word as a wrong one.
  EXPECT_EQ(Post("exchange/", ServerSeedUpload{5, std::nullopt, Parcel("a")}).body, "\"key_wrong\"");
  // The refused parcel was not left.
  EXPECT_NE(SeedOf(Post("exchange/", ServerSeedUpload{5, AccessKey(), Parcel("b")})), Parcel("a"));
}

TEST_F(NeighbourPaths, TheWordListComesJoinedScrambledAndInBase64) {
  const auto words = ReadRecord<WordListReply>(Get("anti-words/").body);
  ASSERT_TRUE(words && words->Words);
  const auto file = DecodeBase64(*words->Words);
  ASSERT_TRUE(file);
  // Scrambling with the key from the settings turns the file back into readable text.
  const std::string list = Scramble(*file, platform::Settings{}.wordListKey);
  EXPECT_TRUE(list.starts_with("㐀㐀㐀,")) << list.substr(0, 40);  // the check word comes first
  // The words stand in one line, joined by commas, so no line end of a word file may be left in
  // it.
  EXPECT_EQ(list.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace knoll::backend
