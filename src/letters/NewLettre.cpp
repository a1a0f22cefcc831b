/*
 * Takes a fetched letter from waiting to being read and keeps the shared letter state in step.
 * SaveOneLettre holds the id and text and shows the button; a press runs Show, which passes them
 * to ShowNewLetter only while a letter waits. There the letter is filed first, then split into
 * pages, handed to the writer and announced; the writer's End later marks it read. SetUp chooses
 * the file for the run before anything uses it, and Started carries out the repairs asked for.
 * Only one store is active, and instance_ tells it from the others.
 */
#include "letters/NewLettre.h"

#include <set>

#include "engine/Services.h"
#include "engine/ui/UiButton.h"
#include "letters/AnimalMaster.h"
#include "letters/DemandLetterState.h"
#include "letters/LetterFile.h"
#include "letters/LettreWriter.h"
#include "letters/StoryYear.h"
#include "platform/device/Log.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "shell/TempSave.h"
#include "shell/TypewriterEffect.h"

namespace knoll {
namespace {

constexpr double kRepairDelay = 8;
constexpr double kReReadDelay = 1;
constexpr std::string_view kOldPrologueFile = "test1.csv";
constexpr std::string_view kDeleteRepeatKey = "deleterepeatletter";
constexpr std::string_view kRepairKey = "repairLetter";
constexpr int kNoRepair = -99;
constexpr int kRepairPrologueFile = 2;
constexpr int kPrologueRows = 1;
constexpr long long kLastPrologueId = 1000;

platform::FileSystem& Files() {
  return *Platform().files;
}

/// Carries out a repair that the preference store asks for, then clears the request.
void RepairAsked(std::string_view key, int none, int value, const char* note) {
  if (value == none) return;
  if (note != nullptr) platform::Log(note);
  NewLettre::TempRepair(value);
  // The request is cleared after the repair has returned, so one that throws is still asked for at
  // the next start.
  Platform().prefs->SetInt(key, none);
}

}  // namespace

void NewLettre::SetUp() {
  NewLettreState& state = LettreStatics();
  if (state.instance) {
    SetEnabled(false);
    return;
  }
  state.instance = this;
  // Started and Destroyed return at once without this mark, so a surplus store neither listens to
  // the button nor touches the shared state.
  instance_ = true;
  // The prologue flag has to be settled before the path is built, because it chooses between the
  // two letter files.
  if (TempSave::GetInt("wedgeLetter", 0) == 1) {
    state.wedgeLetter = true;
    Later("Repair", kRepairDelay, [this] { Repair(); });
  }
  fullPath = LetterFile::PathIn(Platform().dataDir, state.wedgeLetter).string();
  // Creating the file first means that it exists, if only with its header, when the base class
  // sets up.
  LetterFile::Create(Files(), fullPath);
  ReadCsvInFile::SetUp();
}

void NewLettre::Started() {
  if (!instance_) return;
  if (letterButton) click_ = letterButton->onClick.Subscribe([this] { Show(); });
  ChangeOldFileName();
  try {
    platform::PreferenceStore& prefs = *Platform().prefs;
    const int deleteRepeat = prefs.GetInt(kDeleteRepeatKey, 0);
    // Only the value 2 is acted on under this key. It goes through TempRepair, which trims the
    // prologue file for that number.
    if (deleteRepeat == kRepairPrologueFile) RepairAsked(kDeleteRepeatKey, 0, deleteRepeat, nullptr);
    RepairAsked(kRepairKey, kNoRepair, prefs.GetInt(kRepairKey, kNoRepair), "修复");
  } catch (const std::exception& error) {
    platform::Log(std::string("信件修复请求读取失败：") + error.what());
  }
}

void NewLettre::Destroyed() {
  if (!instance_) return;
  // A letter left waiting goes with the scene, and one left open counts as read, so that nothing that
  // waits for the letters (cards, letters, the visitors' report) waits for the rest of the run.
  NewLettreState& state = LettreStatics();
  if (state.lettreState == State::newLettre) state.lettreState = State::none;
  if (state.lettreState == State::reading) state.lettreState = State::haveRead;
}

// Searches the rows held in memory, not the file. Ids are compared as text, so "07" and "7" are
// different letters, and no rows at all means not held.
bool NewLettre::HaveChapter(std::string_view id) const {
  const TextRows* rows = Rows();
  if (rows == nullptr) return false;
  for (std::size_t row = 1; row < rows->size(); ++row)
    if (!(*rows)[row].empty() && (*rows)[row][0] == id) return true;
  return false;
}

std::string NewLettre::GetRealLettreDate(std::string_view id) const {
  const TextRows* rows = Rows();
  if (rows == nullptr) return "";
  for (std::size_t row = 1; row < rows->size(); ++row)
    if (!(*rows)[row].empty() && (*rows)[row][0] == id) return (*rows)[row].size() > 1 ? (*rows)[row][1] : "";
  return "";
}

void NewLettre::SaveOneLettre(const std::string& id, const std::string& originalLetter) {
  // There is one waiting place: a second call before the button is pressed replaces the id and the
  // text.
  LettreStatics().lettreState = State::newLettre;
  originText = originalLetter;
  myid = id;
  if (letterButton) letterButton->object().SetActive(true);
}

void NewLettre::Show() {
  // Once the letter is opened the state is no longer newLettre, so another press does nothing.
  if (!originText.empty() && LettreStatics().lettreState == State::newLettre) ShowNewLetter(myid, originText);
}

void NewLettre::ShowNewLetter(const std::string& id, const std::string& originalLetter) {
  NewLettreState& state = LettreStatics();
  if (!SaveNewChapter(id, originalLetter)) {
    // A letter held already is not shown again, and the schedule may go on.
    state.lettreState = State::haveRead;
    return;
  }
  SplitToPage(originalLetter);
  // The pages must reach the writer before the event below, which is what wakes it.
  if (typewriter) typewriter->GetPages(pageText);
  state.NewLetter.Raise();
  // Set after the event, so a subscriber that looks at the state during the raise does not see
  // `reading` yet.
  state.lettreState = State::reading;
  const int animal = DemandStatics().newAnimal;
  if (animal != -1) AnimalMaster::NewAnimal(static_cast<Animal>(animal));
}

bool NewLettre::SaveNewChapter(const std::string& id, const std::string& text) {
  if (HaveChapter(id)) return false;
  SaveCSV(id, text);
  // The new row reaches the file at once, and the table is asked to read the file again a second
  // later.
  Later("ReRead", kReReadDelay, [this] { ReRead(); });
  return true;
}

void NewLettre::SplitToPage(std::string_view text) {
  pageText = SplitPages(text);
}

void NewLettre::SaveCSV(const std::string& id, const std::string& text) {
  const std::string& dated = DemandStatics().mainlettre_date;
  const platform::DateTime now = Platform().clock->LocalNow();
  // The schedule's date wins when there is one; otherwise the letter is dated from the device
  // clock.
  const std::string date = dated.empty() ? LetterDateText(now.Year(), now) : dated;
  LetterFile::Store(Files(), fullPath, id, date, text);
}

void NewLettre::DeleteRepeat() {
  const platform::Path file = LetterFile::PathIn(Platform().dataDir, false);
  if (!Files().Exists(Platform().dataDir)) return;
  // Starting with 0 as already seen drops rows whose id is not a number. For the ids 5, 7, 5 the
  // insert succeeds twice and fails on the last, so 5 and 7 stay.
  std::set<long long> written{0};
  if (LetterFile::Rewrite(Files(), file, [&written](long long id) { return written.insert(id).second; }))
    platform::Log("CSV信件删重成功！");
}

void NewLettre::TempRepair(int optionalDelete) {
  const bool prologue = optionalDelete == kRepairPrologueFile;
  const platform::Path file = LetterFile::PathIn(Platform().dataDir, prologue);
  if (!Files().Exists(Platform().dataDir)) return;
  // Number 1 keeps ids above 1000, 2 keeps ids below 1000, and id 1000 itself goes in both cases.
  // Any other number, say 1040, drops just the rows of that id. A row without a numeric id counts
  // as 0: it goes under 1, stays under 2, and otherwise goes only when 0 is asked for.
  auto keep = [optionalDelete, prologue](long long id) {
    if (prologue) return id < kLastPrologueId;
    if (optionalDelete == kPrologueRows) return id > kLastPrologueId;
    return id != optionalDelete;
  };
  if (LetterFile::Rewrite(Files(), file, keep)) platform::Log("CSV信件修复成功！");
}

void NewLettre::ChangeOldFileName() {
  const platform::Path old = Platform().dataDir / kOldPrologueFile;
  if (!Files().Exists(old)) return;
  if (Files().RenameFile(old, LetterFile::PathIn(Platform().dataDir, true))) platform::Log("错误");
}

void NewLettre::Repair() {
  // About half the time the stored flag is cleared. This run keeps its file, because wedgeLetter
  // and fullPath were set in SetUp; the flag is looked at again in the next SetUp.
  if (Platform().random->Real(0, 1) <= 0.5f) TempSave::SetInt("wedgeLetter", 0);
}

}  // namespace knoll
