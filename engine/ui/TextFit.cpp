/*
 * Tries layouts from the most to the least preferred and returns the first whose measured extent
 * fits the box. Sizes are found by binary search, which keeps the number of calls to the measurer
 * low.
 */
#include "engine/ui/TextFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Measured widths come from whole pixels of hinted glyphs; a hair's excess is not a spill.
constexpr float kSlack = 0.5f;

bool Fits(const TextExtent& e, Vector2 box, bool allowBrokenWords) {
    return e.width <= box.x + kSlack && e.height <= box.y + kSlack && (allowBrokenWords || !e.wordsBroken);
}

// The largest size in [low, high] for which `fits` holds, assuming a smaller text never fits worse; 0 when
// none does.
template <class Pred>
int LargestFitting(int low, int high, Pred fits) {
    // Once this test passes, low is a size that fits at every step of the loop. 0 can mean "none"
    // because callers search from 1 upwards.
    if (low > high || !fits(low)) return 0;
    while (low < high) {
        // Rounded up so the loop always ends: for 10 and 11 it tries 11, while rounding down would
        // try 10 forever.
        const int mid = low + (high - low + 1) / 2;
        if (fits(mid)) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return low;
}

}  // namespace

int TextFit::MinSizeOf(const Text& text) {
    const int size = std::max(1, text.fontSize);
    // An unset floor is half the size rounded up: 15 gives 8.
    const int floor =
        text.resizeTextMinSize > 0 ? text.resizeTextMinSize : static_cast<int>(std::ceil(size * 0.5f));
    return std::clamp(floor, 1, size);
}

TextFitting TextFit::Fit(const Text& text, int maxSize, int minSize, Vector2 box, ITextMeasurer& measurer) {
    const TextFitting asIs{maxSize, text.wrap, false};
    // Written as !(x > 0) so that NaN is caught too.
    if (!text.resizeTextForBestFit || !(box.x > 0) || !(box.y > 0) || maxSize <= 0 || text.text.empty())
        return asIs;
    minSize = std::clamp(minSize, 1, maxSize);
    auto measure = [&](int size, bool wrap) { return measurer.Measure(text, size, box.x, wrap); };

    if (Fits(measure(maxSize, text.wrap), box, false)) return asIs;
    // Starts below maxSize, which was just measured; if minSize equals maxSize the range is empty
    // and the result is 0.
    if (const int size = LargestFitting(minSize, maxSize - 1,
                                        [&](int s) { return Fits(measure(s, false), box, false); })) {
        return {size, false, false};
    }
    if (text.wrap) {
        if (const int size = LargestFitting(minSize, maxSize - 1,
                                            [&](int s) { return Fits(measure(s, true), box, false); })) {
            return {size, true, false};
        }
        if (Fits(measure(minSize, true), box, true)) return {minSize, true, false};
    }
    return {minSize, text.wrap, true};
}

}  // namespace engine
