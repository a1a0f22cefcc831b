/*
 * Looks for the next letter the player may receive and has it stored. Started or CheckNewLetter
 * begins a search through the date table for a row that is unlocked, not expired, not yet held and
 * whose demand is met. The request takes the text from the local plot or else from the server, and
 * saves it under the row's id. A request that brings nothing starts the search again after that
 * row, and when no row is open the letter of the day is tried. Shared state holds the day of the
 * last demand and the new animal.
 */
#include "letters/DemandLetter.h"

#include "engine/Services.h"
#include "garden/GardenState.h"
#include "letters/NewLettre.h"
#include "letters/StoryYear.h"
#include "platform/device/Log.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"
#include "server/GetDataFromServer.h"
#include "shell/BasicMethod.h"
#include "shell/EntreScene.h"
#include "shell/ReadPlot.h"
#include "shell/ReadTreeCsv.h"
#include "shell/TempSave.h"

namespace knoll {
namespace {

constexpr std::string_view kWedgeKey = "wedgeLetter";
constexpr std::string_view kFirstLetter = "1001";
constexpr std::string_view kLastLetter = "1025";
constexpr double kFirstWait = 5;
constexpr double kBetweenLetters = 500;
constexpr int kTestLogs = 5;
constexpr int kLastPrologueId = 1000;

platform::DateTime DeviceToday() {
  return Platform().clock->LocalNow();
}

NewLettre* Store() {
  return LettreStatics().instance.get();
}

bool Holds(std::string_view id) {
  NewLettre* store = Store();
  return store != nullptr && store->HaveChapter(id);
}

/// The id as a number, 0 when it is none.
long long IdNumber(std::string_view id) {
  return WholeNumber(id).value_or(0);
}

}  // namespace

void DemandLetter::SetUp() {
  // Read once, here. DoIHaveNewLetter changes only the stored value, so a switch between the
  // prologue table and the main one waits for the next SetUp.
  wedgeLetter = TempSave::GetInt(kWedgeKey, 0);
  fileName = wedgeLetter == 1 ? "date_wedge" : "date";
  ReadCsv::SetUp();
  DemandLetterState& state = DemandStatics();
  // A later copy is disabled and leaves instance_ unset, which also stops its Started.
  if (state.instance) {
    SetEnabled(false);
    return;
  }
  state.instance = this;
  instance_ = true;
  if (test)
    for (int i = 0; i < kTestLogs; ++i) platform::Log("信件在测试！！！！！！！！！");
}

void DemandLetter::Started() {
  if (!instance_) return;
  LoadBranches();
  // A day on which a letter was already demanded starts no new search, even after the scene is
  // loaded again in the same run.
  if (DemandStatics().demanded.Date() == EntreStatics().lastRealTime.Date()) return;
  if (test)
    StartRoutine(DemandLetterFormServer(std::to_string(testId)));
  else
    StartRoutine(DoIHaveNewLetter());
}

void DemandLetter::LoadBranches() {
  try {
    platform::SaveStore& store = *Platform().store;
    if (!store.KeyExists(kBranchesKey)) return;
    const platform::Json saved = store.Get(kBranchesKey, platform::SaveStore::kMainDocument);
    if (!saved.is_object()) return;
    // Entries that are not text are passed over; the others fill the map that NoteBranches
    // consults before it writes.
    for (const auto& [id, branch] : saved.items())
      if (branch.is_string()) sheshen_branches[id] = branch.get<std::string>();
  } catch (const std::exception& error) {
    platform::Log(std::string("读取信件分支失败：") + error.what());
  }
}

void DemandLetter::CheckNewLetter() {
  // A letter that waits or is being read must be finished with first.
  const NewLettreState::LettreState state = LettreStatics().lettreState;
  if (state == NewLettreState::LettreState::newLettre || state == NewLettreState::LettreState::reading)
    return;
  StartRoutine(DoIHaveNewLetter());
}

Routine DemandLetter::DoIHaveNewLetter() {
  co_await GameSeconds(kFirstWait);
  // The prologue is read in the weeks before the story year turns, while the story is not running.
  const bool storyRuns = Holds(kFirstLetter) && !Holds(kLastLetter);
  // Outside the prologue weeks the next SetUp is to take the main table. If the prologue table is
  // the one loaded now, its rows are of no use and the search ends.
  if (storyRuns || !PrologueTime(ConvertToStandardDate())) {
    TempSave::SetInt(kWedgeKey, 0);
    if (wedgeLetter == 1) co_return;
  } else {
    platform::Log("序章时间");
    if (wedgeLetter != 1) {
      const bool noStory = !Holds(kFirstLetter);
      // A player without the first letter always gets the prologue next time, and nothing now. One
      // who holds the last letter gets it about half the time, and this search goes on with the
      // main table.
      if (noStory || Platform().random->Real(0, 1) > 0.5f) {
        platform::Log("下次收取序章");
        TempSave::SetInt(kWedgeKey, 1);
      }
      if (noStory) co_return;
    }
  }
  // lastX is at least 1 once a row has been requested, so only searches after a request wait these
  // 500 seconds.
  if (lastX >= 1) co_await RealSeconds(kBetweenLetters);

  DemandLetterState& state = DemandStatics();
  state.newAnimal = -1;
  const TreeList& trees = TreeStatics().all_my_trees;
  if (EntreScene::WrongTime() || trees.empty() || Rows() == nullptr || Store() == nullptr) co_return;
  platform::Log("信件收取");
  const platform::DateTime today = ConvertToStandardDate();
  const std::size_t rows = RowCount();
  for (std::size_t x = static_cast<std::size_t>(lastX); x < rows; ++x) {
    // One row a frame, which spreads a long table over many frames.
    co_await NextFrame();
    state.mainlettre_date = "";
    platform::DateTime start = StringToDate(Cell(x, "start"));
    if (start.IsZero()) continue;
    std::size_t row = x;
    // The first row still locked ends the ordinary search, so the table has to be in order of its
    // start dates. From here either an older letter is caught up on or the day's letter is asked
    // for.
    if (today < start) {
      platform::Log("下一封信尚未解锁");
      std::string catchUp;
      if (CatchUpTime(DeviceToday(), BasicMethod::StringToDate(Store()->GetRealLettreDate(kFirstLetter)))) {
        platform::Log("收取旧信?");
        catchUp = EndOfMainLetter();
      }
      if (catchUp.empty()) {
        CheckTodayLetter();
        state.demanded = EntreStatics().lastRealTime.Date();
        co_return;
      }
      // Moves to the row of the letter to catch up on, and takes its start date too, since the
      // heading date below depends on it.
      for (std::size_t r = x; r < rows; ++r)
        if (Cell(r, "id") == catchUp) {
          row = r;
          start = StringToDate(Cell(row, "start"));
          break;
        }
    }
    const std::string end = Cell(row, "end");
    // An empty end means that the letter does not expire; an end that is no date rules the row
    // out.
    if (!end.empty()) {
      const platform::DateTime last = StringToDate(end);
      if (last.IsZero() || today > last) continue;
    }
    const std::string id = Cell(row, "id");
    if (Holds(id)) continue;
    co_await NextFrame();
    // The store may have gone during the frame just waited, so it is looked up again.
    if (Store() == nullptr) co_return;
    // The letter is stored under the plain id even when a branch is fetched: id "1012" with branch
    // "2" asks for "10122" and is saved as "1012". Holds can then find it whatever the branch.
    originId = id;
    const std::string fetchId = FetchIdOf(row, id);
    if (fetchId.empty()) continue;
    if (DatedOnStart(today, start)) state.mainlettre_date = TimeToString(start);
    platform::Log("请求章节：" + fetchId);
    // A search after a failed request goes on behind this row: row 7 sets lastX to 8. Without it
    // the same row would be asked for over and over.
    lastX = static_cast<int>(row) + 1;
    StartRoutine(DemandLetterFormServer(fetchId));
    const std::string animal = Cell(row, "animal");
    if (!animal.empty()) {
      // Text that is no number becomes -2 and is dropped like any negative, so newAnimal keeps the
      // -1 set above.
      const long long number = WholeNumber(animal).value_or(-2);
      if (number >= 0) state.newAnimal = static_cast<int>(number);
    }
    state.demanded = EntreStatics().lastRealTime.Date();
    co_return;
  }
}

// Gives the id to ask for, or "" when the row must be skipped for now. A "main" row has no demand,
// a "serial" row needs its previous part and enough trees, and a "choice" row gets a branch from
// the oldest tree's character.
std::string DemandLetter::FetchIdOf(std::size_t row, const std::string& id) {
  const std::string sort = Cell(row, "sort");
  const std::string demand = Cell(row, "demand");
  if (sort == "main") return id;
  if (sort == "serial") {
    const std::string previous = PreviousSerialId(id);
    if (!previous.empty()) {
      platform::Log(id + "有没有上一篇? " + previous.substr(id.size() - 1));
      if (!Holds(previous)) return "";
    }
    for (const auto& [tree, count] : TreeStatics().sameTrees)
      platform::Log(std::string(TreeName(tree)) + "：" + std::to_string(count));
    return SerialDemandMet(demand, TreeStatics().sameTrees) ? id : "";
  }
  if (sort == "choice") {
    const std::shared_ptr<TreeInfo>& oldest = TreeStatics().oldestTree;
    if (!oldest) return "";
    const std::string branch = BranchOf(ReadTreeCsv::TreeCharacter(TreeName(oldest->Species), demand));
    NoteBranches(id, branch);
    return id + branch;
  }
  platform::Log("date.csv中有条目属性出错！！行：" + std::to_string(row));
  return "";
}

Routine DemandLetter::DemandLetterFormServer(std::string postId) {
  // With the prologue table loaded, ids above 1000 are refused, so that no main letter slips in.
  if (wedgeLetter == 1 && IdNumber(postId) > kLastPrologueId) {
    platform::Log("测试新收主线了nononono");
    co_return;
  }
  // Copied before the waits, because another search may set originId anew while this request is
  // still running.
  const std::string storeId = originId;
  std::string text;
  if (ReadPlot* plot = Statics<ReadPlotState>().instance.get()) text = plot->GetPlot(postId);
  if (!text.empty()) {
    if (NewLettre* store = Store()) store->SaveOneLettre(storeId, text);
    co_return;
  }
  GetDataFromServerState& server = ServerStatics();
  if (server.instance) {
    server.instance->GetNewLetter(postId);
    co_await NextFrame();
    // Waits frame by frame until a letter or a refusal arrives, for normalWaitFrame + 2 frames at
    // most; running out counts as no letter.
    for (int frame = 0; frame < GetDataFromServer::normalWaitFrame + 2; ++frame) {
      if (!server.newLetter.empty() || server.noLetter) break;
      co_await NextFrame();
    }
  }
  if (!server.newLetter.empty()) {
    if (NewLettre* store = Store()) store->SaveOneLettre(storeId, server.newLetter);
  } else if (postId != DayLetterId(DeviceToday())) {
    StartRoutine(DoIHaveNewLetter());
  }
}

void DemandLetter::CheckTodayLetter() {
  originId = DayLetterId(DeviceToday());
  // The day's letter is stored under the very id it is asked for.
  if (!Holds(originId)) StartRoutine(DemandLetterFormServer(originId));
}

std::string DemandLetter::DateToString() {
  return DayLetterDate(DeviceToday());
}

platform::DateTime DemandLetter::ConvertToStandardDate() {
  return knoll::ConvertToStandardDate(DeviceToday());
}

platform::DateTime DemandLetter::StringToDate(std::string_view date) {
  return LetterDateCell(date);
}

std::string DemandLetter::TimeToString(const platform::DateTime& time) {
  return LetterDateText(EntreStatics().lastRealTime.Year(), time);
}

std::string DemandLetter::EndOfMainLetter() {
  return knoll::EndOfMainLetter(DeviceToday(), Holds);
}

void DemandLetter::NoteBranches(const std::string& id, const std::string& branch_id) {
  // The first branch noted for a letter stays, even if another tree has become the oldest since;
  // anything but "1" or "2" is not recorded.
  if (sheshen_branches.contains(id) || (branch_id != "1" && branch_id != "2")) return;
  sheshen_branches[id] = branch_id;
  try {
    platform::Json saved = platform::Json::object();
    for (const auto& [key, branch] : sheshen_branches) saved[key] = branch;
    Platform().store->Put(kBranchesKey, std::move(saved), platform::SaveStore::kMainDocument);
  } catch (const std::exception& error) {
    platform::Log(std::string("保存信件分支失败：") + error.what());
  }
}

std::string DemandLetter::GetSheshenBranchInCsv(std::string_view id) const {
  // Works the branch out from the present oldest tree, not from the noted branches, and falls back
  // to "1" without a tree, a table or a matching row.
  const std::shared_ptr<TreeInfo>& oldest = TreeStatics().oldestTree;
  const TextRows* rows = Rows();
  if (!oldest || rows == nullptr) return "1";
  for (std::size_t row = 1; row < rows->size(); ++row)
    if (Cell(row, "id") == id)
      return BranchOf(ReadTreeCsv::TreeCharacter(TreeName(oldest->Species), Cell(row, "demand")));
  return "1";
}

}  // namespace knoll
