#include "ConfRecordClasses.h"

#include <algorithm>
#include <array>

#include "metagen/meta/game/ConfNews.h"

namespace tools {

namespace {

template <class T>
std::shared_ptr<game::ConfBase> FromJson(const metagen::Json& fields) {
    auto record = std::make_shared<T>();
    metagen::FromJson(fields, *record);
    return record;
}

template <class T>
metagen::Json ToJson(const game::ConfBase& record) {
    return metagen::ToJson(dynamic_cast<const T&>(record));
}

template <class T>
constexpr ConfRecordClass ClassOf() {
    return {T::TYPE_NAME, T::STATIC_CLASS_ID, &FromJson<T>, &ToJson<T>};
}

// Every generated record class that derives from ConfBase. One added to the generated records must
// be added here too; a test packs every configuration class the record factory knows.
constexpr std::array<ConfRecordClass, 2> CLASSES{ClassOf<game::ConfBase>(), ClassOf<game::ConfNews>()};

}  // namespace

const ConfRecordClass* FindConfRecordClass(std::string_view name) {
    const auto found =
        std::find_if(CLASSES.begin(), CLASSES.end(), [&](const auto& type) { return type.name == name; });
    return found == CLASSES.end() ? nullptr : &*found;
}

const ConfRecordClass* FindConfRecordClass(std::uint32_t classId) {
    const auto found = std::find_if(CLASSES.begin(), CLASSES.end(),
                                    [&](const auto& type) { return type.classId == classId; });
    return found == CLASSES.end() ? nullptr : &*found;
}

}  // namespace tools
