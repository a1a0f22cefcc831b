/*
 * Checks the CSV parser and the word-list scrambling by direct calls, then both again through a
 * running server. The server tests write files under the data folder's tables directory before
 * they build the Server, because a table there shows its effect at Start: it either replaces the
 * shipped one or makes Start fail with a single line of error.
 */
#include <fstream>

#include "ServerFixture.h"

#include "backend/Csv.h"
#include "backend/Secrets.h"
#include "backend/WordList.h"

namespace knoll::backend {
namespace {

TEST(Csv, ReadsQuotedCellsLineBreaksAndAByteOrderMark) {
  std::string error;
  // The input mixes CRLF and LF ends. The line feed inside the quotes stays in its cell, "2,"
  // yields an empty second cell, and the final line feed adds no fourth row.
  const auto rows = ParseCsv("\xEF\xBB\xBFid,cn\r\n1,\"a, \"\"b\"\"\nc\"\n2,\n", error);
  ASSERT_TRUE(rows) << error;
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ((*rows)[0], (CsvRow{"id", "cn"}));
  EXPECT_EQ((*rows)[1], (CsvRow{"1", "a, \"b\"\nc"}));
  EXPECT_EQ((*rows)[2], (CsvRow{"2", ""}));
}

TEST(Csv, RefusesBrokenQuotesAndSaysWhere) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"id\n\"open", "line 2: a quoted cell is not closed"},
      {"id\nab\"c\n", "line 2: a double quote inside a cell that is not quoted"},
      {"\"a\"b\n", "line 1: text after the closing double quote of a cell"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseCsv(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

TEST(WordList, ScramblesEachUtf16UnitWithTheKey) {
  // Each UTF-16 unit is XORed with a key unit: a is 0x61, and 0x61 ^ 0x251 = 0x230; b is 0x62, and
  // 0x62 ^ 0x263 = 0x201. XOR undoes itself, so the same call also unscrambles.
  const std::string key = "\u0251\u0263";
  EXPECT_EQ(Scramble("ab", key), "\u0230\u0201");
  for (const char* text : {"", "傻逼,x", "\U00020000a\U0001F600"})
    EXPECT_EQ(Scramble(Scramble(text, key), key), text);
  // ASCII never scrambles to ASCII with the game's key, so the separators stay hidden.
  const std::string scrambled = Scramble("a,b", platform::Settings{}.wordListKey);
  EXPECT_EQ(scrambled.find(','), std::string::npos);
}

TEST(WordList, JoinsTheEntriesOfAListFile) {
  const std::string key = platform::Settings{}.wordListKey;
  // CRLF, LF, a blank line and a last line without an end all occur here; the blank line must not
  // leave an empty entry between two commas.
  EXPECT_EQ(Scramble(PackWordList("㐀㐀㐀\r\n傻逼\n\nx", key), key), "㐀㐀㐀,傻逼,x");
  EXPECT_EQ(PackWordList("", key), "");
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the content is on disk before a
  // server reads it. Binary mode keeps the line ends as given.
  std::ofstream(path, std::ios::binary) << content;
}

class OperatorTables : public ::testing::Test {
 protected:
  Server::Options Options() {
    Server::Options options;
    options.dataDir = folder_.Path();
    options.port = 0;
    return options;
  }
  TempFolder folder_;
};

TEST_F(OperatorTables, ACopyInTheDataFolderReplacesTheShippedTable) {
  WriteFile(folder_.Path() / "tables" / "ads.csv",
            "id,cn,cnt,en,ja\n2026032100,2,2,2,2\n1510,9.9.9,9.9.9,9.9.9,9.9.9\n7,,,\"Hello, you\",\n");
  WriteFile(folder_.Path() / "tables" / "antiwords.txt", "㐀㐀㐀\nab\n");
  Server server(Options());
  ASSERT_TRUE(server.Start()) << server.Error();
  httplib::Client client("127.0.0.1", server.Port());
  const auto words = ReadRecord<WordListReply>(client.Get("/v1/anti-words/")->body);
  ASSERT_TRUE(words);
  // The words travel as Base64 over the scrambled list, so they are decoded first and unscrambled
  // second.
  EXPECT_EQ(Scramble(DecodeBase64(*words->Words).value_or(""), platform::Settings{}.wordListKey),
            "㐀㐀㐀,ab");
  EXPECT_EQ(client.Get("/v1/messages/ads/2026032100")->body, R"({"Id":2026032100,"Ads":"2"})");
  EXPECT_EQ(client.Get("/v1/messages/ads/1510")->body, R"({"Id":1510,"Ads":"9.9.9"})");
  EXPECT_EQ(client.Get("/v1/messages/en/ads/7")->body, R"({"Id":7,"Ads":"Hello, you"})");
  EXPECT_EQ(client.Get("/v1/messages/ja/ads/7")->body, "\"no_such_entry\"");  // an empty cell
  EXPECT_EQ(client.Get("/v1/messages/en/ads/1")->body, "\"no_such_entry\"");  // the shipped table is replaced
  // The other tables stay as shipped.
  EXPECT_EQ(client.Get("/v1/messages/en/announce/50")->body, R"({"Announce":"strict","Id":50})");
}

TEST_F(OperatorTables, AMalformedTableStopsTheStartWithOneClearLine) {
  const struct {
    const char* content;
    const char* error;
  } cases[] = {
      {"id,en\n1,a\n", "tables/plot.csv: the first line must be id,cn,cnt,en,ja"},
      {"id,cn,cnt,en,ja\n1,a,b\n", "tables/plot.csv: row 2: needs five cells"},
      {"id,cn,cnt,en,ja\nx,a,b,c,d\n", "tables/plot.csv: row 2: the id is not a number"},
      {"id,cn,cnt,en,ja\n4,a,b,c,d\n04,a,b,c,d\n", "tables/plot.csv: row 3: the id 04 comes twice"},
      {"id,cn,cnt,en,ja\n4,\"a,b,c,d\n", "tables/plot.csv: line 2: a quoted cell is not closed"},
  };
  for (const auto& c : cases) {
    // Each case overwrites the last one's file. Rows are counted with the header as row 1, and ids
    // compare as numbers, so 04 repeats 4.
    WriteFile(folder_.Path() / "tables" / "plot.csv", c.content);
    Server server(Options());
    EXPECT_FALSE(server.Start());
    EXPECT_EQ(server.Error(), c.error);
  }
}

}  // namespace
}  // namespace knoll::backend
