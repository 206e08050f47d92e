#include "metagen/persist/Aes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "metagen/persist/Base64.h"
#include "metagen/persist/CipherError.h"
#include "support/crypto/Crypto.h"

namespace metagen {

namespace {
constexpr std::size_t KEY_BYTES = AES::KeyLength / 8;
// 16 KiB is 1024 whole blocks, so a full read leaves nothing waiting in the cipher, and memory use
// does not grow with the stream.
constexpr std::size_t CHUNK = 16 * 1024;

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Closes a stream when the operation leaves, whatever way; a failure to close on the way out of
// another failure is dropped so that the first one is reported.
class CloseOnExit {
public:
    explicit CloseOnExit(support::Stream& stream) : _stream(stream) {}
    // A destructor must not throw, least of all during unwinding, where it would end the program.
    // On the normal path the operation has already called Close itself, so this one is a repeat.
    ~CloseOnExit() {
        try {
            _stream.Close();
        } catch (const std::exception&) {
        }
    }
    CloseOnExit(const CloseOnExit&) = delete;
    CloseOnExit& operator=(const CloseOnExit&) = delete;

private:
    support::Stream& _stream;
};

// One AES-128-CBC pass without the library's padding; input that is not whole blocks waits for more.
class CbcCipher {
public:
    CbcCipher(bool encrypt, std::string_view password, const AesKeys& keys) {
        if (keys.VIKey.size() != AES::BLOCK_SIZE)
            throw CipherError("AES: the IV must be " + std::to_string(AES::BLOCK_SIZE) +
                              " bytes, VIKey has " + std::to_string(keys.VIKey.size()));
        std::array<std::uint8_t, KEY_BYTES> key{};
        std::array<std::uint8_t, AES::BLOCK_SIZE> iv{};
        std::copy(keys.VIKey.begin(), keys.VIKey.end(), iv.begin());
        try {
            support::crypto::Pbkdf2HmacSha1(password, BytesOf(keys.SaltKey), AES::ITERATIONS, key);
            _cipher.emplace(encrypt ? support::crypto::Aes128Cbc::Direction::Encrypt
                                    : support::crypto::Aes128Cbc::Direction::Decrypt,
                            key, iv);
        } catch (const support::crypto::CryptoError& error) {
            support::crypto::Wipe(key);
            throw CipherError(std::string("AES: ") + error.what());
        }
        // The cipher keeps its own expanded key; this copy must not linger on the stack.
        support::crypto::Wipe(key);
    }

    // The output of the next input bytes; whole blocks only, the rest waits for more input.
    std::span<const std::uint8_t> Update(std::span<const std::uint8_t> input) {
        _pending.insert(_pending.end(), input.begin(), input.end());
        const std::size_t whole = _pending.size() - _pending.size() % AES::BLOCK_SIZE;
        _output.resize(whole);
        try {
            _cipher->Process({_pending.data(), whole}, _output);
        } catch (const support::crypto::CryptoError& error) {
            throw CipherError(std::string("AES: ") + error.what());
        }
        _pending.erase(_pending.begin(), _pending.begin() + static_cast<std::ptrdiff_t>(whole));
        _processed += input.size();
        return _output;
    }

    // Ends the pass. Input that is not whole blocks (only a ciphertext can be: encryption pads
    // first) is a CipherError naming its length.
    void Finish() const {
        if (_processed % AES::BLOCK_SIZE != 0)
            throw CipherError("AES: the ciphertext of " + std::to_string(_processed) +
                              " bytes is not a whole number of " + std::to_string(AES::BLOCK_SIZE) +
                              "-byte blocks");
    }

private:
    std::optional<support::crypto::Aes128Cbc> _cipher;
    std::vector<std::uint8_t> _pending, _output;
    std::uint64_t _processed = 0;
};

// Runs source through the cipher into destination; answers the bytes read from source.
std::uint64_t Pump(CbcCipher& cipher, support::Stream& source, support::Stream& destination) {
    std::vector<std::uint8_t> chunk(CHUNK);
    std::uint64_t read = 0;
    // A read of 0 bytes is the end. Short reads of odd sizes do no harm, because the cipher keeps
    // a partial block until the next chunk.
    while (const std::size_t got = source.Read(chunk)) {
        read += got;
        destination.Write(cipher.Update({chunk.data(), got}));
    }
    return read;
}

// The zero bytes that make `read` plaintext bytes whole blocks go through the cipher, then it ends.
template <class Sink>
void PadAndFinish(CbcCipher& cipher, std::uint64_t read, Sink&& sink) {
    const std::array<std::uint8_t, AES::BLOCK_SIZE> zeros{};
    // For 20 bytes read, partial is 4 and 12 zeros complete the second block; for 32 it is 0 and
    // nothing is added.
    if (const std::size_t partial = read % AES::BLOCK_SIZE)
        sink(cipher.Update({zeros.data(), AES::BLOCK_SIZE - partial}));
    cipher.Finish();
}

}  // namespace

std::int64_t AES::Encrypt(support::Stream& source, support::Stream& destination, std::string_view password,
                          const AesKeys& keys) {
    // Declared before the cipher so that destination is closed even if the cipher's constructor
    // throws.
    const CloseOnExit closeDestination(destination);
    CbcCipher cipher(true, password, keys);
    const std::uint64_t read = Pump(cipher, source, destination);
    PadAndFinish(cipher, read, [&](std::span<const std::uint8_t> out) { destination.Write(out); });
    // Flush and Close are called openly here so that their failures reach the caller; the guard
    // would swallow an error from Close.
    destination.Flush();
    destination.Close();
    return static_cast<std::int64_t>(read);
}

std::int64_t AES::Decrypt(support::Stream& source, support::Stream& destination, std::string_view password,
                          const AesKeys& keys) {
    // Here the guard covers source; destination is neither flushed nor closed and stays with the
    // caller.
    const CloseOnExit closeSource(source);
    CbcCipher cipher(false, password, keys);
    const std::uint64_t read = Pump(cipher, source, destination);
    cipher.Finish();
    source.Close();
    // Without padding removal every byte read comes out again.
    return static_cast<std::int64_t>(read);
}

std::string AES::Encrypt(std::span<const std::uint8_t> bytes, std::string_view password,
                         const AesKeys& keys) {
    CbcCipher cipher(true, password, keys);
    std::vector<std::uint8_t> ciphertext;
    // Padding adds at most 15 bytes, so this one reservation is enough.
    ciphertext.reserve(bytes.size() + BLOCK_SIZE);
    const auto append = [&](std::span<const std::uint8_t> out) {
        ciphertext.insert(ciphertext.end(), out.begin(), out.end());
    };
    append(cipher.Update(bytes));
    PadAndFinish(cipher, bytes.size(), append);
    return Base64::Encode(ciphertext);
}

std::string AES::Encrypt(std::string_view text, std::string_view password, const AesKeys& keys) {
    return Encrypt(BytesOf(text), password, keys);
}

std::string AES::Decrypt(std::string_view base64, std::string_view password, const AesKeys& keys) {
    const std::vector<std::uint8_t> ciphertext = Base64::Decode(base64);
    CbcCipher cipher(false, password, keys);
    const std::span<const std::uint8_t> plain = cipher.Update(ciphertext);
    // Copied out of the cipher's buffer first; if Finish then throws, the partial text is
    // discarded.
    std::string text(plain.begin(), plain.end());
    cipher.Finish();
    // For a text of NULs only, or an empty one, find_last_not_of gives npos, and npos + 1 wraps to
    // 0, so everything is erased. NULs that ended the original text cannot be told from padding
    // and go too.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

}  // namespace metagen
