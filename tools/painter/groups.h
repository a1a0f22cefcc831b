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
void BakeStarAndMoon(Bake& bake);
void BakeFlowers(Bake& bake);
/// The merchant in his outfits, his speech bubbles and his parcel.
void BakeMerchant(Bake& bake);
/// The merchant and the animals; the birds and the beasts among them from their tables.
void BakeCast(Bake& bake, const std::filesystem::path& birds, const std::filesystem::path& beasts);
/// The birds of the daily missions, one picture per row of the birds table.
void BakeMissionBirds(Bake& bake, const std::filesystem::path& table);
void BakeObjects(Bake& bake);
/// The house, its door at the origin; with red paper and lanterns for the new year.
void PaintHouse(const Canvas& canvas, bool festival);
void BakeSky(Bake& bake);
/// The star field and the notebook's constellations, from the table of real stars.
void BakeStars(Bake& bake, const std::filesystem::path& table);
void BakePanels(Bake& bake, const std::vector<Species>& species);
/// The back of a face-down card, pale so that a tint gives it its colour.
void BakeCardBack(Bake& bake);
/// The nine cards of one species.
void BakeCards(Bake& bake, const Species& s);
/// The frame of a card, and one of its nine subjects painted about the card's centre.
Frame CardFrame();
void PaintCardSubject(const Canvas& canvas, const Species& s, int subject, Rng& rng);
/// The colour of the wash behind a card's subject.
Colour CardTint(const Species& s, int subject);
/// One leaf of the species as its words describe it, stalk at `at`, as the cards draw it: fans and compound
/// hands keep their drawn forms, lobed hands are counted out, a pair of leaflets stands on a short stalk,
/// every other leaf is shaped from its words.
void SpeciesLeaf(const Canvas& canvas, const Species& s, Point at, double size, double angle, Colour c);
/// The answer pictures of the card questions: for each row of the question table, its `part` of the species
/// in `pic1` and of that in `pic2`.
void BakeQuestionPictures(Bake& bake, const std::vector<Species>& species,
                          const std::filesystem::path& table);
/// The plant book's two plates of one species.
void BakePlates(Bake& bake, const Species& s);
void BakeIcons(Bake& bake, const std::filesystem::path& drawings);

/// Lays finished pictures out on paper, in rows of the given number, for looking at them together. A cell
/// above 0 pixels shrinks each larger picture to fit a square of that side, so that a sheet of many stays
/// small; 0 keeps every picture at its full size.
void ContactSheet(const std::filesystem::path& out, int columns, int cell,
                  const std::vector<std::string>& pictures);

/// Places baked sprites (PATH@X,Y, pivot at that world point) on a picture of the whole hill, to see them
/// together where the game puts them.
void ScenePreview(const std::filesystem::path& out, const std::filesystem::path& table,
                  const std::vector<std::string>& items);

}  // namespace painter
