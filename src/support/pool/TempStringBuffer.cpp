/*
 * Hands out two scratch strings in turn from one static ring. Get and ConcatAll both go through
 * Advance, which picks the buffer and moves the index on; the Concat overloads only pack their
 * arguments into a list for ConcatAll.
 */
#include "support/pool/TempStringBuffer.h"

#include <array>
#include <functional>

namespace support {

namespace {
struct Ring {
    std::array<std::string, TempStringBuffer::RING_SIZE> buffers;
    std::size_t next = 0;
};

Ring& TheRing() {
    static Ring ring;
    return ring;
}

std::string& Advance() {
    Ring& ring = TheRing();
    std::string& buffer = ring.buffers[ring.next];
    ring.next = (ring.next + 1) % TempStringBuffer::RING_SIZE;
    return buffer;
}

// True when text lies wholly inside the buffer's current characters. The built-in <= gives no
// dependable order for pointers into different objects, while std::less_equal does. An empty text
// contributes nothing, so overwriting the buffer can't harm it.
bool LiesIn(std::string_view text, const std::string& buffer) {
    const std::less_equal<const char*> notAfter;
    return !text.empty() && notAfter(buffer.data(), text.data()) &&
           notAfter(text.data() + text.size(), buffer.data() + buffer.size());
}
}  // namespace

std::string& TempStringBuffer::Get() {
    std::string& buffer = Advance();
    buffer.clear();
    return buffer;
}

std::string& TempStringBuffer::ConcatAll(std::initializer_list<std::string_view> texts) {
    std::string& buffer = Advance();
    bool aliased = false;
    for (std::string_view text : texts) aliased = aliased || LiesIn(text, buffer);
    // Emptying the buffer would destroy a text that is a view into it: build aside, then copy in.
    if (aliased) {
        std::string joined;
        for (std::string_view text : texts) joined.append(text);
        // Assigning copies the characters, so the buffer keeps the capacity it has already grown.
        buffer.assign(joined);
        return buffer;
    }
    buffer.clear();
    for (std::string_view text : texts) buffer.append(text);
    return buffer;
}

std::string& TempStringBuffer::Concat(std::string_view a, std::string_view b) {
    return ConcatAll({a, b});
}

std::string& TempStringBuffer::Concat(std::string_view a, std::string_view b, std::string_view c) {
    return ConcatAll({a, b, c});
}

std::string& TempStringBuffer::Concat(std::string_view a, std::string_view b, std::string_view c,
                                      std::string_view d) {
    return ConcatAll({a, b, c, d});
}

void TempStringBuffer::Reset() {
    Ring& ring = TheRing();
    // clear() would keep the capacity; swapping with an empty temporary hands the old storage over
    // to be freed.
    for (std::string& buffer : ring.buffers) std::string().swap(buffer);
    ring.next = 0;
}

}  // namespace support
