#pragma once

#include <memory>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/reflect/Instantiate.h"
#include "engine/reflect/ResourceRef.h"
#include "engine/reflect/Template.h"
#include "game/flow/GameConfigs.h"
#include "game/flow/GameWindows.h"
#include "game/flow/ILoader.h"
#include "game/flow/NullReferenceError.h"
#include "game/flow/Singleton.h"
#include "metagen/conf/Configs.h"

namespace game {

class Session;
class Save;

// The game's root component, on the game scene's root object; every other part of the game reaches
// the windows, the session and the progress record through G::Instance(). The windows are the
// object made from `_windowsTemplate`: its window controller, and the GameWindows component through
// which the game asks for windows (the ui layer reaches the controller from it).
//
// Start-up: when created, G loads the configuration bundle (BUNDLE_PATH) into Configs, the game
// settings (level catalogue, sound and vibration), makes the windows from their template and adds
// the Session to its own object. On its first frame it builds the progress record and starts its
// routine: windows Init, social SDK, loader bar to 0.7, analytics (waiting at most
// ANALYTICS_TIMEOUT_SECONDS of game time for its remote configuration), bar to 1.0, attribution
// connect, loader closed, Session::Init. A resource it cannot start without (bundle, catalogue, a
// level template, the window controller's template) stops start-up: Startup::Fail with one line,
// before the stored progress is touched.
class G final : public Singleton<G> {
public:
    static constexpr std::string_view BUNDLE_PATH = "ext_config/configs/packed_bundle";
    static constexpr double ANALYTICS_TIMEOUT_SECONDS = 5.0;

    template <class V>
    static void Fields(V& v) {
        v("_windowsTemplate", &G::_windowsTemplate);
        v("gameConfigs", &G::gameConfigs);
    }

    // Reference set on the scene object; nothing reads it.
    engine::ResourceRef<game::GameConfigs> gameConfigs;
    const engine::ResourceRef<game::GameConfigs>& GameConfigs() const { return gameConfigs; }

    // The configuration bundle store, filled when G is created.
    metagen::Configs configs;

    // The windows, session and progress record; each raises support::InvalidOperationError when
    // asked for before start-up made it (or after start-up stopped).
    GameWindows& Windows() const;
    game::Session& Session() const;
    game::Save& Save() const;
    bool HasSave() const { return _save != nullptr; }

    // Bound to the result windows' play buttons: both reload the session from the progress record as
    // it now stands.
    void Restart();
    void PlayNext();

    // The host tells G when the application goes to the background (true) or comes back (false);
    // each return connects the attribution SDK again.
    void OnApplicationPause(bool isPaused);

    // The social SDK's callbacks.
    void OnSocialInit();
    void OnHideGame(bool isGameShown);

    // Instantiates the template at the origin with no rotation, marks the new object to survive scene
    // loads and answers its T. An empty template raises NullReferenceError naming the field to fill
    // in; a template without a T raises NullReferenceError too.
    template <class T>
    static T& CreateGameComponent(const engine::ResourceRef<engine::Template>& source,
                                  std::string_view field) {
        if (!source)
            throw NullReferenceError("The template \"" + std::string(field) + "\" (\"" + source.Path() +
                                     "\") is empty: fill in the template field on G's object");
        engine::SceneObject& object =
            engine::Instantiate(source.Shared(), glm::vec3(0, 0, 0), glm::quat(1, 0, 0, 0));
        object.MarkSurviveSceneLoads();
        T* component = object.GetComponent<T>();
        if (!component)
            throw NullReferenceError("The template \"" + source.Path() + "\" of \"" + std::string(field) +
                                     "\" has no " + "component of the type G needs");
        return *component;
    }

    G();
    ~G() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void LoadConfigs();
    engine::Routine Load();
    engine::Routine LoadAnalytics();
    void InitSocial();
    void ConnectAttribution();

    engine::ResourceRef<engine::Template> _windowsTemplate;
    engine::Ref<GameWindows> _windows;
    engine::Ref<game::Session> _session;
    std::unique_ptr<game::Save> _save;
    std::unique_ptr<ILoader> _nullLoader;
    bool _failed = false;
};

}  // namespace game
