/*
 * Times how long the store takes to save a list of random trees and, beside each save, how long
 * the file system takes to replace a file of the same bytes. Every round changes one tree, saves
 * the list, reads the stored bytes back and writes them to a second file. Both medians come from
 * the same rounds, so their difference is the cost beyond the write.
 */
#include "tools/bench/SaveBench.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "garden/PlantRecords.h"
#include "platform/Settings.h"
#include "platform/store/FileSystem.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"
#include "platform/store/Sealer.h"
#include "tools/bench/Figures.h"

namespace knoll::bench {

SaveFigures MeasureSave(int trees, int rounds) {
  char pattern[] = "/tmp/knoll-bench-save-XXXXXX";
  const std::filesystem::path folder = ::mkdtemp(pattern);
  SaveFigures figures;
  {
    platform::RealFileSystem files;
    const platform::Sealer sealer(platform::Settings::FromEnvironment().savePassword);
    platform::SaveStore store(files, folder, sealer);
    // The fixed seed gives the same trees on each run, so figures of two runs can be compared.
    platform::Random random(7);
    const platform::DateTime birth = *platform::DateTime::Make(2026, 6, 1, 9);
    TreeList list;
    for (int i = 0; i < trees; ++i)
      list.push_back(std::make_shared<TreeInfo>(
          static_cast<Tree>(random.Integer(kFirstSpecies, kLastSpecies + 1)), birth,
          glm::vec3(random.Real(-4.8f, 5.6f), random.Real(-4.8f, 4.2f), 0), 1, random));
    store.Put("all_my_objects", platform::Json::object({{"4", 120}}), platform::SaveStore::kMainDocument);
    std::vector<double> saves, replaces;
    for (int round = 0; round < rounds; ++round) {
      // Each save carries a change, as a lengthened life does.
      list[round % list.size()]->LeftDay += 1;
      const auto start = std::chrono::steady_clock::now();
      // TreeListJson runs inside the timed span, so building the JSON counts as part of the save.
      store.Put("all_my_trees", TreeListJson(list), platform::SaveStore::kMainDocument);
      saves.push_back(MillisecondsSince(start));

      // Reading the bytes back lies between the two timed spans and counts in neither.
      const std::string bytes = store.FileBytes(platform::SaveStore::kMainDocument);
      figures.bytes = static_cast<int>(bytes.size());
      const auto replaced = std::chrono::steady_clock::now();
      files.ReplaceFile(folder / "same-bytes", bytes);
      replaces.push_back(MillisecondsSince(replaced));
    }
    figures.trees = trees;
    figures.saveMs = Median(saves);
    figures.replaceMs = Median(replaces);
  }
  std::error_code ignored;
  // The store's block has closed by now, so nothing still uses the folder. The error code keeps a
  // failed removal from throwing away the figures.
  std::filesystem::remove_all(folder, ignored);
  return figures;
}

}  // namespace knoll::bench
