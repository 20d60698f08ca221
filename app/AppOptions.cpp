/*
 * Turns the program's argument words into an options object or one error line, and holds the help
 * text. Parse goes through the words from left to right, taking a value either from the same word
 * after "=" or from the next word, and returns at the first word it cannot accept. Rules that
 * involve two options are tested after the last word. Parse looks at no file, so CheckPaths is a
 * second step on the finished object that asks the file system about two of the paths.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "engine/time/DateTime.h"

namespace ornath::app {

namespace {

// Succeeds only when from_chars reads the whole text: "12" gives 12, while "12x", " 12", "+12" and
// the empty text give nothing, because from_chars skips no spaces and takes no plus sign. For an
// unsigned T a minus sign is refused as well.
template <class T>
std::optional<T> WholeNumber(std::string_view text, bool* tooLarge = nullptr) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On overflow from_chars still moves `end` past all the digits, so this tells "99999999999"
    // (read to the end, too large for a 32-bit int) from "99999999999x" (not a number at all).
    const bool allRead = end == text.data() + text.size();
    // Only a positive number past the end of the type is "too large"; "-99999999999" is just not one.
    if (tooLarge) *tooLarge = ec == std::errc::result_out_of_range && allRead && !text.starts_with('-');
    if (ec != std::errc() || !allRead) return std::nullopt;
    return value;
}

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

}  // namespace

// The names, defaults and ranges are written out by hand, so a change to an option in Parse has to
// be repeated here.
std::string AppOptions::Usage() {
    return "usage: ornath-blocks [options]\n"
           "  --data-dir DIR     keep the save and settings in DIR (default: the per-user data folder);\n"
           "                     one game at a time per folder\n"
           "  --seed N           seed of the game's random source (0 to 4294967295)\n"
           "  --headless         no window: draw offscreen (for screenshots and automated runs)\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  save the last frame as a PNG\n"
           "  --script FILE      drive the pointer from FILE instead of the mouse (see below)\n"
           "  --level N          start straight into level N (default: the main menu)\n"
           "  --endless          start straight into the endless game\n"
           "  --demo             show the small demonstration scene instead of the game\n"
           "  --start-time TIME  headless only: the calendar starts at TIME, local \"yyyy-MM-dd HH:mm:ss\"\n"
           "                     (default: the real time)\n"
           "  --stats FILE       at the end, write the frame times, the start-up times and the peak\n"
           "                     resident memory to FILE (JSON)\n"
           "  --help             show this help\n"
           "\n"
           "A headless run stops after --frames, else one second after the script's last line, else when\n"
           "interrupted. The game steps 60 frames per second of game time: at real speed in a window (and "
           "in\n"
           "a headless run that only an interrupt ends), as fast as it can otherwise.\n"
           "\n"
           "A headless run's calendar (daily gifts, advertisement cool-downs) starts at the real time or at\n"
           "--start-time and then moves with the game's frames, 1/60 s each, however fast they are drawn: the\n"
           "same --seed, --script, --start-time and data folder give the same frames and the same save on any\n"
           "machine. A window keeps the real clock.\n"
           "\n"
           "Script lines: TIME ACTION [X Y]\n"
           "  TIME    seconds of game time since the start (non-decreasing)\n"
           "  ACTION  press | move | release   (release may leave out X Y: where the pointer is)\n"
           "  X Y     reference-canvas units: 0..1080 by 0..1920, origin bottom-left, y up\n"
           "  Blank lines and lines starting with # are ignored. Example, a click at the centre:\n"
           "    0.5 press 540 960\n"
           "    0.6 release\n";
}

// Starts at word 1, since word 0 is the program's name. A repeated option overwrites the earlier
// one, so "--seed 1 --seed 2" leaves 2. --help does not end the loop: a bad word after it is still
// an error.
std::variant<AppOptions, std::string> AppOptions::Parse(int argc, const char* const* argv) {
    AppOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // The split is at the first "=", so "--data-dir=a=b" gives the value "a=b". Words with a
        // single dash are not split: "-h=1" stays whole and ends as an unknown option.
        std::optional<std::string_view> inlineValue;
        if (arg.starts_with("--")) {
            if (const size_t eq = arg.find('='); eq != std::string_view::npos) {
                inlineValue = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
            }
        }
        // Advancing `i` uses up the next word, so the loop does not read it again as an option;
        // call this at most once per option. The next word is taken whatever it looks like, which
        // lets "--level -3" reach the level's own range message. "--seed=" yields an empty value,
        // not a missing one.
        auto value = [&]() -> std::optional<std::string_view> {
            if (inlineValue) return inlineValue;
            if (i + 1 < argc) return std::string_view(argv[++i]);
            return std::nullopt;
        };
        // True when the word had no "=". "--demo=" is refused like "--demo=1", because an empty
        // inline value still counts as a value.
        auto flag = [&]() { return !inlineValue; };
        // Taken after the cut at "=", so messages name the option without its value.
        const std::string name(arg);

        if (arg == "--help" || arg == "-h") {
            if (!flag()) return name + " takes no value";
            o.help = true;
        } else if (arg == "--headless") {
            if (!flag()) return name + " takes no value";
            o.headless = true;
        } else if (arg == "--endless") {
            if (!flag()) return name + " takes no value";
            o.endless = true;
        } else if (arg == "--demo") {
            if (!flag()) return name + " takes no value";
            o.demo = true;
        } else if (arg == "--level") {
            const auto v = value();
            if (!v) return name + " needs a number";
            bool tooLarge = false;
            const auto n = WholeNumber<int>(*v, &tooLarge);
            // Tested before `n`, which is empty both for an overflow and for text that is no
            // number. With a 32-bit int, 2147483648 stops here, while 0, -5 and "abc" get the
            // message below.
            if (tooLarge)
                return name + ": '" + std::string(*v) + "' is too large (at most " +
                       std::to_string(std::numeric_limits<int>::max()) + ")";
            if (!n || *n < 1) return name + ": '" + std::string(*v) + "' is not a level number (1 or more)";
            o.level = *n;
        } else if (arg == "--data-dir" || arg == "--screenshot" || arg == "--script" || arg == "--stats") {
            const auto v = value();
            // Refusing the empty value of "--stats=" means a path option that is set never holds
            // an empty path.
            if (!v || v->empty()) return name + " needs a path";
            if (arg == "--data-dir") o.dataDir = std::filesystem::path(*v);
            if (arg == "--screenshot") o.screenshot = std::filesystem::path(*v);
            if (arg == "--script") o.script = std::filesystem::path(*v);
            if (arg == "--stats") o.stats = std::filesystem::path(*v);
        } else if (arg == "--start-time") {
            const auto v = value();
            if (!v) return name + " needs a time";
            const auto at = engine::ParseDateTime(*v);
            if (!at) return name + ": '" + std::string(*v) + "' is not a time like 2024-06-11 09:30:00";
            o.startTime = *at;
        } else if (arg == "--seed") {
            const auto v = value();
            if (!v) return name + " needs a number";
            // No overflow flag is needed, as the single message already gives the whole range:
            // 4294967296, -1 and "abc" all get it. Zero is a valid seed, unlike a level or a frame
            // count.
            const auto n = WholeNumber<uint32_t>(*v);
            if (!n) return name + ": '" + std::string(*v) + "' is not a number from 0 to 4294967295";
            o.seed = *n;
        } else if (arg == "--frames") {
            const auto v = value();
            if (!v) return name + " needs a number";
            bool tooLarge = false;
            // The width of long differs between platforms, so the limit in the message is computed
            // and not written out.
            const auto n = WholeNumber<long>(*v, &tooLarge);
            if (tooLarge)
                return name + ": '" + std::string(*v) + "' is too large (at most " +
                       std::to_string(std::numeric_limits<long>::max()) + ")";
            if (!n || *n < 1)
                return name + ": '" + std::string(*v) + "' is not a whole number of frames (1 or more)";
            o.frames = *n;
        } else if (arg.starts_with("-")) {
            return "unknown option '" + name + "' (try --help)";
        } else {
            return "unexpected argument '" + name + "' (try --help)";
        }
    }
    // Pairs are checked once every word is read, so their order does not matter: "--start-time"
    // may come before "--headless".
    if (o.endless && o.level) return "--endless and --level cannot be used together";
    if (o.startTime && !o.headless) return "--start-time needs --headless (a window keeps the real clock)";
    return o;
}

// Reports one problem at a time, the data folder first. The screenshot and stats targets are not
// looked at here; failing to write them shows up only at the end of the run.
std::optional<std::string> AppOptions::CheckPaths() const {
    namespace fs = std::filesystem;
    // Passing an error code selects the overload of status that does not throw. The code itself is
    // not read, because the returned status decides.
    std::error_code error;
    if (dataDir) {
        // A missing folder is made at start; anything else in its place (a file, a device) is no folder.
        const fs::file_status status = fs::status(*dataDir, error);
        if (fs::exists(status) && !fs::is_directory(status))
            return "--data-dir: " + Quoted(*dataDir) + " is not a folder";
    }
    if (script) {
        const fs::file_status status = fs::status(*script, error);
        if (!fs::exists(status)) return "--script: " + Quoted(*script) + " does not exist";
        // status follows symbolic links, so a link to a folder is reported as a folder. This test
        // comes before the general one below to give the clearer message.
        if (fs::is_directory(status))
            return "--script: " + Quoted(*script) + " is a folder, not a script file";
        if (!fs::is_regular_file(status)) return "--script: " + Quoted(*script) + " is not a file";
    }
    return std::nullopt;
}

}  // namespace ornath::app
