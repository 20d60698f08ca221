#pragma once
// SDL, SDL_ttf and SDL_image started for as long as this object lives. Video is optional (a headless run
// draws offscreen without it); events are always started so that an interrupt still arrives as a quit
// request. Audio is tried and may be missing: the game then runs silently.
#include <memory>
#include <string>

namespace engine {

class SdlRuntime {
public:
    // Null, with the reason in `error`, when SDL itself (or video, when asked for) cannot start.
    static std::unique_ptr<SdlRuntime> Start(bool video, std::string* error = nullptr);
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;
    ~SdlRuntime();

    bool HasVideo() const { return _video; }
    bool HasAudio() const { return _audio; }

private:
    SdlRuntime() = default;
    bool _video = false;
    bool _audio = false;
    bool _ttf = false;
    bool _image = false;
};

}  // namespace engine
