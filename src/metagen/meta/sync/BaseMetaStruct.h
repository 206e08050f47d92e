#pragma once

#include "metagen/meta/sync/IMetaStruct.h"

namespace metagen {

// The base of generated record classes (records shared by reference): no fields at all until a
// derived class overrides the four operations.
class BaseMetaStruct : public IMetaStruct {
public:
    std::int32_t getFieldsCount() const override { return 0; }
    std::int32_t getWritableFieldsCount() const override { return 0; }
    void reset() override {}
    void syncFields(const MetaSyncContext&) override {}
};

}  // namespace metagen
