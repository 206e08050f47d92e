#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ComponentTypes.h"
#include "engine/reflect/ResourceRef.h"
#include "engine/reflect/SettingsAsset.h"
#include "engine/reflect/Template.h"
#include "engine/reflect/TestRecords.h"

// Components shaped like the game's, for templates and copies.
namespace reflect_test {

class Hook : public engine::Component {
public:
    float speed = 1;
    float speedWhenCreated = -1;  // run-time state, not a field

    template <class V>
    static void Fields(V& v) {
        v("speed", &Hook::speed);
    }

protected:
    void OnCreate() override { speedWhenCreated = speed; }
};

// A list of plain records that themselves refer to objects.
struct Waypoint {
    engine::Ref<engine::Transform> point;
    float wait = 0;

    template <class V>
    static void Fields(V& v) {
        v("point", &Waypoint::point);
        v("wait", &Waypoint::wait);
    }
};

// Every field kind at once, object references of each sort included.
class Rig : public engine::Component {
public:
    EveryKind values;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Transform> spawn;
    engine::Ref<Hook> hook;
    std::vector<Waypoint> waypoints;
    engine::ResourceRef<engine::Template> boardTemplate;

    template <class V>
    static void Fields(V& v) {
        v("values", &Rig::values);
        v("target", &Rig::target);
        v("spawn", &Rig::spawn);
        v("hook", &Rig::hook);
        v("waypoints", &Rig::waypoints);
        v("boardTemplate", &Rig::boardTemplate);
    }
};

// Refers to any component, whatever its type.
class Anchor : public engine::Component {
public:
    engine::Ref<engine::Component> anchor;

    template <class V>
    static void Fields(V& v) {
        v("anchor", &Anchor::anchor);
    }
};

// A component without designer-set fields.
class Marker : public engine::Component {};

// A component type nobody registers.
class Stray : public engine::Component {};

inline void RegisterTestTypes() {
    engine::ComponentTypes::Register<Hook>("Hook");
    engine::ComponentTypes::Register<Rig>("Rig");
    engine::ComponentTypes::Register<Marker>("Marker");
    engine::ComponentTypes::Register<Anchor>("Anchor");
    engine::RegisterSettingsAsset<EnvironmentSettings>("EnvironmentSettings");
}

}  // namespace reflect_test
