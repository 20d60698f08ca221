#pragma once
// An outline and a drop shadow for a label, drawn from copies of it: the copies sit round the label's place
// (eight of them, `_thickness` away) and one below it, in `_color`, and every frame they take the label's
// text, font, size, alignment, place, shown state and alpha. Made a sibling drawn before the label (or the
// label's own later sibling), so the label lies on top of its outline. The copies of one label are alike, so
// the renderer draws them all from one texture.
//
// It keeps the score effect's lettering readable over any board: the praise words and the "+N" label.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

class UIScoreEffectOutline : public engine::Behaviour {
public:
    static constexpr int Copies = 9;

    // Editor values.
    engine::Handle<engine::Text> _source;
    engine::Color _color{0, 0, 0, 1};
    float _thickness = 5;

    // Makes the copies as children of this object (once) and follows the label at once.
    void Build();
    const std::vector<engine::Handle<engine::Text>>& CopyTexts() const { return _copies; }

    void Awake() override;
    void LateUpdate() override;

private:
    void Follow();

    std::vector<engine::Handle<engine::Text>> _copies;
    std::vector<engine::Vector2> _offsets;
};
