#include <gtest/gtest.h>

#include "neighbours/GuestRecord.h"
#include "neighbours/PetalGifts.h"
#include "neighbours/SaveCloudMaster.h"
#include "neighbours/SaveCloudMasterState.h"
#include "neighbours/SeedParcel.h"
#include "server/ExchangeFile_Server.h"
#include "shell/EntreSceneState.h"
#include "shell/TempSave.h"
#include "sky/WeatherMasterState.h"
#include "tests/server/ServerFixture.h"

namespace knoll {
namespace {

const std::string kHill = "0123456789abcdef0123456789abcdef";

TEST(SeedParcelTest, AParcelIsReadPartByPartAndAnUnknownTreeIsNoParcel) {
  const SeedParcel sent{"松", 12, kHill, 3, "7"};
  EXPECT_EQ(ParcelText(sent), "松;12;" + kHill + ";3;7");
  const auto back = ReadParcel(ParcelText(sent));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, "松");
  EXPECT_EQ(back->tree, 12);
  EXPECT_EQ(back->id, kHill);
  EXPECT_EQ(back->langue, 3);
  EXPECT_EQ(back->poemRow, "7");

  struct Case {
    std::string text;
    bool parcel;
    int langue;
    bool poem;
  };
  const Case cases[] = {
      {"a;42;" + kHill + ";7;1", true, 0, true},    // a language that does not exist is read as 0
      {"a;1;" + kHill + ";x", true, 0, false},      // four parts: no verse, still a parcel
      {"a;43;" + kHill + ";2;1", false, 0, false},  // a tree this game does not know
      {"a;0;" + kHill + ";2;1", false, 0, false},
      {"a;1.5;" + kHill + ";2;1", false, 0, false},
      {"none", false, 0, false},
      {"", false, 0, false},
  };
  for (const Case& c : cases) {
    const auto parcel = ReadParcel(c.text);
    ASSERT_EQ(parcel.has_value(), c.parcel) << c.text;
    if (!parcel) continue;
    EXPECT_EQ(parcel->langue, c.langue) << c.text;
    EXPECT_EQ(parcel->poemRow.has_value(), c.poem) << c.text;
  }
}

TEST(SeedParcelTest, ASendersNameIsOneCharacterOfPlainText) {
  EXPECT_EQ(ReadParcel("  ab;1;x;0;1")->name, "a");
  EXPECT_EQ(ReadParcel("|;1;x;0;1")->name, "");
  EXPECT_EQ(ReadParcel("小树苗;1;x;0;1")->name, "小");
}

TEST(SeedParcelTest, AHomeDepotBeyondTheCountWrapsRound) {
  EXPECT_EQ(DepotFor(250, 100), 50);
  EXPECT_EQ(DepotFor(99, 100), 99);
  EXPECT_EQ(DepotFor(100, 100), 100);
}

class PetalMarkTest : public test::GameHarness {};

TEST_F(PetalMarkTest, AGiftIsAVisitorsMarkOfTodayNotTakenYet) {
  const auto record = [](const std::string& mark) { return platform::Json{{"petalDate", mark}}; };
  EXPECT_EQ(PetalGiftOf(record("2026-4-10;小松"), "", "2026-4-10"), "小松");
  EXPECT_EQ(PetalGiftOf(record("2026-4-10;小松"), "2026-4-10;小松", "2026-4-10"), std::nullopt);
  EXPECT_EQ(PetalGiftOf(record("2026-4-9;小松"), "", "2026-4-10"), std::nullopt);
  EXPECT_EQ(PetalGiftOf(record("2026-4-10;host"), "", "2026-4-10"), std::nullopt);
  EXPECT_EQ(PetalGiftOf(record("2026-4-10"), "", "2026-4-10"), std::nullopt);
  EXPECT_EQ(PetalGiftOf(platform::Json::object(), "", "2026-4-10"), std::nullopt);

  // The host's own mark makes petals for visitors, and a record holding only that is still the host's.
  const platform::Json host = HostPetalRecord(kHill, "2026-4-10");
  EXPECT_TRUE(HostHasPetalsToday(host, "2026-4-10"));
  EXPECT_FALSE(HostHasPetalsToday(host, "2026-4-11"));
  ASSERT_TRUE(GuestRecordOf(host.dump(), kHill));
  EXPECT_EQ(ReadGuestVisit(host).sum, 0);
}

/// The sharing of a hill with a petal day of its own, whose guest record was last emptied yesterday.
class OwnPetalMarkTest : public test::ServerFixture {
 protected:
  OwnPetalMarkTest() {
    EntreStatics().seed_id = kHill;
    EntreStatics().lastRealTime = *platform::DateTime::Make(2026, 4, 10, 10);
    Object& host = world->Create("exchange");
    world->KeepAcrossLoads(host);
    host.Add<ExchangeFile_Server>();
    master_ = &world->Create("sharing").Add<SaveCloudMaster>();
    Frames(1);
    WeatherStatics().petalday = true;
    prefs->SetString("petaldate", "2026-4-10");
    TempSave::SetString("guestdatacleardate", "2026-4-9");
  }

  /// The records sent to the server, and whether any was read.
  std::vector<std::string> Written() const {
    std::vector<std::string> written;
    for (const auto& request : http.requests)
      if (request.url.ends_with("data/insert"))
        written.push_back(platform::Json::parse(request.body).value("Record", "?"));
    return written;
  }
  bool Read() const {
    for (const auto& request : http.requests)
      if (request.url.ends_with("data/read")) return true;
    return false;
  }

  SaveCloudMaster* master_;
};

TEST_F(OwnPetalMarkTest, TheRecordIsEmptiedBeforeThePetalMarkGoesIn) {
  master_->UpdateBlankGuestData(false);
  Frames(5);
  // One write, of a record that holds the mark and none of the visits already paid for.
  ASSERT_EQ(Written().size(), 1u);
  EXPECT_FALSE(Read());
  const auto record = GuestRecordOf(Written()[0], kHill);
  ASSERT_TRUE(record);
  EXPECT_TRUE(HostHasPetalsToday(*record, "2026-4-10"));
  EXPECT_FALSE(record->contains("sum"));
  EXPECT_EQ(prefs->GetString("uploadpetaldate"), "2026-4-10");
  // Later on the same day the mark is there already: nothing more is written.
  master_->UpdateBlankGuestData(false);
  Frames(5);
  EXPECT_EQ(Written().size(), 1u);
}

TEST_F(OwnPetalMarkTest, OnADayAlreadyEmptiedTheMarkJoinsWhatTheRecordHolds) {
  TempSave::SetString("guestdatacleardate", "2026-4-10");
  master_->UpdateBlankGuestData(false);
  const std::string visited = HostPetalRecord(kHill, "2026-4-9").dump();
  platform::Json held = platform::Json::parse(visited);
  held["sum"] = 2;
  ASSERT_TRUE(
      Answer("data/read", test::FakeHttp::Ok(R"({"Record":)" + platform::Json(held.dump()).dump() + "}")));
  Frames(5);
  ASSERT_EQ(Written().size(), 1u);
  const auto record = GuestRecordOf(Written()[0], kHill);
  ASSERT_TRUE(record);
  EXPECT_TRUE(HostHasPetalsToday(*record, "2026-4-10"));
  EXPECT_EQ(record->value("sum", 0), 2);
}

}  // namespace
}  // namespace knoll
