#pragma once

namespace knoll {

/// The constellations of the star game. A value below 101 is its number of stars; above, the number is the
/// value modulo 100, and the hundreds only keep the values apart.
enum class Stars {
  none = 0,
  大熊座 = 18,
  小熊座 = 7,
  天龙座 = 15,
  仙王座 = 5,
  仙后座 = 105,
  鹿豹座 = 4,
  天猫座 = 8,
  小狮座 = 104,
  猎犬座 = 2,
  后发座 = 3,
  牧夫座 = 9,
  北冕座 = 107,
  武仙座 = 19,
  天琴座 = 205,
  天鹅座 = 10,
  蝎虎座 = 6,
  仙女座 = 106,
  英仙座 = 11,
  御夫座 = 206,
  狐狸座 = 102,
  双子座 = 118,
  巨蟹座 = 207,
  狮子座 = 109,
  白羊座 = 204,
  三角座 = 103,
  金牛座 = 110,
};

/// Every constellation of the game, in the order of the notebook.
inline constexpr Stars kAllConstellations[] = {
    Stars::小熊座, Stars::大熊座, Stars::天龙座, Stars::仙王座, Stars::仙后座, Stars::鹿豹座, Stars::天猫座,
    Stars::小狮座, Stars::猎犬座, Stars::后发座, Stars::牧夫座, Stars::北冕座, Stars::武仙座, Stars::天琴座,
    Stars::天鹅座, Stars::蝎虎座, Stars::仙女座, Stars::英仙座, Stars::御夫座, Stars::狐狸座, Stars::双子座,
    Stars::巨蟹座, Stars::狮子座, Stars::白羊座, Stars::三角座, Stars::金牛座};

/// The number of stars to tap in a constellation.
constexpr int StarCount(Stars stars) {
  const int value = static_cast<int>(stars);
  return value < 101 ? value : value % 100;
}

/// Whether a saved number names one of the game's constellations.
constexpr bool IsConstellation(int value) {
  for (Stars stars : kAllConstellations)
    if (static_cast<int>(stars) == value) return true;
  return false;
}

}  // namespace knoll
