/*
 * Gathers the clip list from two assets, the sound table first and the framework's clip list
 * second; if one cannot be loaded, the other still contributes.
 */
#include "app/scene/GameSounds.h"

#include <set>
#include <string>

#include "engine/resources/Resources.h"
#include "foundation/AudioConfigSO.h"
#include "foundation/MusicUtil.h"
#include "foundation/SoundId.h"

namespace ornath::app {

std::vector<SoundClip> GameSounds::Clips() {
    std::vector<SoundClip> clips;
    std::set<std::string> named;
    auto add = [&](const std::string& name, engine::ClipKind kind) {
        // Empty names are dropped, and insert reports false for a repeat, so the first kind wins:
        // a music track that the second list names again stays music.
        if (!name.empty() && named.insert(name).second) clips.push_back({name, kind});
    };
    if (engine::Result<AudioConfigSO> table = AudioConfigSO::Load()) {
        for (const AudioItem& item : table.value().AudioItems()) {
            const bool music = item.SoundType == SoundId::MainMenuBg || item.SoundType == SoundId::LevelBg;
            add(item.AudioClip.name, music ? engine::ClipKind::Music : engine::ClipKind::Effect);
        }
    }
    if (const auto text = engine::Resources::LoadText(Orvo::UI::MusicUtil::ClipsResourcePath)) {
        for (const auto& [name, clip] : Orvo::UI::MusicUtil::ParseClips(*text)) {
            add(name, engine::ClipKind::Effect);
        }
    }
    return clips;
}

}  // namespace ornath::app
