#pragma once

namespace knoll {

class Object;
class World;

/// The merchant on the hill: his figure, the gift he may leave, his speech box, his hello panel, the
/// lottery's offers and its box, and the gift panel.
void BuildMerchant(World& world);

/// The lottery box, risen under the canvas: its cards page and its lights page. Returns the box.
Object& BuildLotteryBox(World& world, Object& canvas);
/// The note the merchant leaves with his gift. Returns the note.
Object& BuildLeftGiftNote(World& world, Object& canvas);

}  // namespace knoll
