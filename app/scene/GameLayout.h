#pragma once
// Where the gameplay screen puts things on the 1080 by 1920 reference canvas (origin bottom-left, y up), and
// the colours of the board. One place, so the builders, the tests and the bot agree on the layout.
#include "engine/core/Math.h"

namespace ornath::app {

struct GameLayout {
    static constexpr engine::Vector2 kCanvas{1080, 1920};

    // The bottom band is kept for the banner advertisement (1080 by 170 at the bottom centre) that shows
    // after the first out-of-moves offer; nothing the player must reach lies under it.
    static constexpr float kBannerBand = 170;
    // The booster buttons' centre line, just above the band (their price tags hang 78 below it).
    static constexpr float kBoosterY = 270;
    // The tray of three slots (360 by 330 each) above the boosters; its backdrop is a little lower than a
    // slot.
    static constexpr engine::Vector2 kTrayCentre{540, 520};
    static constexpr float kTrayBackdropHeight = 300;
    // The board area between the tray (top at 670) and the HUD's score or goal banner (bottom at 1545). The
    // board scales itself by width (1.1 at 9, so 1001 units for its 910-unit frame); the area scales that
    // down to fit, to 860 units at width 9, and the board's frames follow its scale on screen.
    static constexpr engine::Vector2 kBoardCentre{540, 1110};
    static constexpr float kBoardAreaScale = 0.86f;
    // The fail and level reward menus' panels are lifted so their buttons clear the medium-rectangle
    // advertisement (900 by 750 at the bottom centre) that shows with them.
    static constexpr float kPanelLift = 300;

    // A cell's picture is a little smaller than the 94-unit cell, leaving a groove between cells.
    static constexpr float kCellPicture = 88;

    static constexpr engine::Color kClear{0.10f, 0.12f, 0.24f, 1};
    static constexpr engine::Color kBackgroundTop{0.24f, 0.30f, 0.55f, 1};
    static constexpr engine::Color kBoardFrame{0.11f, 0.15f, 0.32f, 1};
    static constexpr engine::Color kCell{0.20f, 0.26f, 0.48f, 1};
    // The endless board shades every other 3 by 3 box.
    static constexpr engine::Color kSudokuBox{0.27f, 0.34f, 0.60f, 1};
    static constexpr engine::Color kSudokuCell{0.16f, 0.21f, 0.42f, 1};
    static constexpr engine::Color kTrayPanel{0.14f, 0.18f, 0.36f, 0.55f};
};

}  // namespace ornath::app
