#pragma once
// JSON read the way the system's readers need it: an object that names one key twice is refused.
// The standard leaves such an object's meaning open; a parser that lets the last one win would act on
// a value ("ValorDocumento" given twice) its writer may never have meant, or lose a whole list
// ("Titulos" given twice), without a word.
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zeldu {

// A key given twice: the key, where its object stands ("Titulos[1].Cedente", empty for the document
// itself; members joined by ".", list items as "[n]" counted from 0), and the lines (from 1) of the
// first and the second time.
class JsonRepeatedKey : public std::runtime_error {
  public:
    JsonRepeatedKey(std::string key, std::string path, int firstLine, int line);
    const std::string& key() const { return key_; }
    const std::string& path() const { return path_; }
    int firstLine() const { return firstLine_; }
    int line() const { return line_; }

  private:
    std::string key_;
    std::string path_;
    int firstLine_;
    int line_;
};

// Parses as nlohmann's parse does, raising the same parse errors for text that is no JSON, and
// JsonRepeatedKey for an object that names a key twice. Keys keep the order they are written in.
nlohmann::ordered_json parseJsonUniqueKeys(std::string_view text);

// A character iterator over a text that counts the line feeds it has passed, so that a SAX handler
// driven by nlohmann's parser knows the line of the key or value it is given.
class JsonLineCounter {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    JsonLineCounter(const char* position, int* line) : position_(position), line_(line) {}
    const char& operator*() const { return *position_; }
    JsonLineCounter& operator++() {
        if (*position_ == '\n') ++*line_;
        ++position_;
        return *this;
    }
    JsonLineCounter operator++(int) {
        JsonLineCounter before = *this;
        ++*this;
        return before;
    }
    bool operator==(const JsonLineCounter& other) const { return position_ == other.position_; }
    bool operator!=(const JsonLineCounter& other) const { return position_ != other.position_; }

  private:
    const char* position_;
    int* line_;
};

}  // namespace zeldu
