/*
 * Wraps libcrypto's digest and HMAC calls, turning their failures into exceptions. An object owns
 * one context, which the constructor initialises, update feeds and the first digest call
 * finalises; the result is then kept in digest_. The static functions work in one shot and touch
 * no object state.
 */
#include "engine/util/Sha256.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <limits>
#include <stdexcept>

namespace engine {

namespace {

// libcrypto fails only when it cannot allocate.
void check(int ok, const char* what) {
    if (ok != 1) throw std::runtime_error(std::string("libcrypto: ") + what + " failed");
}

} // namespace

// Defined here because the header only forward-declares the context type.
void Sha256::FreeContext::operator()(evp_md_ctx_st* context) const { EVP_MD_CTX_free(context); }

Sha256::Sha256() : context_(EVP_MD_CTX_new()) {
    if (!context_) throw std::runtime_error("libcrypto: no digest context");
    check(EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr), "SHA-256 init");
}

Sha256::~Sha256() = default;
// A moved-from object is left with a null context, so assign to it before using it again.
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;

void Sha256::update(const void* data, size_t size) {
    // Skipping empty input means a null pointer with size 0 never reaches libcrypto.
    if (finished_ || size == 0) return;
    check(EVP_DigestUpdate(context_.get(), data, size), "SHA-256 update");
}

Sha256::Digest Sha256::digest() {
    // A context can be finalised only once, so repeated calls, including those through hex(),
    // return the stored bytes.
    if (!finished_) {
        unsigned int length = 0;
        check(EVP_DigestFinal_ex(context_.get(), digest_.data(), &length), "SHA-256 final");
        finished_ = true;
    }
    return digest_;
}

std::string Sha256::of(std::string_view bytes) {
    Digest d{};
    unsigned int length = 0;
    check(EVP_Digest(bytes.data(), bytes.size(), d.data(), &length, EVP_sha256(), nullptr), "SHA-256");
    return toHex(d);
}

Sha256::Digest Sha256::hmac(std::string_view key, std::string_view message) {
    Digest d{};
    unsigned int length = 0;
    // A null key pointer is taken for "no key" even with a length: pass a real one.
    static const unsigned char kEmpty = 0;
    // HMAC takes the key length as an int, so a longer key would be cut by the cast below.
    if (key.size() > static_cast<size_t>(std::numeric_limits<int>::max())) throw std::length_error("HMAC key too long");
    const auto* keyBytes = key.empty() ? &kEmpty : reinterpret_cast<const unsigned char*>(key.data());
    if (!HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
              message.size(), d.data(), &length))
        throw std::runtime_error("libcrypto: HMAC-SHA256 failed");
    return d;
}

std::string Sha256::toHex(const Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(digest.size() * 2);
    for (uint8_t b : digest) {
        // High half first: 0xA7 becomes "a7", and 0x05 keeps its leading zero.
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
    }
    return out;
}

} // namespace engine
