/*
 * Claims the single instance before anything else, so only the label that wins is kept across
 * scenes and given its two lines of version text.
 */
#include "core/menu/GameVersionInfo.h"

#include "core/SingleInstance.h"
#include "engine/Application.h"
#include "engine/ui/Text.h"

namespace game {

GameVersionInfo::GameVersionInfo(Text& label) : versionText(label) {}

Ref<GameVersionInfo> GameVersionInfo::Instance() {
    return SingleInstance::Of<GameVersionInfo>();
}

void GameVersionInfo::Awake() {
    if (!SingleInstance::Claim(*this)) return;
    GetObject().KeepAcrossScenes();
    versionText->SetText("Vers: " + Application::Version() + "\nUVers:" + Application::EngineVersion());
}

} // namespace game
