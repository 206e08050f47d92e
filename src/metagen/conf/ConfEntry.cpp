/*
 * Looks up an entry's record type by class id, afresh on each call.
 */
#include "metagen/conf/ConfEntry.h"

#include "metagen/meta/game/AutogenBundle.h"

namespace metagen {

const RecordType* ConfEntry::class_type() const {
    return game::AutogenBundle::id2type(class_id);
}

}  // namespace metagen
