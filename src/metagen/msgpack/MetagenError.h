#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace metagen {

// Base of every error the data framework raises. Besides its message it carries the place in a
// record tree where it happened, built from the inside out while the error travels up through the
// sync of nested records: "items[3].amount" under the record class "DataGame" reads as
// "<message> (DataGame.items[3].amount)".
class MetagenError : public std::runtime_error {
public:
    explicit MetagenError(const std::string& message);

    const char* what() const noexcept override { return _text.c_str(); }
    // The message without the place.
    const std::string& Message() const { return _message; }
    // Field names and list indices from the outermost record known so far, e.g. "local.items[3]".
    const std::string& Path() const { return _path; }

    // Called by each enclosing record on the way out: the field of `recordClass` that held the place.
    void AddField(std::string_view recordClass, std::string_view field);
    // Called by an enclosing list on the way out: the element index that held the place.
    void AddIndex(std::size_t index);

private:
    void Compose();

    std::string _message;
    std::string _record;
    std::string _path;
    std::string _text;
};

}  // namespace metagen
