#pragma once

#include "collection/Card.h"
#include "collection/CardMasterState.h"
#include "collection/GetCardState.h"
#include "engine/Services.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/SaveStore.h"
#include "shell/EntreSceneState.h"
#include "tests/support/GameHarness.h"

namespace knoll::test {

/// A run of the game whose time is trusted and kept trusted as the clock moves.
class CardsFixture : public GameHarness {
 protected:
  CardsFixture() {
    // Local time is UTC in these tests; UTC+8 is then eight hours ahead.
    clock.Set(*platform::DateTime::Make(2026, 6, 15, 4));
    Trust();
    AllPictures();
  }

  /// Every card picture is in the assets, so that no card looks for another species.
  void AllPictures() {
    std::filesystem::create_directories(assetDir / "Cards");
    for (int species = kFirstSpecies; species <= kLastSpecies; ++species)
      for (int picture = 1; picture <= 9; ++picture)
        ASSERT_FALSE(files.ReplaceFile(
            assetDir / (CardPicturePath(static_cast<Tree>(species), picture) + ".png"), ""));
  }

  platform::Json Saved(std::string_view key) { return store->Get(key, platform::SaveStore::kMainDocument); }

  CardMasterState& Cards() { return CardStatics(); }
  GetCardState& Delivery() { return GetCardStatics(); }
};

}  // namespace knoll::test
