/*
 * Runs AES-128-CBC over streams and in-memory texts with OpenSSL's EVP interface. A public call
 * builds one CbcCipher, which derives the key and starts the context, then feeds input through
 * Update and ends with Finish. The stream forms loop in Pump chunk by chunk; the text forms make
 * one Update call and carry the ciphertext as Base64. Encryption ends through PadAndFinish, whose
 * zero bytes bring the total to whole blocks before Finish checks it.
 */
#include "metagen/persist/Aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <limits>
#include <memory>
#include <vector>

#include "metagen/persist/Base64.h"
#include "metagen/persist/CipherError.h"

namespace metagen {

namespace {
constexpr std::size_t KEY_BYTES = AES::KeyLength / 8;
// 16 KiB is 1024 whole blocks, so a full read leaves nothing waiting in the cipher, and memory use
// does not grow with the stream.
constexpr std::size_t CHUNK = 16 * 1024;

// Reports the oldest entry of OpenSSL's error queue and clears the rest, so that a later failure
// on this thread does not pick up a stale reason. A code of 0 means the queue was empty.
[[noreturn]] void ThrowLibraryError(const char* step) {
    const unsigned long code = ERR_get_error();
    std::array<char, 256> reason{};
    ERR_error_string_n(code, reason.data(), reason.size());
    ERR_clear_error();
    throw CipherError(std::string("AES: ") + step + " failed: " + (code ? reason.data() : "no reason given"));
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

// One AES-128-CBC pass without the library's padding.
class CbcCipher {
public:
    CbcCipher(bool encrypt, std::string_view password, const AesKeys& keys) : _context(EVP_CIPHER_CTX_new()) {
        if (!_context) ThrowLibraryError("making a cipher context");
        // EVP_CipherInit_ex takes the IV as a bare pointer and reads 16 bytes from it, so a
        // shorter text would be read past its end. AesKeys can be filled without going through
        // Checked, hence the test here.
        if (keys.VIKey.size() != AES::BLOCK_SIZE)
            throw CipherError("AES: the IV must be " + std::to_string(AES::BLOCK_SIZE) +
                              " bytes, VIKey has " + std::to_string(keys.VIKey.size()));
        std::array<unsigned char, KEY_BYTES> key{};
        // Both outcomes are kept in flags instead of throwing at once, so that the key is wiped on
        // the failure paths too.
        const bool derived =
            PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()),
                                   reinterpret_cast<const unsigned char*>(keys.SaltKey.data()),
                                   static_cast<int>(keys.SaltKey.size()), AES::ITERATIONS,
                                   static_cast<int>(key.size()), key.data()) == 1;
        const auto* iv = reinterpret_cast<const unsigned char*>(keys.VIKey.data());
        const bool started = derived && EVP_CipherInit_ex(_context.get(), EVP_aes_128_cbc(), nullptr,
                                                          key.data(), iv, encrypt ? 1 : 0) == 1;
        // The context keeps its own expanded key; this copy must not linger on the stack.
        OPENSSL_cleanse(key.data(), key.size());
        if (!derived) ThrowLibraryError("deriving the key");
        if (!started) ThrowLibraryError("starting the cipher");
        // With the library's padding on, decryption would hold back the last block and reject zero
        // padding as malformed. With it off, whole blocks come out as soon as they are in.
        if (EVP_CIPHER_CTX_set_padding(_context.get(), 0) != 1) ThrowLibraryError("turning padding off");
    }

    // The output of the next input bytes; whole blocks only, the rest waits for more input.
    std::span<const std::uint8_t> Update(std::span<const std::uint8_t> input) {
        // The EVP call counts in int, and the output can exceed the input by up to a block, so
        // that room is kept free below the int limit.
        if (input.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() - AES::BLOCK_SIZE))
            throw CipherError("AES: " + std::to_string(input.size()) + " bytes are too many for one call");
        // Bytes waiting from earlier calls can complete a block: after 20 bytes in, 16 come out
        // and 4 wait; 12 more then yield 16, more than went in.
        _output.resize(input.size() + AES::BLOCK_SIZE);
        int produced = 0;
        if (EVP_CipherUpdate(_context.get(), _output.data(), &produced, input.data(),
                             static_cast<int>(input.size())) != 1)
            ThrowLibraryError("processing a block");
        _processed += input.size();
        // The view points into _output, so it holds only until the next Update; callers write or
        // copy it before then.
        return {_output.data(), static_cast<std::size_t>(produced)};
    }

    // Ends the pass. Input that is not whole blocks (only a ciphertext can be: encryption pads
    // first) is a CipherError naming its length.
    void Finish() {
        // Checked before the library call so that the error can give the total length instead of
        // the library's general reason.
        if (_processed % AES::BLOCK_SIZE != 0)
            throw CipherError("AES: the ciphertext of " + std::to_string(_processed) +
                              " bytes is not a whole number of " + std::to_string(AES::BLOCK_SIZE) +
                              "-byte blocks");
        // Without padding the final step yields no bytes, so rest and produced are required by the
        // call but not used afterwards.
        std::array<std::uint8_t, AES::BLOCK_SIZE> rest{};
        int produced = 0;
        if (EVP_CipherFinal_ex(_context.get(), rest.data(), &produced) != 1)
            ThrowLibraryError("finishing the cipher");
    }

private:
    // Lets the unique_ptr free the context even when the CbcCipher constructor throws after making
    // it.
    struct ContextFree {
        void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
    };
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> _context;
    std::vector<std::uint8_t> _output;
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

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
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
