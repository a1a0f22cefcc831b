#pragma once

namespace knoll {

class World;

/// The scene of the letter check, under this name. Only the playtest registers it; no player can reach it.
inline constexpr const char* kLetterTestScene = "LetterTest";

/// The letter paper with the letter check, a button per language, and a log on the screen.
void BuildLetterTestScene(World& world);

}  // namespace knoll
