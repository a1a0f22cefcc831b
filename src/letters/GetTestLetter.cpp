/*
 * Shows a single letter on request, or runs through the letters of two calendars and counts those
 * without a text. Fetch is the common path: the plot table first, then the server, then
 * TestLetterShow. The coro flag marks a fetch in progress, and CheckEvery waits for it and for
 * state.checking before going on. The totals gather in the shared TestLetterState.
 */
#include "letters/GetTestLetter.h"

#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"
#include "letters/DebugShow.h"
#include "letters/StoryYear.h"
#include "letters/TestLetterShow.h"
#include "platform/device/Log.h"
#include "server/GetDataFromServer.h"
#include "shell/Language.h"
#include "shell/LocalizasionState.h"
#include "shell/ReadPlot.h"

namespace knoll {
namespace {

constexpr int kTestLogs = 5;
constexpr int kLanguages = 4;
constexpr std::string_view kPrologueTable = "date_wedge";

/// The letter's text in the language of the run: from the plot table, or else from the server.
std::string PlotText(const std::string& id) {
  // An empty result is what sends Fetch on to the server.
  return CellByIdAndName(TextTables::Resource(PlotTableName(LocalizasionStatics().langue)), id, "plot",
                         false);
}

}  // namespace

void GetTestLetter::SetUp() {
  fileName = "date";
  ReadCsv::SetUp();
  if (test)
    for (int i = 0; i < kTestLogs; ++i) platform::Log("信件在测试！！！！！！！！！");
}

void GetTestLetter::SetLetterSession() {
  // Input that is no whole number leaves testId as it was.
  if (session) testId = static_cast<int>(WholeNumber(session->Value()).value_or(testId));
}

void GetTestLetter::SetLanguage() {
  if (!language) return;
  const auto number = WholeNumber(language->Value());
  // The range is tested before the cast: 0 to 3 are taken, other numbers leave the language alone.
  if (number && *number >= 0 && *number < kLanguages)
    LocalizasionStatics().langue = static_cast<Language>(*number);
}

void GetTestLetter::GetLetter() {
  if (coro) return;
  StartRoutine(Fetch(std::to_string(testId)));
  if (showCurrent) showCurrent->SetText(LanguageName(LocalizasionStatics().langue) + std::to_string(testId));
}

void GetTestLetter::CheckAll() {
  if (!coro) StartRoutine(CheckEvery());
}

// The id is taken by value because the routine outlives the call and uses it again after waiting
// for frames.
Routine GetTestLetter::Fetch(std::string id) {
  coro = true;
  std::string text = PlotText(id);
  GetDataFromServerState& server = ServerStatics();
  if (text.empty() && server.instance) {
    server.instance->GetNewLetter(id);
    // Waits at most normalWaitFrame + 2 frames, less when a text or noLetter arrives. A timeout
    // leaves the text empty, and the letter counts as missing.
    for (int frame = 0;
         frame < GetDataFromServer::normalWaitFrame + 2 && server.newLetter.empty() && !server.noLetter;
         ++frame)
      co_await NextFrame();
    text = server.newLetter;
  }
  if (text.empty()) {
    DebugShow::Log("没有这封信：" + id);
    ++TestLetterStatics().missing;
  }
  if (TestLetterShow* show = TestLetterStatics().instance.get(); show && !text.empty()) show->Show(id, text);
  coro = false;
}

Routine GetTestLetter::CheckEvery() {
  TestLetterState& state = TestLetterStatics();
  state.letters = state.missing = state.overflows = 0;
  state.shown.clear();
  std::function<bool()> idle = [&state, this] { return !state.checking && !coro; };
  // Every letter of the story and of the prologue, both branches of each choice.
  for (const TextRows* table : {Rows(), TextTables::Resource(kPrologueTable)}) {
    // Row 0 is the header, and a table that is null is passed over.
    for (std::size_t row = 1; table != nullptr && row < table->size(); ++row) {
      // A choice row stands for two letters: id 12 is fetched as 121 and 122, while another row
      // with id 12 is fetched as 12.
      const std::string id = CellByRowAndName(table, row, "id");
      const bool choice = CellByRowAndName(table, row, "sort") == "choice";
      for (const std::string& fetched :
           choice ? std::vector<std::string>{id + "1", id + "2"} : std::vector{id}) {
        // One letter at a time; the frame after the start lets the fetch get under way before idle
        // is asked again.
        co_await Until(idle);
        StartRoutine(Fetch(fetched));
        co_await NextFrame();
      }
    }
  }
  // The last letter may still be on its way, and its result must be in before the totals are read.
  co_await Until(idle);
  if (showCurrent)
    showCurrent->SetText(std::string(LanguageName(LocalizasionStatics().langue)) + ": " +
                         std::to_string(state.letters) + " letters, " + std::to_string(state.missing) +
                         " missing, " + std::to_string(state.overflows) + " pages over the paper");
}

}  // namespace knoll
