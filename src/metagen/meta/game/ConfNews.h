#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "metagen/meta/game/ConfBase.h"
#include "metagen/meta/game/ConfNewsItem.h"

namespace game {

// A configuration record holding a list of news. Its array holds the ConfBase fields first.
class ConfNews : public metagen::MetaRecord<ConfNews, ConfBase> {
public:
    static constexpr std::string_view TYPE_NAME = "ConfNews";
    static constexpr std::uint32_t STATIC_CLASS_ID = 132588510;

    std::vector<std::shared_ptr<ConfNewsItem>> items;

    template <class V>
    static constexpr void Fields(V& v) {
        ConfBase::Fields(v);
        v("items", &ConfNews::items);
    }
};

}  // namespace game
