#pragma once
// Client secrets, tokens, passwords and key or certificate contents. The value is held XOR-ed with a
// random pad of its own length, so a memory dump or a stray debug print never shows it in the clear;
// both are wiped when the value is replaced or destroyed. There is no stream operator and no implicit
// conversion: a secret reaches text only through reveal(), on purpose.
#include <QByteArray>
#include <string>
#include <string_view>

namespace revivavi::pix {

// A plain copy handed out by SecretText::reveal(); wiped when it goes out of scope.
class PlainSecret {
  public:
    explicit PlainSecret(std::string value) : value_(std::move(value)) {}
    ~PlainSecret();
    PlainSecret(const PlainSecret&) = delete;
    PlainSecret& operator=(const PlainSecret&) = delete;
    const std::string& str() const { return value_; }
    QByteArray bytes() const { return QByteArray(value_.data(), qsizetype(value_.size())); }

  private:
    std::string value_;
};

class SecretText {
  public:
    SecretText() = default;
    explicit SecretText(std::string_view plain) { assign(plain); }
    SecretText(const SecretText& other);
    SecretText& operator=(const SecretText& other);
    SecretText(SecretText&& other) noexcept;
    SecretText& operator=(SecretText&& other) noexcept;
    ~SecretText() { clear(); }

    void assign(std::string_view plain);
    void clear();
    bool empty() const { return scrambled_.empty(); }
    std::size_t size() const { return scrambled_.size(); }
    bool equals(std::string_view plain) const;
    // Two secrets are equal when their plain texts are, whatever their pads.
    bool operator==(const SecretText& other) const { return equals(other.reveal().str()); }
    PlainSecret reveal() const;

  private:
    std::string scrambled_;
    std::string pad_;
};

}  // namespace revivavi::pix
