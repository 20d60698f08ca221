/*
 * Turns the text of a pointer script into a list of timed steps, or into an error for the first
 * bad line. Load reads a whole file and hands its text to Parse, which walks it line by line,
 * splits each line into words and checks time, action and position in that order. No step may be
 * earlier than the one before it, so the returned list can be played from front to back.
 */
#include "app/PointerScript.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace ornath::app {

using engine::Result;

namespace {

// Locale-free and without a stream per number: a long recorded script is read before the first frame.
bool ParseNumber(std::string_view word, double& out) {
    // from_chars takes a minus sign but no plus, so "+1.5" has to lose its sign first.
    if (word.starts_with('+')) word.remove_prefix(1);
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    // The whole word must be used up, so "1.5s" fails. from_chars also reads "inf" and "nan",
    // which the last test turns away.
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

// The words are views into the line, so they last only as long as the text given to Parse. A blank
// line gives an empty list.
std::vector<std::string_view> WordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
        const size_t start = at;
        while (at < line.size() && !std::isspace(static_cast<unsigned char>(line[at]))) ++at;
        if (at > start) words.push_back(line.substr(start, at - start));
    }
    return words;
}

// Positions are kept as floats: a number beyond a float's range would turn into an endless coordinate.
bool ParseCoordinate(std::string_view word, double& out) {
    return ParseNumber(word, out) && std::fabs(out) <= std::numeric_limits<float>::max();
}

}  // namespace

Result<std::vector<PointerScriptStep>> PointerScript::Parse(std::string_view text) {
    std::vector<PointerScriptStep> steps;
    int number = 0;
    double lastTime = 0;
    for (size_t begin = 0; begin < text.size();) {
        const size_t newline = text.find('\n', begin);
        const size_t stop = newline == std::string_view::npos ? text.size() : newline;
        const std::string_view line = text.substr(begin, stop - begin);
        begin = stop + 1;
        // Counted before blank lines and # comments are skipped, so the number in an error matches
        // the line in the file.
        ++number;
        auto fail = [&](const std::string& why) {
            return Result<std::vector<PointerScriptStep>>::Error("line " + std::to_string(number) + ": " +
                                                                 why);
        };
        const std::vector<std::string_view> w = WordsOf(line);
        if (w.empty() || w[0].starts_with("#")) continue;

        PointerScriptStep step;
        if (!ParseNumber(w[0], step.time) || step.time < 0)
            return fail(std::string("'").append(w[0]).append("' is not a time in seconds"));
        // Equal times pass, so a press and a release may share one instant and keep their order in
        // the file.
        if (step.time < lastTime) return fail("times must not go backwards");
        if (w.size() < 2) return fail("missing action (press, move or release)");
        if (w[1] == "press") {
            step.action = PointerScriptStep::Action::Press;
        } else if (w[1] == "move") {
            step.action = PointerScriptStep::Action::Move;
        } else if (w[1] == "release") {
            step.action = PointerScriptStep::Action::Release;
        } else {
            return fail(std::string("unknown action '").append(w[1]).append("' (press, move or release)"));
        }
        // Only a release may leave out its position: "2 release" is kept with hasPosition false,
        // while "2 press" ends in the error below.
        if (w.size() == 2 && step.action == PointerScriptStep::Action::Release) {
            step.hasPosition = false;
        } else if (w.size() == 4) {
            double x = 0, y = 0;
            if (!ParseCoordinate(w[2], x) || !ParseCoordinate(w[3], y)) return fail("X and Y must be numbers");
            step.position = {static_cast<float>(x), static_cast<float>(y)};
        } else {
            return fail(std::string(w[1]).append(" needs X Y"));
        }
        lastTime = step.time;
        steps.push_back(step);
    }
    return Result<std::vector<PointerScriptStep>>::Ok(std::move(steps));
}

Result<std::vector<PointerScriptStep>> PointerScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Result<std::vector<PointerScriptStep>>::Error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = Parse(text.str());
    // Parse's message already begins with "line N: ", so only the path goes in front.
    if (!parsed) return Result<std::vector<PointerScriptStep>>::Error(file.string() + " " + parsed.error());
    return parsed;
}

}  // namespace ornath::app
