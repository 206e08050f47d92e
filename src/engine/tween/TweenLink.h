#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Ref.h"

namespace engine {

// What a tween lives by: a scene object or component (anything Tracked). Once it is freed (Refs to
// it read empty), the tween kills itself before touching it again. An empty Ref links to nothing
// alive: such a tween ends at its first update. A default TweenLink keeps no one alive.
class TweenLink {
public:
    TweenLink() = default;
    TweenLink(const Tracked& target) : _id(target.Handle()), _set(true) {}
    template <class T>
    TweenLink(const Ref<T>& target) : _set(true) {
        if (const T* alive = target.Get()) _id = static_cast<const Tracked*>(alive)->Handle();
    }

    bool IsSet() const { return _set; }
    bool Alive() const { return !_set || HandleTable::IsAlive(_id); }

private:
    HandleId _id;
    bool _set = false;
};

}  // namespace engine
