#pragma once

namespace knoll {

class Object;
class World;

/// The account panel of the settings, with the board of the account requests, the anonymous account's
/// card and the support-command field, and the cloud save's objects beside it.
Object& BuildAccountPanel(World& world, Object& canvas);

}  // namespace knoll
