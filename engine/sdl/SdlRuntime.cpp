/*
 * Starts SDL in stages, marking the later stages in flags as they succeed; the destructor reads
 * those flags to shut down what was started.
 */
#include "engine/sdl/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/util/Log.h"

namespace engine {

std::unique_ptr<SdlRuntime> SdlRuntime::Start(bool video, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return std::unique_ptr<SdlRuntime>();
    };
    // Held from the first step, so that each failure return destroys it and undoes the stages
    // already started; the error text is copied before that happens.
    std::unique_ptr<SdlRuntime> rt(new SdlRuntime());
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return fail(std::string("SDL: ") + SDL_GetError());
    if (video) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no video: ") + SDL_GetError());
        rt->_video = true;
    }
    // A missing sound device is not an error here: SdlAudio::Open reports it when the game asks for sound.
    rt->_audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (TTF_Init() != 0) return fail(std::string("SDL_ttf: ") + TTF_GetError());
    rt->_ttf = true;
    rt->_image = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!rt->_image) Log::Warning("SDL_image has no PNG support: screenshots are unavailable");
    return rt;
}

SdlRuntime::~SdlRuntime() {
    // Reverse order of the start: the add-on libraries go before SDL itself.
    if (_image) IMG_Quit();
    if (_ttf) TTF_Quit();
    SDL_Quit();
}

}  // namespace engine
