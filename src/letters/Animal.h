#pragma once

namespace knoll {

/// The animals and plants of the notes, saved as their numbers; each comes with one letter of the story.
enum class Animal : int {
  none = -1,
  黄鼠狼 = 0,
  小狼,
  鼠,
  白鼬,
  杜仲,
  燕,
  公狼,
  大灵猫,
  貉,
  五味子,
  绯胸鹦鹉,
  豺,
  八色鸫,
  母狼,
  川芎,
  中华秋沙鸭,
  水獭,
  白额雁,
  林麝,
  绿头鸭,
  赤芝,
  赤狐,
  黄耆,
  灰鹤 = 23,
};

inline constexpr int kAnimalCount = 24;

}  // namespace knoll
