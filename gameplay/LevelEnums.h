/*
 * Gives the level data its integer codes and pairs each code with its JSON text. LevelJson takes a
 * value together with the matching table, so an enumeration and its table must change together; a
 * value without a name is written as its number. Numbers are also the stored form of fields
 * written through LevelJson::Number, so renumbering would change the meaning of existing data.
 */
#pragma once
// The enumerations of the level records, with the name tables that the JSON forms use for the fields
// written by name.
#include <array>
#include <string_view>
#include <utility>

namespace Ornath::Data {

// Null (0) and None (9) are two separate values, so a test for one doesn't cover the other.
enum class BlockType {
    Null = 0,
    Normal = 1,
    Star = 2,
    Magnet = 3,
    ColorChange = 4,
    TimerBomb = 5,
    Dice = 6,
    FixedBlock = 7,
    RandomColor = 8,
    None = 9,
    Toy = 10,
    FruitBasket = 11,
    LockBlock = 12,
    Key = 13,
    MagicHatStars = 14,
    Sculpture = 15,
    SpecialBomb = 16,
    PaintCan = 17,
    PigmentBlock = 18,
    PaperBox = 19,
    IceBomb = 20,
    CrayonBox = 21,
    VinylRecords = 22,
    JigsawPuzzle = 23,
    Pearl = 24,
};

// Covers come back as goals under other numbers: Ice is 1 here and 4 in GoalType, Vine 3 and 12.
// Convert by case, not by cast.
enum class CoverType { None = 0, Ice = 1, Bubble = 2, Vine = 3, Butterfly = 4 };

// Mixes block kinds (Star, Magnet) with covers (Ice, Bubble), and has Curtain and MusicNote, which
// neither of those enumerations holds.
enum class GoalType {
    Null = 0,
    Star = 1,
    Magnet = 2,
    ColorChange = 3,
    Ice = 4,
    TimerBomb = 5,
    Dice = 6,
    RandomColor = 7,
    Bubble = 8,
    Toy = 9,
    FruitBasket = 10,
    LockBlock = 11,
    Vine = 12,
    Sculpture = 13,
    PaintCan = 14,
    PaperBox = 15,
    Curtain = 16,
    Butterfly = 17,
    MusicNote = 18,
    JigsawPuzzle = 19,
    Pearl = 20,
};

// Zero means no color, so a value-initialized BlockColor is None; the real colors are 1 to 6.
enum class BlockColor { None = 0, Red = 1, Blue = 2, Green = 3, Orange = 4, Yellow = 5, Purple = 6 };

// Here zero is a real choice, Normal, whereas in the other enumerations it is Null or None. A
// zeroed value therefore can't stand for "unset".
enum class RandomType { Normal = 0, Star = 1, TimerBomb = 2, SpecialBlock = 3, Magnet = 4, FixedBlock = 5 };

// N is given by hand. Too small doesn't compile; too large compiles and fills the spare rows with
// enumerator 0 and an empty name.
template <class E, size_t N>
using NameTable = std::array<std::pair<E, std::string_view>, N>;

// 25 rows for the values 0 to 24. A new block type needs a row here and a higher count.
inline constexpr NameTable<BlockType, 25> kBlockTypeNames{{
    {BlockType::Null, "Null"},
    {BlockType::Normal, "Normal"},
    {BlockType::Star, "Star"},
    {BlockType::Magnet, "Magnet"},
    {BlockType::ColorChange, "ColorChange"},
    {BlockType::TimerBomb, "TimerBomb"},
    {BlockType::Dice, "Dice"},
    {BlockType::FixedBlock, "FixedBlock"},
    {BlockType::RandomColor, "RandomColor"},
    {BlockType::None, "None"},
    {BlockType::Toy, "Toy"},
    {BlockType::FruitBasket, "FruitBasket"},
    {BlockType::LockBlock, "LockBlock"},
    {BlockType::Key, "Key"},
    {BlockType::MagicHatStars, "MagicHatStars"},
    {BlockType::Sculpture, "Sculpture"},
    {BlockType::SpecialBomb, "SpecialBomb"},
    {BlockType::PaintCan, "PaintCan"},
    {BlockType::PigmentBlock, "PigmentBlock"},
    {BlockType::PaperBox, "PaperBox"},
    {BlockType::IceBomb, "IceBomb"},
    {BlockType::CrayonBox, "CrayonBox"},
    {BlockType::VinylRecords, "VinylRecords"},
    {BlockType::JigsawPuzzle, "JigsawPuzzle"},
    {BlockType::Pearl, "Pearl"},
}};

inline constexpr NameTable<CoverType, 5> kCoverTypeNames{{
    {CoverType::None, "None"},
    {CoverType::Ice, "Ice"},
    {CoverType::Bubble, "Bubble"},
    {CoverType::Vine, "Vine"},
    {CoverType::Butterfly, "Butterfly"},
}};

// Shares words with kBlockTypeNames: "Star" is 1 here and 2 there, so the table passed in decides
// what a name means.
inline constexpr NameTable<GoalType, 21> kGoalTypeNames{{
    {GoalType::Null, "Null"},
    {GoalType::Star, "Star"},
    {GoalType::Magnet, "Magnet"},
    {GoalType::ColorChange, "ColorChange"},
    {GoalType::Ice, "Ice"},
    {GoalType::TimerBomb, "TimerBomb"},
    {GoalType::Dice, "Dice"},
    {GoalType::RandomColor, "RandomColor"},
    {GoalType::Bubble, "Bubble"},
    {GoalType::Toy, "Toy"},
    {GoalType::FruitBasket, "FruitBasket"},
    {GoalType::LockBlock, "LockBlock"},
    {GoalType::Vine, "Vine"},
    {GoalType::Sculpture, "Sculpture"},
    {GoalType::PaintCan, "PaintCan"},
    {GoalType::PaperBox, "PaperBox"},
    {GoalType::Curtain, "Curtain"},
    {GoalType::Butterfly, "Butterfly"},
    {GoalType::MusicNote, "MusicNote"},
    {GoalType::JigsawPuzzle, "JigsawPuzzle"},
    {GoalType::Pearl, "Pearl"},
}};

// Level uses this table and kRandomTypeNames for reading only; it writes both lists as numbers.
inline constexpr NameTable<BlockColor, 7> kBlockColorNames{{
    {BlockColor::None, "None"},
    {BlockColor::Red, "Red"},
    {BlockColor::Blue, "Blue"},
    {BlockColor::Green, "Green"},
    {BlockColor::Orange, "Orange"},
    {BlockColor::Yellow, "Yellow"},
    {BlockColor::Purple, "Purple"},
}};

inline constexpr NameTable<RandomType, 6> kRandomTypeNames{{
    {RandomType::Normal, "Normal"},
    {RandomType::Star, "Star"},
    {RandomType::TimerBomb, "TimerBomb"},
    {RandomType::SpecialBlock, "SpecialBlock"},
    {RandomType::Magnet, "Magnet"},
    {RandomType::FixedBlock, "FixedBlock"},
}};

}  // namespace Ornath::Data
