#pragma once

namespace knoll {

class Object;
class World;

/// The diary, a book that the house menu opens: today's page written in its field, the earlier pages read
/// back one at a time, one of them shared with visitors.
void BuildDiaryBook(World& world, Object& houseMenu);

/// The daily missions' panel with its two birds, which opens when the view is pushed past the top of the
/// hill.
void BuildDailyMissions(World& world);

}  // namespace knoll
