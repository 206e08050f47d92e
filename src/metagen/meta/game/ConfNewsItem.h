/*
 * Describes one flat record and hands its fields to a visitor, each as a name and a member
 * pointer.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "metagen/meta/sync/BaseMetaStruct.h"
#include "metagen/meta/sync/MetaRecord.h"

namespace game {

// One piece of news: its texts and the time stamps between which it is shown.
class ConfNewsItem : public metagen::MetaRecord<ConfNewsItem, metagen::BaseMetaStruct> {
public:
    static constexpr std::string_view TYPE_NAME = "ConfNewsItem";
    // AutogenBundle finds the class by this id and lists it last, as the largest of its ids.
    static constexpr std::uint32_t STATIC_CLASS_ID = 217205947;

    std::uint32_t id = 0;
    bool is_fake = false;
    std::string title;
    std::string text;
    std::string signature;
    std::uint32_t start_stamp = 0;
    std::uint32_t end_stamp = 0;
    std::string version;

    // The visitor meets the fields in this order. Records are stored as arrays, so a field
    // inserted before `title` would shift every later item by one position.
    template <class V>
    static constexpr void Fields(V& v) {
        v("id", &ConfNewsItem::id);
        v("is_fake", &ConfNewsItem::is_fake);
        v("title", &ConfNewsItem::title);
        v("text", &ConfNewsItem::text);
        v("signature", &ConfNewsItem::signature);
        v("start_stamp", &ConfNewsItem::start_stamp);
        v("end_stamp", &ConfNewsItem::end_stamp);
        v("version", &ConfNewsItem::version);
    }
};

}  // namespace game
