#include "backend/ResidentHills.h"

#include <array>
#include <vector>

#include "backend/Secrets.h"
#include "platform/store/DateTime.h"
#include "platform/store/Digest.h"
#include "platform/store/Document.h"
#include "platform/store/Json.h"
#include "platform/store/Sealer.h"

namespace knoll::backend {
namespace {

using platform::Json;

/// Planting layers of the game's hill: the slope and the rock.
constexpr int kHillLayer = 1;
constexpr int kRockLayer = 3;
constexpr int kStarTree = -1;
constexpr int kYoungest = 3;

struct Spot {
  float x, y;
  int layer;
};

/// Places on the slope and the rock where a tree stands well, spread from the foot of the hill to its top.
constexpr std::array<Spot, 18> kSpots{{
    {-4.8f, -1.75f, kHillLayer},
    {-0.3f, -3.5f, kHillLayer},
    {1.2f, 2.6f, kHillLayer},
    {-4.6f, -4.4f, kHillLayer},
    {0.9f, -1.9f, kHillLayer},
    {5.6f, 2.6f, kRockLayer},
    {-2.2f, -4.8f, kHillLayer},
    {-3.3f, 0.4f, kHillLayer},
    {2.3f, -3.9f, kHillLayer},
    {-0.7f, -0.5f, kHillLayer},
    {3.0f, 0.3f, kHillLayer},
    {-4.0f, -6.6f, kHillLayer},
    {0.1f, 0.8f, kHillLayer},
    {-1.1f, 2.9f, kHillLayer},
    {2.0f, -0.9f, kHillLayer},
    {-3.9f, 2.3f, kHillLayer},
    {1.5f, -5.2f, kHillLayer},
    {4.9f, 3.2f, kRockLayer},
}};

/// One keeper of a resident hill. Its diary page is written in its own language.
struct Resident {
  const char* name;
  int language;  // the game's numbers: 0 Simplified Chinese, 1 Traditional Chinese, 2 English, 3 Japanese
  int ageDays;   // the age of its oldest tree
  std::vector<int> species;
  bool starTree;
  int flowers;
  const char* diaryDate;  // month and day of the page; the year is the reading day's
  const char* diary;
};

const std::vector<Resident>& Residents() {
  static const std::vector<Resident> residents{
      {"岚",
       0,
       40,
       {25, 23, 2, 12, 39},
       false,
       3,
       "3-12",
       "清早起雾，山坡上的银杏还没有醒。我把昨天捡的松果排成一行，数到第七个，太阳出来了。"},
      {"竹", 0, 210, {33, 38, 39, 37, 40, 22, 31}, true, 0, "", ""},
      {"禾",
       0,
       9,
       {6, 7, 1, 34},
       false,
       5,
       "6-2",
       "种下的苹果树冒出了第一片叶子。风从河那边吹过来，带着青草的味道。明天想再种一棵枇杷。"},
      {"楓",
       1,
       120,
       {23, 29, 26, 36, 18},
       false,
       2,
       "10-28",
       "楓葉轉紅的那天，我在樹下坐了很久。一隻鳥停在枝頭，唱完一首歌就飛走了，像是來打招呼。"},
      {"霖", 1, 16, {21, 16, 42, 41}, false, 4, "", ""},
      {"W",
       2,
       400,
       {25, 15, 30, 20, 24, 9, 11, 27},
       true,
       1,
       "11-9",
       "The old ginkgo dropped all its leaves overnight, a gold carpet down to the river. I swept a "
       "path to the house and left the rest for the wind."},
      {"M",
       2,
       5,
       {3, 4, 5},
       false,
       6,
       "4-1",
       "First week on the hill. Three little trees and a row of flowers that open at noon. The "
       "egret came by twice and looked unimpressed."},
      {"J", 2, 70, {14, 13, 17, 28, 32}, false, 0, "", ""},
      {"ゆ",
       3,
       190,
       {2, 1, 10, 35, 25},
       true,
       2,
       "4-5",
       "桜が満開になった。花びらが池に落ちて、小さな舟のように流れていく。今日はお茶を二杯飲んだ。"},
      {"は", 3, 30, {22, 19, 8}, false, 3, "", ""},
      {"そ",
       3,
       12,
       {12, 18, 33, 38},
       false,
       0,
       "8-20",
       "夕立のあと、丘の上に虹が出た。松の木の下で雨宿りしていた蝶が、ゆっくり飛んでいった。"},
      {"星",
       0,
       260,
       {25, 9, 22, 2, 40, 35},
       true,
       4,
       "9-23",
       "秋分。夜里星星很亮，星星树上的铃铛被风吹得叮当响。我许了一个愿，没有告诉任何人。"},
  };
  return residents;
}

/// A whole number from the resident's index and a salt, the same every time, so that a hill keeps its look.
unsigned Mix(int index, int salt) {
  unsigned h = 2166136261u;
  for (const int part : {index, salt}) {
    h ^= static_cast<unsigned>(part + 0x9e37);
    h *= 16777619u;
  }
  return h;
}

platform::DateTime Midday(std::chrono::sys_days day) {
  const std::chrono::year_month_day date{day};
  return *platform::DateTime::Make(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                                   static_cast<int>(unsigned(date.day())), 9);
}

Json TreeRecord(int species, const Spot& spot, platform::DateTime birthday, double leftDays, float scale) {
  Json tree = Json::object();
  tree["Species"] = species;
  tree["Birthday"] = birthday;
  tree["Scale"] = Json::array({scale, scale, 1});
  tree["Position"] = Json::array({spot.x, spot.y, 0});
  tree["LayerValue"] = spot.layer;
  tree["LeftDay"] = leftDays;
  return tree;
}

Json Trees(int index, const Resident& resident, std::chrono::sys_days day) {
  const platform::DateTime today = Midday(day);
  Json trees = Json::array();
  std::size_t spot = Mix(index, 1) % kSpots.size();
  const auto plant = [&](int species, int ageDays) {
    const double left = ageDays + 12 + static_cast<double>(Mix(index, species) % 20);
    const float scale = 1.0f + static_cast<float>(Mix(index, species + 50) % 20) / 100.0f;
    trees.push_back(TreeRecord(species, kSpots[spot], today.AddDays(-ageDays), left, scale));
    spot = (spot + 5) % kSpots.size();
  };
  for (std::size_t i = 0; i < resident.species.size(); ++i) {
    // The first tree is the oldest; the others came later, one every few days, and all have grown up.
    const int age = std::max(kYoungest, resident.ageDays - static_cast<int>(i) * (3 + resident.ageDays / 20));
    plant(resident.species[i], age);
  }
  if (resident.starTree) plant(kStarTree, resident.ageDays);
  return trees;
}

Json Flowers(int index, const Resident& resident, std::chrono::sys_days day) {
  Json flowers = Json::array();
  const platform::DateTime today = Midday(day);
  for (int i = 0; i < resident.flowers; ++i) {
    const Spot& near = kSpots[(Mix(index, 3) + static_cast<unsigned>(i) * 7) % kSpots.size()];
    Json flower = Json::object();
    flower["Flower"] = static_cast<int>(Mix(index, 10 + i) % 14);
    flower["Birthday"] = today.AddDays(-1.0 - i % 3);
    flower["Scale"] = Json::array({1, 1});
    flower["Pos"] = Json::array({near.x + 0.6f, near.y - 0.3f, 0});
    flower["LayerValue"] = near.layer;
    flower["LeftDay"] = 8;
    flower["Color"] = static_cast<int>(Mix(index, 20 + i) % 7);
    flowers.push_back(std::move(flower));
  }
  return flowers;
}

/// The page's date in the game's day text, in the year of the reading day, never after it.
std::string PageDate(const char* monthDay, std::chrono::sys_days day) {
  const std::chrono::year_month_day today{day};
  const int year = static_cast<int>(today.year());
  const std::string text = std::to_string(year) + "-" + monthDay;
  const auto page = ParseDay(text);
  return page && *page <= day ? text : std::to_string(year - 1) + "-" + monthDay;
}

}  // namespace

ResidentHills::ResidentHills(std::string_view savePassword)
    : sealer_(std::make_unique<platform::Sealer>(savePassword)) {}

ResidentHills::~ResidentHills() = default;

int ResidentHills::Count() {
  return static_cast<int>(Residents().size());
}

std::string ResidentHills::IdOf(int index) {
  return platform::Md5Hex("knoll resident hill " + std::to_string(index), platform::LetterCase::lower);
}

bool ResidentHills::IsResident(std::string_view id) {
  for (int i = 0; i < Count(); ++i)
    if (IdOf(i) == id) return true;
  return false;
}

std::string ResidentHills::ShareOf(int index, std::chrono::sys_days day) const {
  const Resident& resident = Residents().at(static_cast<std::size_t>(index));
  Json values = Json::object();
  values["neighbor_langue"] = resident.language;
  values["neighbor_name"] = resident.name;
  values["neighbor_id"] = IdOf(index);
  values["neighbor_trees"] = Trees(index, resident, day);
  if (resident.flowers > 0) values["neighbor_flowers"] = Flowers(index, resident, day);
  if (resident.diary[0] != '\0') {
    values["sharedDiary_date"] = PageDate(resident.diaryDate, day);
    values["sharedDiary"] = resident.diary;
    values["like"] = 0;
  }
  return EncodeBase64(sealer_->Seal(platform::EncodeDocument(values)));
}

std::optional<std::string> ResidentHills::ShareOf(std::string_view id, std::chrono::sys_days day) const {
  for (int i = 0; i < Count(); ++i)
    if (IdOf(i) == id) return ShareOf(i, day);
  return std::nullopt;
}

std::string ResidentHills::ParcelOf(int index, int poemRow) {
  const Resident& resident = Residents().at(static_cast<std::size_t>(index));
  const int tree = resident.species[Mix(index, poemRow) % resident.species.size()];
  return std::string(resident.name) + ";" + std::to_string(tree) + ";" + IdOf(index) + ";" +
         std::to_string(resident.language) + ";" + std::to_string(poemRow);
}

}  // namespace knoll::backend
