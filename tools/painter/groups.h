// The groups of pictures that the painter bakes, one build step each.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake.h"
#include "random.h"
#include "species.h"

namespace painter {

void BakeGarden(Bake& bake);
void BakeLand(Bake& bake);
void BakeSpecials(Bake& bake);
void BakeFlowers(Bake& bake);
void BakeCast(Bake& bake);
/// The birds of the daily missions, one picture per row of the birds table.
void BakeMissionBirds(Bake& bake, const std::filesystem::path& table);
void BakeObjects(Bake& bake);
/// The house, its door at the origin; with red paper and lanterns for the new year.
void PaintHouse(const Canvas& canvas, bool festival);
void BakeSky(Bake& bake);
void BakePanels(Bake& bake, const std::vector<Species>& species);
/// The nine cards of one species.
void BakeCards(Bake& bake, const Species& s);
/// The frame of a card, and one of its nine subjects painted about the card's centre.
Frame CardFrame();
void PaintCardSubject(const Canvas& canvas, const Species& s, int subject, Rng& rng);
/// The plant book's two plates of one species.
void BakePlates(Bake& bake, const Species& s);
void BakeIcons(Bake& bake, const std::filesystem::path& drawings);

/// Lays finished pictures out on paper, in rows of the given number, for looking at them together.
void ContactSheet(const std::filesystem::path& out, int columns, const std::vector<std::string>& pictures);

/// Places baked sprites (PATH@X,Y, pivot at that world point) on a picture of the whole hill, to see them
/// together where the game puts them.
void ScenePreview(const std::filesystem::path& out, const std::filesystem::path& table,
                  const std::vector<std::string>& items);

}  // namespace painter
