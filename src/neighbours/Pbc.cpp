/*
 * Masks the words of a downloaded list in an input field, in the China edition alone. Started
 * loads the list file when it exists and otherwise starts the download; Check unpacks it into
 * WordListsState, which all these filters share. The field's events then mask its text with
 * whatever list is loaded at that moment.
 */
#include "neighbours/Pbc.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiInputField.h"
#include "neighbours/Pbc_Check.h"
#include "neighbours/WordFilter.h"
#include "platform/device/Log.h"
#include "platform/store/FileSystem.h"
#include "server/ExchangeFile_Server.h"
#include "shell/LocalizasionState.h"

namespace knoll {
namespace {

constexpr double kDownloadSeconds = 2;

WordListsState& Lists() {
  return Statics<WordListsState>();
}

std::filesystem::path ListPath() {
  return Platform().dataDir / ExchangeFile_Server::kWordListFile;
}

}  // namespace

void Pbc::Started() {
  if (!Statics<LocalizasionState>().china || !Platform().files) return;
  if (Platform().files->Exists(ListPath())) {
    Check();
  } else {
    StartRoutine(Download());
  }
  // Hooked even while the list is still missing: the handler looks it up at each event, so a list
  // loaded later works without hooking again.
  if (UiInputField* field = becheck_inputfield.get())
    HookWordCheck(*field, changed_, ended_, [this](bool while_input) { OnValueChanging(while_input); });
}

Routine Pbc::Download() {
  WordListsState& lists = Lists();
  // The mark is shared, so of several filters starting without a file one downloads. It is not
  // cleared here, even when no file arrives.
  if (lists.download) co_return;
  lists.download = true;
  co_await NextFrame();
  if (ExchangeFile_Server* exchange = Statics<ExchangeFile_ServerState>().instance.get())
    exchange->StartRoutine(exchange->DownLoadPbcCoro());
  co_await GameSeconds(kDownloadSeconds);
  // A list that arrives later is found by the next filter that starts.
  if (Platform().files->Exists(ListPath())) Check();
}

void Pbc::Check() {
  WordListsState& lists = Lists();
  if (lists.word) return;
  const platform::FileContents file = Platform().files->ReadFile(ListPath());
  if (file.error) {
    platform::Log("error");
    return;
  }
  lists.word = UnpackWordList(file.bytes, kDownloadedCheckWord);
  if (!lists.word) {
    platform::Log("词表无效，下次重新下载");
    // Started downloads only when no file exists, so a bad one left in place would block every
    // later download. A file that merely failed to read is kept.
    Platform().files->RemoveFile(ListPath());
  }
}

void Pbc::OnValueChanging(bool while_input) {
  if (!WordCheckDue(while_input, checkWhileInput, world().Time().game, check_time)) return;
  const WordListsState& lists = Lists();
  if (!lists.word) return;
  if (UiInputField* field = becheck_inputfield.get()) MaskField(*field, *lists.word, while_input);
}

}  // namespace knoll
