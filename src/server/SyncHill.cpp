#include "server/SyncHill.h"

#include <array>

#include "engine/Services.h"
#include "engine/ui/UiText.h"
#include "platform/device/Log.h"
#include "platform/store/FileSystem.h"
#include "server/CloudFiles.h"
#include "server/ExchangeFile_Server.h"
#include "server/UserInfoMaster.h"
#include "shell/BasicMethod.h"
#include "shell/ReadMenuCsv.h"

namespace knoll {
namespace {

/// The files of a hill that a sync moves.
constexpr std::array<std::string_view, 6> kHillFiles{"Save1.hlf",  "Save2.hlf", "diary.csv",
                                                     "letter.csv", "wedge.csv", "temp.hlf"};
constexpr std::size_t kDownloadedFiles = 5;  // all but the temp document
/// The list of moves of a swap under way: once it is written the swap is finished, even after a kill.
constexpr std::string_view kPlanFile = "sync.plan";
constexpr std::string_view kStaged = ".sync";

platform::Path Data(std::string_view name) {
  return Platform().dataDir / name;
}

platform::Path In(std::string_view folder, std::string_view name) {
  return Platform().dataDir / folder / name;
}

/// Carries out a written plan: each line "move NAME" renames the staged copy over the file, each
/// "remove NAME" removes the file. A move whose staged copy is gone was done before.
bool ApplyPlan(const std::string& plan) {
  platform::FileSystem& files = *Platform().files;
  bool done = true;
  for (std::string_view line : BasicMethod::Split(plan, '\n')) {
    const auto space = line.find(' ');
    if (space == std::string_view::npos) continue;
    const std::string_view verb = line.substr(0, space);
    const std::string name(line.substr(space + 1));
    const platform::Path staged = Data(name + std::string(kStaged));
    if (verb == "move" && files.Exists(staged)) {
      done = !files.RenameFile(staged, Data(name)) && done;
    } else if (verb == "remove") {
      done = !files.RemoveFile(Data(name)) && done;
    }
  }
  if (done) done = !files.RemoveFile(Data(kPlanFile));
  return done;
}

/// Puts the files of a folder in the place of the live ones, all or none: each is staged beside its
/// target, then the plan is written, then carried out. A file the folder lacks is removed, since it
/// belongs to the hill that goes.
bool SwapIn(std::string_view folder, std::size_t count) {
  platform::FileSystem& files = *Platform().files;
  std::string plan;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string name(kHillFiles[i]);
    const platform::Path source = In(folder, name);
    if (!files.Exists(source)) {
      plan += "remove " + name + "\n";
      continue;
    }
    const platform::FileContents bytes = files.ReadFile(source);
    if (bytes.error || !platform::WriteFileBytes(files, bytes.bytes, Data(name + std::string(kStaged)))) {
      platform::Log(source.string() + " " + name + "存档移动失败");
      return false;
    }
    plan += "move " + name + "\n";
  }
  if (!platform::WriteFileBytes(files, plan, Data(kPlanFile))) return false;
  ApplyPlan(plan);
  return true;
}

}  // namespace

void CompletePendingSync() {
  platform::FileSystem& files = *Platform().files;
  const platform::FileContents plan = files.ReadFile(Data(kPlanFile));
  if (plan.error) return;
  platform::Log("完成上次的存档同步");
  ApplyPlan(plan.bytes);
}

bool SyncHill::CloudToLocal() {
  platform::FileSystem& files = *Platform().files;
  // The local hill is kept whole before anything of it is replaced; a copy that fails stops the sync.
  if (files.MakeFolders(Data(kOldLocalFolder))) return false;
  for (std::string_view name : kHillFiles) {
    const platform::Path kept = In(kOldLocalFolder, name);
    if (!files.Exists(Data(name))) {
      if (files.RemoveFile(kept)) return false;
      continue;
    }
    const platform::FileContents bytes = files.ReadFile(Data(name));
    if (bytes.error || !platform::WriteFileBytes(files, bytes.bytes, kept)) {
      platform::Log(Data(name).string() + " " + kept.string() + "存档移动失败");
      return false;
    }
  }
  return SwapIn(ExchangeFile_Server::kCloudFolder, kDownloadedFiles);
}

bool SyncHill::Restore() {
  return SwapIn(kOldLocalFolder, kHillFiles.size());
}

void SyncHill::Started() {
  const bool moved = UserInfoStatics().restoreFiles ? Restore() : CloudToLocal();
  if (text) text->SetText(ReadMenuCsv::GetContent(moved ? "tip-finishdownload" : "tip-syncfailed"));
  if (quit) quit->SetActive(true);
}

}  // namespace knoll
