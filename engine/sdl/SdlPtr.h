#pragma once
// Owning smart pointers for the SDL objects the front end creates, so every one of them is released by RAII.
#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
    // A face closed after TTF_Quit would crash inside FreeType; by then SDL_ttf has let it go anyway.
    void operator()(TTF_Font* p) const {
        if (TTF_WasInit() > 0) TTF_CloseFont(p);
    }
    void operator()(Mix_Chunk* p) const { Mix_FreeChunk(p); }
    void operator()(char* p) const { SDL_free(p); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, SdlDeleter>;
using SdlStringPtr = std::unique_ptr<char, SdlDeleter>;

}  // namespace engine
