/*
 * Finishes initialisation through a stage callback: Init stores the callbacks and registers
 * Finish, which unregisters itself and calls onInit; a nonzero _token marks the wait in between.
 */
#include "engine/sdk/OfflineSocialSdk.h"

#include "engine/core/World.h"
#include "support/log/PlatformLog.h"

namespace engine {

OfflineSocialSdk::~OfflineSocialSdk() {
    // The world may have gone first, so the stored pointer is used only while it is still the
    // current one.
    if (_token != 0 && World::TryCurrent() == _world) _world->RemoveStageCallback(_token);
}

void OfflineSocialSdk::Init(InitCallback onInit, HideCallback onHide, InitCallback /*onAuth*/) {
    support::PlatformLog::Info("Social SDK (offline): Init");
    _onInit = std::move(onInit);
    _onHide = std::move(onHide);
    if (_token != 0) return;
    _world = &World::Current();
    _token = _world->AddStageCallback(FrameStage::Input, [this](World&) { Finish(); });
}

void OfflineSocialSdk::Finish() {
    _world->RemoveStageCallback(_token);
    _token = 0;
    _initialized = true;
    support::PlatformLog::Info("Social SDK (offline): initialised");
    // Moved to a local first, so that onInit may call Init again and store new callbacks.
    if (InitCallback onInit = std::move(_onInit)) onInit();
}

void OfflineSocialSdk::ActivateApp() {
    ++_activations;
    support::PlatformLog::Info("Social SDK (offline): ActivateApp");
}

}  // namespace engine
