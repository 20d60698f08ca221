// ornath-blocks: the game's executable. Options are in AppOptions; the scene comes from ChosenSceneAssembly.
#include <cstdio>
#include <optional>
#include <string>
#include <variant>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "app/SceneAssembly.h"

int main(int argc, char** argv) {
    using namespace ornath::app;
    auto parsed = AppOptions::Parse(argc, argv);
    // Parse gives back either the options or an error text, so the std::get below is reached only
    // when it holds options.
    if (const std::string* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "ornath-blocks: %s\n", error->c_str());
        return GameApp::kBadUsage;
    }
    AppOptions& options = std::get<AppOptions>(parsed);
    // Answered before the paths are checked, so a bad path does not keep the help from showing.
    if (options.help) {
        std::fputs(AppOptions::Usage().c_str(), stdout);
        return GameApp::kOk;
    }
    if (const std::optional<std::string> error = options.CheckPaths()) {
        std::fprintf(stderr, "ornath-blocks: %s\n", error->c_str());
        return GameApp::kBadUsage;
    }
    // Chosen while options is still whole, as the next line moves it into GameApp.
    SceneAssembly assembly = ChosenSceneAssembly(options);
    return GameApp(std::move(options), std::move(assembly)).Run();
}
