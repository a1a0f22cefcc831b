/*
 * Makes a test plant by copying a seedling template into the world, filling a record for it and
 * handing that record to the copy's TreeSelf or Sunflower through BeTree.
 */
#include "letters/TestTree.h"

#include <memory>

#include "engine/Services.h"
#include "garden/GardenTemplates.h"
#include "garden/PlantRecords.h"
#include "garden/Sunflower.h"
#include "garden/TreeSelf.h"
#include "platform/device/Log.h"
#include "platform/store/DeviceClock.h"

namespace knoll {

void TestTree::Activated() {
  // Negative hours give an older plant: -48 makes it two days old.
  const platform::DateTime birth = Platform().clock->LocalNow().AddHours(hours);
  Object* seedling = Instantiate(world(), testTree ? childtree : childflower);
  if (testTree) {
    auto record = std::make_shared<TreeInfo>();
    record->Species = t;
    record->Birthday = birth;
    record->Position = position;
    record->LeftDay = kLifeDays;
    if (TreeSelf* tree = seedling ? seedling->Get<TreeSelf>() : nullptr) return tree->BeTree(record);
  } else {
    auto record = std::make_shared<SunflowerInfo>();
    record->Birthday = birth;
    record->Pos = position;
    record->LeftDay = kLifeDays;
    if (Sunflower* flower = seedling ? seedling->Get<Sunflower>() : nullptr) return flower->BeTree(record);
  }
  // Reached when the template gave no object or the object lacks the expected component; a plant
  // that was set up has already returned.
  platform::Log("测试植物的模板不对：" + (testTree ? childtree : childflower));
}

}  // namespace knoll
