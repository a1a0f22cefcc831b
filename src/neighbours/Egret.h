#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Event.h"

namespace knoll {

class SpriteRenderer;

/// The messenger egret. On the home hill it comes and goes on its own, and a double tap on it carries the
/// player to a neighbour's hill once a tree was planted or lengthened today. On a neighbour's hill it waits
/// on its perch, its parent, and a double tap carries the player home.
class Egret : public Component {
 public:
  // Scene data.
  bool backHome = false;
  float speed = 2;
  glm::vec3 left{0, 0, 0};

  glm::vec3 right{0, 0, 0};
  bool allow_doubleclick = false;
  bool allow_visite = false;
  bool firstVisit = false;
  bool faceLeft = true;
  bool come = true;
  bool coro_fly = false;
  double lastTime = -1;

  void Started() override;
  void Step() override;

  void On();
  void Off();
  void Leave();
  void Flip();
  void BackHome();

 private:
  Routine Interval();
  Routine ComeOrGo();
  Routine FlyToPostion(glm::vec3 destination, bool couldTap);
  void DoubleTapped();
  bool Perched() const;

  Subscription on_, off_;
};

/// The rock bird of a neighbour's hill. It lands on its rock, its parent, after a while, and a double tap on
/// it carries the player on to the next neighbour's hill.
class Yelu : public Component {
 public:
  bool clicked = false;
  float speed = 2.5f;
  glm::vec3 left{0, 0, 0};
  glm::vec3 right{0, 0, 0};
  bool faceLeft = true;
  bool couldTap = false;
  double lastTime = -1;
  bool coro_fly = false;

  void Started() override;
  void Step() override;

 private:
  Routine ComeToRock();
  Routine FlyToPostion(glm::vec3 destination, bool toRock);
};

}  // namespace knoll
