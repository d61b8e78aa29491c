/*
 * Parses JSON into a document that keeps its members' order, and throws when an object gives the
 * same key twice. The parser's events go to UniqueKeyBuilder, which tracks keys and positions in a
 * stack of frames, one for each open object or list, and passes the events on to the library's own
 * document builder. The line number is a local of parseJsonUniqueKeys, shared with both the
 * builder and the input iterators.
 */
#include "platform/core/UniqueKeyJson.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace zeldu {
namespace {

using Json = nlohmann::ordered_json;

// Builds the document as nlohmann's own parser does and keeps, for each object still open, the keys
// it has been given and their lines.
class UniqueKeyBuilder {
  public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    // line is kept as a reference and read anew at each key, so the int must outlive the builder.
    UniqueKeyBuilder(Json& document, const int& line) : dom_(document), line_(line) {}

    bool null() { return value(dom_.null()); }
    bool boolean(bool v) { return value(dom_.boolean(v)); }
    bool number_integer(number_integer_t v) { return value(dom_.number_integer(v)); }
    bool number_unsigned(number_unsigned_t v) { return value(dom_.number_unsigned(v)); }
    bool number_float(number_float_t v, const string_t& s) { return value(dom_.number_float(v, s)); }
    bool string(string_t& v) { return value(dom_.string(v)); }
    bool binary(binary_t& v) { return value(dom_.binary(v)); }
    bool start_object(std::size_t n) {
        frames_.push_back({false, 0, {}, {}});
        return dom_.start_object(n);
    }
    bool start_array(std::size_t n) {
        frames_.push_back({true, 0, {}, {}});
        return dom_.start_array(n);
    }
    bool end_object() { return closed(dom_.end_object()); }
    bool end_array() { return closed(dom_.end_array()); }
    bool key(string_t& key) {
        Frame& object = frames_.back();
        // emplace leaves an existing entry alone, so for a repeated key first still holds the line
        // of its earlier use.
        const auto [first, isNew] = object.lines.emplace(key, line_);
        if (!isNew) throw JsonRepeatedKey(key, pathOfOpenObject(), first->second, line_);
        // Kept before the member's value is read, so a repeat deeper inside that value can name
        // this member in its path.
        object.key = key;
        return dom_.key(key);
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        // dom_ throws by default on malformed text, which is why the result of sax_parse needs no
        // check.
        return dom_.parse_error(position, token, error);
    }

  private:
    struct Frame {
        bool list;
        std::size_t index;  // of the item being read, in a list
        std::string key;    // of the member being read, in an object
        std::unordered_map<std::string, int> lines;
    };

    // A value is done: in a list, the next one is the next item.
    bool value(bool go) {
        if (!frames_.empty() && frames_.back().list) ++frames_.back().index;
        return go;
    }
    bool closed(bool go) {
        // The frame goes first because the closed object or list is itself a value of its parent,
        // and it is the parent's index that must advance.
        frames_.pop_back();
        return value(go);
    }

    std::string pathOfOpenObject() const {
        std::string path;
        // Stops short of the last frame, which is the object holding the repeated key. In
        // {"a":[{},{"b":1,"b":2}]} the frames are an object at "a", a list at index 1 and that
        // object, so the path is "a[1]". A repeat in the outermost object gives an empty path.
        for (std::size_t i = 0; i + 1 < frames_.size(); ++i) {
            const Frame& frame = frames_[i];
            if (frame.list) {
                path += '[' + std::to_string(frame.index) + ']';
            } else {
                if (!path.empty()) path += '.';
                path += frame.key;
            }
        }
        return path;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    const int& line_;
    std::vector<Frame> frames_;
};

}  // namespace

JsonRepeatedKey::JsonRepeatedKey(std::string key, std::string path, int firstLine, int line)
    : std::runtime_error("repeated JSON key " + key),
      key_(std::move(key)),
      path_(std::move(path)),
      firstLine_(firstLine),
      line_(line) {}

Json parseJsonUniqueKeys(std::string_view text) {
    Json document;
    int line = 1;
    UniqueKeyBuilder builder(document, line);
    Json::sax_parse(JsonLineCounter(text.data(), &line), JsonLineCounter(text.data() + text.size(), &line),
                    &builder);
    return document;
}

}  // namespace zeldu
