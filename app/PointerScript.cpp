#include "app/PointerScript.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace ornath::app {

using engine::Result;

namespace {

bool ParseNumber(const std::string& word, double& out) {
    std::istringstream in(word);
    in.imbue(std::locale::classic());
    in >> out;
    return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}

// Positions are kept as floats: a number beyond a float's range would turn into an endless coordinate.
bool ParseCoordinate(const std::string& word, double& out) {
    return ParseNumber(word, out) && std::fabs(out) <= std::numeric_limits<float>::max();
}

}  // namespace

Result<std::vector<PointerScriptStep>> PointerScript::Parse(std::string_view text) {
    std::vector<PointerScriptStep> steps;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    double lastTime = 0;
    while (std::getline(lines, line)) {
        ++number;
        auto fail = [&](const std::string& why) {
            return Result<std::vector<PointerScriptStep>>::Error("line " + std::to_string(number) + ": " +
                                                                 why);
        };
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty() || w[0].starts_with("#")) continue;

        PointerScriptStep step;
        if (!ParseNumber(w[0], step.time) || step.time < 0)
            return fail("'" + w[0] + "' is not a time in seconds");
        if (step.time < lastTime) return fail("times must not go backwards");
        if (w.size() < 2) return fail("missing action (press, move or release)");
        if (w[1] == "press") {
            step.action = PointerScriptStep::Action::Press;
        } else if (w[1] == "move") {
            step.action = PointerScriptStep::Action::Move;
        } else if (w[1] == "release") {
            step.action = PointerScriptStep::Action::Release;
        } else {
            return fail("unknown action '" + w[1] + "' (press, move or release)");
        }
        if (w.size() == 2 && step.action == PointerScriptStep::Action::Release) {
            step.hasPosition = false;
        } else if (w.size() == 4) {
            double x = 0, y = 0;
            if (!ParseCoordinate(w[2], x) || !ParseCoordinate(w[3], y)) return fail("X and Y must be numbers");
            step.position = {static_cast<float>(x), static_cast<float>(y)};
        } else {
            return fail(w[1] + " needs X Y");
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
    if (!parsed) return Result<std::vector<PointerScriptStep>>::Error(file.string() + " " + parsed.error());
    return parsed;
}

}  // namespace ornath::app
