/*
 * Keeps one constant table of record types and answers lookups from it. createById goes through
 * id2type and then calls the found type's create function, so a class missing from TYPES can be
 * neither looked up nor created. types() hands out a view of the same table, not a copy.
 */
#include "metagen/meta/game/AutogenBundle.h"

#include <algorithm>
#include <array>

#include "metagen/meta/game/ConfBase.h"
#include "metagen/meta/game/ConfNews.h"
#include "metagen/meta/game/ConfNewsItem.h"
#include "metagen/meta/game/ConfVec3.h"
#include "metagen/meta/game/DataGame.h"

namespace game {

namespace {

template <class T>
std::shared_ptr<metagen::IMetaStruct> Create() {
    return std::make_shared<T>();
}

template <class T>
constexpr metagen::RecordType TypeOf(const metagen::RecordType* base) {
    return {T::TYPE_NAME, T::STATIC_CLASS_ID, base, &Create<T>};
}

const metagen::RecordType CONF_BASE = TypeOf<ConfBase>(nullptr);
// The base pointer mirrors the C++ inheritance: ConfNews derives from ConfBase, the others from no
// listed record.
const metagen::RecordType CONF_NEWS = TypeOf<ConfNews>(&CONF_BASE);
const metagen::RecordType CONF_NEWS_ITEM = TypeOf<ConfNewsItem>(nullptr);
const metagen::RecordType CONF_VEC3 = TypeOf<ConfVec3>(nullptr);
const metagen::RecordType DATA_GAME = TypeOf<DataGame>(nullptr);

// In ascending class id.
const std::array<const metagen::RecordType*, 5> TYPES{&DATA_GAME, &CONF_NEWS, &CONF_VEC3, &CONF_BASE,
                                                      &CONF_NEWS_ITEM};

}  // namespace

std::shared_ptr<metagen::IMetaStruct> AutogenBundle::createById(std::uint32_t class_id) {
    const metagen::RecordType* type = id2type(class_id);
    return type ? type->create() : nullptr;
}

const metagen::RecordType* AutogenBundle::id2type(std::uint32_t class_id) {
    // A linear scan, so the lookup does not rely on the order of TYPES; if two ids were equal, the
    // first entry would win.
    const auto found = std::find_if(TYPES.begin(), TYPES.end(), [&](const metagen::RecordType* type) {
        return type->classId == class_id;
    });
    return found == TYPES.end() ? nullptr : *found;
}

std::span<const metagen::RecordType* const> AutogenBundle::types() {
    return TYPES;
}

}  // namespace game
