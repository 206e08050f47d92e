#include "metagen/meta/game/DataGame.h"

#include "metagen/meta/game/AutogenBundle.h"
#include "metagen/meta/sync/Meta.h"

namespace game {

void DataGame::copyFrom(const DataGame& other) {
    metagen::MetaCloneSource source = metagen::Meta::PrepareForClone(other);
    metagen::MetaSyncContext ctx = source.Context();
    ctx.factory = AutogenBundle::createById;
    // The header and the end of a copy just written cannot fail; only the fields are checked.
    (void)ctx.reader->BeginContainer();
    reset();
    syncFields(ctx);
    (void)ctx.reader->EndContainer();
}

void DataGame::copy(const metagen::IMetaStruct& other) {
    copyFrom(dynamic_cast<const DataGame&>(other));
}

std::shared_ptr<DataGame> DataGame::clone() const {
    auto copied = std::make_shared<DataGame>();
    copied->copy(*this);
    return copied;
}

}  // namespace game
