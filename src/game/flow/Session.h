#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/flow/Level.h"
#include "game/player/RaftBuilder.h"

namespace game {

// The play session, on G's object for the whole run: loads the level of the progress record's
// current position behind the loading window, shows the start window, plays when its play button
// is pressed, and ends with a win (the level's time is up: the record advances one level, gains the
// coins earned in it and is written) or a loss (the raft is destroyed: nothing is written). Reload
// throws level and raft away and loads again. Windows are asked for through G's GameWindows.
//
// States: Loading (Init or Reload until Load ends) → Ready (start window, "menuBg") → Playing (play
// and raft windows, "gameBg") → Won or Lost (the result window comes 1.0 s of game time later).
class Session final : public engine::Component {
public:
    enum class State { Idle, Loading, Ready, Playing, Won, Lost };

    static constexpr std::string_view CAMERA_PATH = "Camera";
    static constexpr std::string_view AUDIO_MANAGER_PATH = "AudioManager";
    static constexpr std::string_view LIGHT_MANAGER_PATH = "LightManager";
    static constexpr std::string_view RAFT_PATH = "Raft";
    static constexpr float RESULT_WINDOW_DELAY_SECONDS = 1.0f;

    // Raised after every coin gain with the new total earned in this level (not the gain).
    engine::Event<std::int32_t> OnEarnCoins;

    // The level and raft now loaded; null between Reload and the end of the next load's steps that
    // make them.
    game::Level* Level() const { return _level.Get(); }
    RaftBuilder* Raft() const { return _raft.Get(); }
    State GetState() const { return _state; }

    // Called once by G at the end of start-up: starts Load.
    void Init();
    // Discards level and raft, closes every visible window and loads again (a load under way stops).
    void Reload();
    // Subscribed to the start window's play button: starts the level.
    void Play();
    // Subscribed to the raft's OnRaftDestroyed.
    void Lose();
    // Subscribed to the level's OnFinish.
    void Win();
    // Called by the coin collector each time it pays coins.
    void EarnCoins(std::int32_t amount);
    std::int32_t GetEarnedCoins() const { return _earnedCoins; }

private:
    // Managers, loading window, the level of the record's current id (a missing template or one
    // without a Level stops start-up with one line), camera, raft, start window, "menuBg".
    engine::Routine Load();
    engine::Routine ShowLoseUi();
    engine::Routine ShowWinUi();
    void StopRaft();

    engine::Ref<game::Level> _level;
    engine::Ref<RaftBuilder> _raft;
    std::int32_t _earnedCoins = 0;
    State _state = State::Idle;
    engine::RoutineHandle _loading;
};

}  // namespace game
