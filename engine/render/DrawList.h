#pragma once
// The flattened UI frame: what to draw, in order, in reference-canvas world space. Built once per frame by the
// UI model and handed to the renderer; hit tests walk the same order backwards.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Image;
class Text;
class Graphic;

struct DrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    Matrix2D world;    // local rect space -> reference-canvas world space (y up)
    Rect rect;         // the graphic's rect in its own local space
    Color color;       // the graphic's colour with every canvas group's alpha multiplied in
    const Image* image = nullptr;  // valid for the duration of the render call only
    const Text* text = nullptr;
    int canvasOrder = 0;
};

struct DrawList {
    std::vector<DrawItem> items;
    Color clearColor{0, 0, 0, 1};
    std::string textLanguage = "en";  // the UI's language tag (see TextLanguage)
};

}  // namespace engine
