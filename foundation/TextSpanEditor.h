#pragma once
// Replaces spans of a text one after another, each given by its place in the original text. A replacement
// longer or shorter than its span moves the rest of the text; later spans are moved with it, so each still
// names the characters it named in the original. A span inside an earlier replacement keeps its offset
// from that replacement's start, cut to its end. Spans beyond the text are cut to it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TextSpanEditor {
public:
    explicit TextSpanEditor(std::string text) : _text(std::move(text)) {}

    void Replace(std::size_t index, std::size_t length, std::string_view replacement);
    const std::string& Text() const { return _text; }

private:
    struct Edit {
        std::size_t start;
        std::size_t end;  // of the replaced span, before the edit
        std::size_t replacementLength;
    };
    std::size_t Map(std::size_t position) const;

    std::string _text;
    std::vector<Edit> _edits;
};
