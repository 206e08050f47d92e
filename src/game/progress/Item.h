#pragma once

#include <cstdint>

#include "engine/reflect/ImageRef.h"
#include "engine/reflect/ResourceRef.h"
#include "engine/reflect/Template.h"
#include "metagen/conf/BaseConf.h"

namespace game {

// A cosmetic reward, described by a settings asset (registered as "Item" by RegisterItemTypes):
// its look in the world, its icon and its grade. InstanceID (from BaseConf) identifies the asset;
// the progress record counts items by it. Data only: nothing in the game grants items.
class Item : public metagen::BaseConf {
public:
    static constexpr std::int32_t TypeID = 111112;

    // The object template that shows the item in the world; empty when the asset names none or the
    // template failed to load (the load logged why).
    const engine::ResourceRef<engine::Template>& View() const { return _view; }
    // The icon for lists and windows, by resource path (see engine::ImageRef).
    const engine::ImageRef& Icon() const { return _icon; }
    // Quality grade.
    std::uint32_t Grade() const { return _grade; }

    template <class V>
    static void Fields(V& v) {
        BaseConf::Fields(v);
        v("_view", &Item::_view);
        v("_icon", &Item::_icon);
        v("_grade", &Item::_grade);
    }

private:
    engine::ResourceRef<engine::Template> _view;
    engine::ImageRef _icon;
    std::uint32_t _grade = 0;
};

}  // namespace game
