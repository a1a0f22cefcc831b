// The groups of pictures that the painter bakes, one build step each.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake.h"
#include "species.h"

namespace painter {

void BakeGarden(Bake& bake);
void BakeLand(Bake& bake);
void BakeSky(Bake& bake);
void BakePanels(Bake& bake, const std::vector<Species>& species);
void BakeIcons(Bake& bake, const std::filesystem::path& drawings);

/// Lays finished pictures out on paper, in rows of the given number, for looking at them together.
void ContactSheet(const std::filesystem::path& out, int columns, const std::vector<std::string>& pictures);

/// Places baked sprites (PATH@X,Y, pivot at that world point) on a picture of the whole hill, to see them
/// together where the game puts them.
void ScenePreview(const std::filesystem::path& out, const std::filesystem::path& table,
                  const std::vector<std::string>& items);

}  // namespace painter
