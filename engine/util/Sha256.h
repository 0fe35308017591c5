#pragma once
// SHA-256 digests and HMAC-SHA256 message codes. A thin wrapper of OpenSSL's
// libcrypto (EVP digests, HMAC): nothing of the algorithm is written here.
// A digest is fed in pieces with update(); digest() or hex() ends it. One
// object per digest, not shared between threads; the static functions are
// safe on any thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st; // libcrypto's EVP_MD_CTX

namespace engine {

class Sha256 {
public:
    using Digest = std::array<uint8_t, 32>;

    Sha256();
    ~Sha256();
    Sha256(Sha256&&) noexcept;
    Sha256& operator=(Sha256&&) noexcept;
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void update(const void* data, size_t size);
    void update(std::string_view bytes) { update(bytes.data(), bytes.size()); }
    // Ends the digest on the first call; later updates change nothing.
    Digest digest();
    // The digest in lower-case hex.
    std::string hex() { return toHex(digest()); }

    // The lower-case hex digest of `bytes`.
    static std::string of(std::string_view bytes);
    // HMAC-SHA256 of `message` under `key` (RFC 2104).
    static Digest hmac(std::string_view key, std::string_view message);
    static std::string toHex(const Digest& digest);

private:
    struct FreeContext {
        void operator()(evp_md_ctx_st* context) const;
    };
    std::unique_ptr<evp_md_ctx_st, FreeContext> context_;
    Digest digest_{};
    bool finished_ = false;
};

} // namespace engine
