#pragma once

namespace knoll {

class Object;
class World;

/// The paper a letter is typed on and the greeting of a new animal, both hidden; the letter store and the
/// writer are wired to them and to the letter button. Returns the paper's panel.
void BuildLetterFlow(World& world, Object& canvas, Object& controls, Object& letters);
/// The letter book with its month tabs, hidden until the house menu opens it. Returns the book.
Object& BuildLetterBook(World& world, Object& canvas);
/// The animal notes and the page of one animal, hidden. Returns the notes.
Object& BuildAnimalNotes(World& world, Object& canvas, Object& letters);
/// The plant book, hidden. Returns it.
Object& BuildPlantBook(World& world, Object& canvas);

}  // namespace knoll
