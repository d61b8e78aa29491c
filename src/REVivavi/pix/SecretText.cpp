/*
 * Keeps a secret as two strings of one length, where byte i of the text is scrambled_[i] ^
 * pad_[i]. The assignments and assign() pass through clear(), which wipes the old bytes before new
 * ones arrive. equals() compares without building the text, while reveal() rebuilds it in a
 * PlainSecret whose destructor wipes that copy.
 */
#include "REVivavi/pix/SecretText.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace revivavi::pix {
namespace {
void wipe(std::string& s) {
    // Cleansed before clear(), which would leave no size to cleanse; a plain memset here could be
    // dropped as a dead store.
    if (!s.empty()) OPENSSL_cleanse(s.data(), s.size());
    s.clear();
    s.shrink_to_fit();
}
}  // namespace

PlainSecret::~PlainSecret() { wipe(value_); }

SecretText::SecretText(const SecretText& other) : scrambled_(other.scrambled_), pad_(other.pad_) {}

SecretText& SecretText::operator=(const SecretText& other) {
    if (this != &other) {
        clear();
        scrambled_ = other.scrambled_;
        pad_ = other.pad_;
    }
    return *this;
}

SecretText::SecretText(SecretText&& other) noexcept
    : scrambled_(std::move(other.scrambled_)), pad_(std::move(other.pad_)) {
    // A moved-from string may hold anything, so both are emptied and the source reads as an empty
    // secret.
    other.scrambled_.clear();
    other.pad_.clear();
}

SecretText& SecretText::operator=(SecretText&& other) noexcept {
    if (this != &other) {
        clear();
        scrambled_ = std::move(other.scrambled_);
        pad_ = std::move(other.pad_);
        other.scrambled_.clear();
        other.pad_.clear();
    }
    return *this;
}

void SecretText::assign(std::string_view plain) {
    clear();
    if (plain.empty()) return;
    pad_.resize(plain.size());
    if (RAND_bytes(reinterpret_cast<unsigned char*>(pad_.data()), int(pad_.size())) != 1)
        throw std::runtime_error("RAND_bytes failed");
    scrambled_.resize(plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) scrambled_[i] = char(plain[i] ^ pad_[i]);
}

void SecretText::clear() {
    wipe(scrambled_);
    wipe(pad_);
}

bool SecretText::equals(std::string_view plain) const {
    if (plain.size() != scrambled_.size()) return false;
    unsigned char diff = 0;
    // Differences are gathered over the full length, so the time taken does not show where the
    // first one lies.
    for (std::size_t i = 0; i < plain.size(); ++i)
        diff |= static_cast<unsigned char>(plain[i] ^ scrambled_[i] ^ pad_[i]);
    return diff == 0;
}

PlainSecret SecretText::reveal() const {
    std::string plain(scrambled_.size(), '\0');
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = char(scrambled_[i] ^ pad_[i]);
    return PlainSecret(std::move(plain));
}

}  // namespace revivavi::pix
