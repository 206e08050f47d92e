/*
 * Turns records into JSON with ToJson and fills them again with FromJson, comparing either the
 * dumped text or the record that comes back. FromJson writes into a record the caller already has,
 * so leftovers in it matter and are tested. Input that does not fit raises JsonRecordError, whose
 * text gives the class, the field and a JSON pointer to the place. FromJsonError turns that
 * exception into a string, so that a table of bad inputs can be compared line by line.
 */
#include "metagen/meta/json/RecordJson.h"

#include <gtest/gtest.h>

#include "TestRecords.h"
#include "metagen/meta/game/ConfNews.h"
#include "metagen/meta/game/ConfVec3.h"
#include "metagen/meta/game/DataSave.h"

using metagen::FromJson;
using metagen::Json;
using metagen::JsonRecordError;
using metagen::ToJson;

namespace {

// Reads into a new DataSave per call, so one case cannot affect the next. Input that is accepted
// gives "no error", which then shows up as a text mismatch.
std::string FromJsonError(const std::string& text) {
    game::DataSave save;
    try {
        FromJson(Json::parse(text), save);
    } catch (const JsonRecordError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace

TEST(RecordJson, KeysAreTheFieldNamesInSyncOrder) {
    game::DataSave save;
    save.local->ext_id = "L";
    save.local->player.id = 4;
    game::DataItem item;
    item.id = 1;
    item.proto_id = 2;
    item.amount = -3;
    save.local->items.push_back(item);
    // The remote part was never touched, yet its keys are expected: default values are written,
    // not left out.
    EXPECT_EQ(
        ToJson(save).dump(),
        R"({"local":{"ext_id":"L","player":{"id":4,"name":""},"items":[{"id":1,"proto_id":2,"amount":-3}]},)"
        R"("remote":{"ext_id":"","player":{"id":0,"name":""},"items":[]}})");

    game::ConfNews news;
    news.id = 9;
    news.strid = "@n";
    news.items.push_back(std::make_shared<game::ConfNewsItem>());
    EXPECT_EQ(ToJson(news).dump(),
              R"({"id":9,"strid":"@n","items":[{"id":0,"is_fake":false,"title":"","text":"","signature":"",)"
              R"("start_stamp":0,"end_stamp":0,"version":""}]})");
}

TEST(RecordJson, FloatsAreWrittenInTheirShortestExactForm) {
    game::ConfVec3 vector;
    vector.x = 0.1f;
    vector.y = -2.5f;
    // 16777217 is 2^24 + 1, which a float cannot hold. It rounds to 16777216, the value expected
    // in the text and after reading back.
    vector.z = 16777217.0f;
    EXPECT_EQ(ToJson(vector).dump(), R"({"x":0.1,"y":-2.5,"z":16777216.0})");
    game::ConfVec3 back;
    FromJson(ToJson(vector), back);
    EXPECT_EQ(back.x, 0.1f);
    EXPECT_EQ(back.z, 16777216.0f);
    // Whole numbers such as 1 and -2 are accepted for float fields.
    FromJson(Json::parse(R"({"x":1,"y":-2,"z":3e-3})"), back);
    EXPECT_EQ(back.y, -2.0f);
    EXPECT_EQ(back.z, 3e-3f);
}

TEST(RecordJson, ReadingRestoresTheRecord) {
    game::DataSave save;
    save.remote->player.name = "Zo\xC3\xAB";
    save.remote->items.resize(2);
    // 4000000000 lies above INT32_MAX, so passing it through a signed 32-bit value would spoil it.
    save.remote->items[1].proto_id = 4000000000u;
    save.remote->items[1].amount = INT32_MIN;
    game::DataSave back;
    // These seven items must be gone after reading: an empty JSON array replaces the list, it does
    // not append to it.
    back.local->items.resize(7);
    FromJson(ToJson(save), back);
    EXPECT_EQ(ToJson(back), ToJson(save));
    EXPECT_TRUE(back.local->items.empty());
}

TEST(RecordJson, MisfitsNameRecordFieldAndPointer) {
    // Ends with the brace that closes the whole save, so a case needs just the opening brace and
    // its local part in front.
    const std::string REMOTE = R"("remote":{"ext_id":"","player":{"id":0,"name":""},"items":[]}})";
    struct Case {
        std::string json, error;
    };
    // A missing field is reported at the object that lacks it, an unknown or misfitting one at its
    // own value. 4294967296 is 2^32 and 2147483648 is 2^31, each one past the largest value of its
    // field.
    const Case cases[] = {
        {"[]", "DataSave at /: expected an object, got array"},
        {R"({"local":{"ext_id":"","player":{"id":0,"name":""},"items":[]}})",
         R"(DataSave.remote at /: missing field "remote")"},
        {R"({"local":{"ext_id":"","player":{"id":0,"name":""},"items":[],"extra":1},)" + REMOTE,
         R"(DataGame at /local/extra: unknown field "extra")"},
        {R"({"local":{"ext_id":5,"player":{"id":0,"name":""},"items":[]},)" + REMOTE,
         "DataGame.ext_id at /local/ext_id: expected a string, got integer 5"},
        {R"({"local":{"ext_id":"","player":{"id":-1,"name":""},"items":[]},)" + REMOTE,
         "DataPlayer.id at /local/player/id: expected a uint32, got integer -1"},
        {R"({"local":{"ext_id":"","player":{"id":4294967296,"name":""},"items":[]},)" + REMOTE,
         "DataPlayer.id at /local/player/id: expected a uint32, got integer 4294967296"},
        {R"({"local":{"ext_id":"","player":{"id":1.5,"name":""},"items":[]},)" + REMOTE,
         "DataPlayer.id at /local/player/id: expected a uint32, got number 1.5"},
        {R"({"local":{"ext_id":"","player":{"id":0,"name":""},"items":[{"id":0,"proto_id":0,"amount":2147483648}]},)" +
             REMOTE,
         "DataItem.amount at /local/items/0/amount: expected an int32, got integer 2147483648"},
        {R"({"local":{"ext_id":"","player":{"id":0,"name":""},"items":[{"id":0,"proto_id":0}]},)" + REMOTE,
         R"(DataItem.amount at /local/items/0: missing field "amount")"},
        {R"({"local":{"ext_id":"","player":{"id":0,"name":""},"items":{}},)" + REMOTE,
         "DataGame.items at /local/items: expected an array, got object"},
        {R"({"local":null,)" + REMOTE, "DataGame at /local: expected an object, got null"},
    };
    for (const auto& c : cases) EXPECT_EQ(FromJsonError(c.json), c.error) << c.json;
}

TEST(RecordJson, FloatAndBoolTypesAreChecked) {
    game::ConfVec3 vector;
    try {
        // Both x and z misfit here; the error expected is the one for x, the first field.
        FromJson(Json::parse(R"({"x":"1","y":0,"z":1e39})"), vector);
        ADD_FAILURE();
    } catch (const JsonRecordError& error) {
        EXPECT_STREQ(error.what(), R"(ConfVec3.x at /x: expected a float, got string)");
        EXPECT_EQ(error.Pointer(), "/x");
    }
    // 1e39 is a valid double but exceeds the largest float, about 3.4e38.
    EXPECT_THROW(FromJson(Json::parse(R"({"x":0,"y":0,"z":1e39})"), vector), JsonRecordError);
    game::ConfNewsItem item;
    auto json = ToJson(item);
    json["is_fake"] = 1;
    EXPECT_THROW(FromJson(json, item), JsonRecordError);
}

TEST(RecordJson, AnAbsentRecordClassCannotBeWritten) {
    game::DataSave save;
    // The error names the holder and its field, since there is no record to describe.
    save.local = nullptr;
    try {
        (void)ToJson(save);
        ADD_FAILURE();
    } catch (const metagen::MetagenError& error) {
        EXPECT_STREQ(error.what(), "absent record (DataSave.local)");
    }
}
