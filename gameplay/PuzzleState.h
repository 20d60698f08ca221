#pragma once

// Normal: the piece fits somewhere in its current form; NoPlace: it fits nowhere and cannot be lifted.
enum class PuzzleState { Normal = 0, NoPlace = 1 };
