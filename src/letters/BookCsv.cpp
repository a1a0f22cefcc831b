/*
 * Turns the rows of the letter file into one long marked-up text and gives it to the pager. SetUp
 * settles the path and finds the pager; each activation rebuilds the text and asks for the page
 * check a moment later.
 */
#include "letters/BookCsv.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/UiText.h"
#include "letters/BookPages.h"
#include "letters/LetterFile.h"
#include "letters/TurnPage.h"
#include "platform/device/Log.h"
#include "shell/ReadMenuCsv.h"

namespace knoll {
namespace {

constexpr double kCutDelay = 0.05;

}  // namespace

void BookCsv::SetUp() {
  fullPath = LetterFile::PathIn(Platform().dataDir, testStory).string();
  ReadCsvInFile::SetUp();
  if (!turnPage) turnPage = object().Get<TurnPage>();
}

void BookCsv::Activated() {
  // One row is the header alone, so no letter has come yet.
  if (RowCount() <= 1) {
    platform::Log("???");
    if (turnPage && turnPage->text) turnPage->text->SetText(ReadMenuCsv::GetContent("t-noletter"));
  }
  if (turnPage) turnPage->wholeText = GetAllString("text");
  Later("CheckPage", kCutDelay, [this] { CheckPage(); });
}

std::string BookCsv::GetAllString(std::string_view name) const {
  const TextRows* rows = Rows();
  if (rows == nullptr || rows->empty()) return "";
  std::size_t column = 1;
  for (std::size_t c = 0; c < rows->front().size(); ++c)
    if (rows->front()[c] == name) column = c;
  // The heading is read from the column to the left, so column 0 cannot serve as a body: column -
  // 1 would wrap around. An unknown name also ends at column 1.
  if (column == 0) column = 1;
  std::string all;
  for (std::size_t row = 1; row < rows->size(); ++row) {
    const platform::CsvRow& cells = (*rows)[row];
    all += BookEntry(column - 1 < cells.size() ? cells[column - 1] : "",
                     column < cells.size() ? cells[column] : "");
  }
  return all;
}

void BookCsv::CheckPage() {
  if (turnPage) turnPage->CheckPage();
}

}  // namespace knoll
