// Reads JSON through nlohmann's SAX interface, counting lines as the lexer consumes the text,
// and checks the types of the values that scene files hold.
#include "SceneJson.h"

#include "SceneLoader.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <unordered_set>
#include <vector>

namespace rt::scenejson {

namespace {

// Where the lexer is: the line of the last character it consumed and of the one before it
// (a number is only known to end when the character after it has been read).
struct LexerPlace {
    int line = 1;
    int lineBeforeLast = 1;
};

// Hands the text to the lexer one character at a time and counts the newlines it passes.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator() = default;
    CountingIterator(const char* at, LexerPlace* place) : at_(at), place_(place) {}

    const char& operator*() const { return *at_; }
    CountingIterator& operator++() {
        // Saved before the newline is counted, because a number ends one character late. In "7\n"
        // the lexer has already passed the newline when it reports 7: line is 2 by then, but
        // lineBeforeLast is still 1, where the 7 stands.
        place_->lineBeforeLast = place_->line;
        if (*at_ == '\n')
            ++place_->line;
        ++at_;
        return *this;
    }
    // The copy keeps the old position but shares the same LexerPlace, so the count moves on once,
    // whichever iterator is read afterwards.
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    // Compares positions only; both ends of the range point at the same LexerPlace anyway.
    bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

private:
    const char* at_ = nullptr;
    LexerPlace* place_ = nullptr;
};

// Builds the document and notes the line of every value in document order.
class LineRecorder {
public:
    // Keeps a reference, not a copy: the iterators update the place while the parser runs, and
    // each callback must see the line of that moment.
    explicit LineRecorder(const LexerPlace& place) : place_(place) {}

    Json root;
    std::vector<int> lines; // one per value, in document order
    std::string failure;    // set when the reader stopped on a key given twice
    // Taken inside the callback that refuses the input, before the lexer can move on.
    int failureLine = 0;
    bool syntaxError = false;
    std::size_t errorPosition = 0;
    std::string errorMessage;

    // Literals and strings end with a character of their own, so the current line is right for
    // them; numbers need lineBeforeLast. A false result from a callback stops the parse.
    bool null() { return add(Json(nullptr), place_.line); }
    bool boolean(bool v) { return add(Json(v), place_.line); }
    bool number_integer(Json::number_integer_t v) { return add(Json(v), place_.lineBeforeLast); }
    bool number_unsigned(Json::number_unsigned_t v) { return add(Json(v), place_.lineBeforeLast); }
    bool number_float(Json::number_float_t v, const std::string&) {
        return add(Json(v), place_.lineBeforeLast);
    }
    bool string(std::string& v) { return add(Json(std::move(v)), place_.line); }
    // The SAX interface asks for this callback, though JSON text has no binary values. It still
    // adds a value so that `lines` keeps one entry per value.
    bool binary(Json::binary_t&) { return add(Json(nullptr), place_.line); }

    bool start_object(std::size_t) {
        // Pushed before the depth check. If deeper() refuses, the parse stops there and the extra
        // set no longer matters.
        keys_.emplace_back();
        return deeper() && addContainer(Json::object());
    }
    bool start_array(std::size_t) { return deeper() && addContainer(Json::array()); }
    bool end_object() {
        stack_.pop_back();
        // Only objects have a key set, so end_array() must leave keys_ alone or the enclosing
        // object would lose its set.
        keys_.pop_back();
        return true;
    }
    bool end_array() {
        stack_.pop_back();
        return true;
    }
    bool key(std::string& k) {
        // insert() copies the key, so `k` is still whole for the message here and for the move
        // into key_ below.
        if (!keys_.back().insert(k).second) {
            failure = "the key " + inQuotes(k) + " is given twice in one object";
            failureLine = place_.line;
            return false;
        }
        key_ = std::move(k);
        // Remembered until place() takes the value. No other key can come in between, since a
        // nested object is placed before its first key is read.
        keyLine_ = place_.line;
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& lastToken, const Exception& e) {
        syntaxError = true;
        // The lexer stands after the token it could not use; say where that token starts.
        errorPosition = position >= lastToken.size() ? position - lastToken.size() : 0;
        errorMessage = e.what();
        return false;
    }

private:
    // No scene nests this deep; refusing it keeps every later walk of the tree short.
    bool deeper() {
        // stack_ holds the containers still open, the root included. With 99 open a hundredth is
        // accepted; with 100 open the next is refused.
        if (stack_.size() < maxDepth)
            return true;
        failure = "values are nested more than " + std::to_string(maxDepth) + " deep";
        failureLine = place_.line;
        return false;
    }
    static constexpr std::size_t maxDepth = 100;

    // Placement of a new value: the root, an object member (its line is its key's) or an item.
    Json* place(Json value, int line) {
        // An empty stack means the value is the document's root, which may also be a plain number
        // or string.
        if (stack_.empty()) {
            root = std::move(value);
            lines.push_back(line);
            return &root;
        }
        Json& top = *stack_.back();
        if (top.is_object()) {
            lines.push_back(keyLine_);
            // The key is known to be new: append without the ordered map's linear search.
            auto& members = static_cast<Json::object_t::Container&>(top.get_ref<Json::object_t&>());
            // Uses up key_, which the next key() call fills again. The returned address holds
            // while the child is open, because its parent gains no member until the child is
            // closed and popped.
            members.emplace_back(std::move(key_), std::move(value));
            return &members.back().second;
        }
        lines.push_back(line);
        top.push_back(std::move(value));
        return &top.back();
    }
    // place() returns the address of a stored value, never null, so this lets the parse go on.
    bool add(Json value, int line) { return place(std::move(value), line) != nullptr; }
    Json* addContainer(Json value) {
        Json* made = place(std::move(value), place_.line);
        stack_.push_back(made);
        return made;
    }

    const LexerPlace& place_;
    std::vector<Json*> stack_; // pointers stay valid: a container only grows while it is the top
    std::vector<std::unordered_set<std::string>> keys_; // keys of each open object
    std::string key_;
    int keyLine_ = 1;
};

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at line 3,
// column 5: "; we say the place ourselves.
std::string withoutPrefix(const std::string& message) {
    auto colon = message.find(": ");
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

// The reader's message quotes the token it stopped in ("...; last read: 'TOKEN'[; expected
// WHAT]") whole and with its bytes as they are: shown escaped and cut like any outside text.
// The token may hold "'; expected " itself: only a tail that names one of the reader's own
// token kinds is taken for the reader's.
std::string shownSyntaxError(const std::string& message) {
    std::string text = withoutPrefix(message);
    const std::string opening = "; last read: '";
    const std::size_t from = text.find(opening);
    if (from == std::string::npos)
        return text;
    const std::size_t start = from + opening.size();
    std::size_t end = text.size() - (text.back() == '\'' ? 1 : 0);
    for (const char* kind :
         {"true literal", "false literal", "null literal", "string literal", "number literal",
          "'['", "'{'", "']'", "'}'", "':'", "','", "<parse error>", "end of input",
          "'[', '{', or a literal", "<uninitialized>"}) {
        const std::string tail = std::string("'; expected ") + kind;
        if (text.size() >= start + tail.size() &&
            text.compare(text.size() - tail.size(), tail.size(), tail) == 0) {
            end = text.size() - tail.size();
            break;
        }
    }
    end = std::max(start, end);
    return text.substr(0, start) + echo(std::string_view(text).substr(start, end - start)) +
           text.substr(end);
}

// Visits a container before its contents, the same order in which place() filled `lines`, so the
// shared counter `next` pairs the n-th node with the n-th line. The recursion is bounded by the
// nesting limit of LineRecorder.
void walk(const Json& value, const std::vector<int>& lines, std::size_t& next,
          std::unordered_map<const Json*, int>& out) {
    out[&value] = next < lines.size() ? lines[next] : 0;
    ++next;
    if (value.is_object()) {
        for (const auto& member : value.items())
            walk(member.value(), lines, next, out);
    } else if (value.is_array()) {
        for (const auto& item : value)
            walk(item, lines, next, out);
    }
}

} // namespace

Document::Document(const std::string& text, std::string fileName) : file_(std::move(fileName)) {
    LexerPlace place;
    LineRecorder recorder(place);
    CountingIterator first(text.data(), &place);
    CountingIterator last(text.data() + text.size(), &place);
    bool ok = Json::sax_parse(first, last, &recorder);
    if (recorder.syntaxError) {
        int line = 1, column = 1;
        std::size_t end = std::min(recorder.errorPosition, text.size());
        for (std::size_t i = 0; i < end; ++i) {
            if (text[i] == '\n')
                ++line, column = 1;
            else
                ++column;
        }
        throw SceneError(file_, line,
                         "bad JSON at column " + std::to_string(column) + ": " +
                             shownSyntaxError(recorder.errorMessage));
    }
    if (!recorder.failure.empty())
        throw SceneError(file_, recorder.failureLine, recorder.failure);
    if (!ok)
        throw SceneError(file_, place.line, "bad JSON");
    root_ = std::move(recorder.root);
    std::size_t next = 0;
    walk(root_, recorder.lines, next, lines_);
}

int Document::lineOf(const Json& value) const {
    // Looks up the address, not the content. An equal copy of a node is not found and gives 0,
    // which leaves the line out of the error text.
    auto it = lines_.find(&value);
    return it == lines_.end() ? 0 : it->second;
}

void Document::fail(const Json& at, const std::string& what) const {
    throw SceneError(file_, lineOf(at), what);
}

std::string typeName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::boolean:
        return "true or false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return "a number";
    default:
        return "binary data";
    }
}

int wholeNumber(const Document& doc, const Json& value, const std::string& name, int min, int max) {
    // Built only when a check fails. The largest int as `max` stands for no upper limit, so the
    // message then names just the lower one.
    auto range = [&] {
        return max == std::numeric_limits<int>::max()
                   ? "a whole number >= " + std::to_string(min)
                   : "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    };
    if (!value.is_number())
        doc.fail(value, name + " must be " + range() + ", not " + typeName(value));
    // A number written with a fraction or exponent passes if its value is whole: 3.0 is taken as
    // 3, while 2.5 is refused. Infinity equals its own floor, hence the separate finite test.
    if (value.is_number_float()) {
        double d = value.get<double>();
        if (d != std::floor(d) || !std::isfinite(d))
            doc.fail(value, name + " must be " + range() + ", not " + value.dump());
    }
    // The range is checked as a double, before the cast. A value such as 5000000000 does not fit
    // an int and has to be refused while it is still a double.
    double d = value.get<double>();
    if (d < min || d > max)
        doc.fail(value, name + " must be " + range() + ", not " + value.dump());
    return static_cast<int>(d);
}

ObjectReader::ObjectReader(const Document& doc, const Json& object, std::string what,
                           std::initializer_list<std::string_view> keys)
    : doc_(doc), object_(object), what_(std::move(what)) {
    if (!object.is_object())
        doc.fail(object, "expected " + what_ + " (an object), not " + typeName(object));
    // Runs in file order, so the first unknown key is the one reported, at its own line. `keys` is
    // needed only during construction, whereas the document and the object are held by reference
    // and must outlive the reader.
    for (const auto& member : object.items()) {
        bool known = false;
        for (auto k : keys)
            known = known || k == member.key();
        if (known)
            continue;
        std::string list;
        for (auto k : keys)
            list += (list.empty() ? "" : ", ") + std::string(k);
        doc.fail(member.value(), "unknown key " + inQuotes(member.key()) + " in " + what_ +
                                     " (expected one of: " + list + ")");
    }
}

bool ObjectReader::has(std::string_view key) const {
    return object_.contains(key);
}

const Json* ObjectReader::get(std::string_view key) const {
    // Points into the document rather than at a copy, so the result can be handed to lineOf() and
    // fail().
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

void ObjectReader::fail(std::string_view key, const std::string& what) const {
    // Reports at the key's line if the key is there, otherwise at the line of the object.
    const Json* v = get(key);
    doc_.fail(v ? *v : object_, what);
}

std::optional<std::string> ObjectReader::string(std::string_view key) const {
    // The typed getters share this pattern: an absent key gives nullopt and leaves the default to
    // the caller, while a key written as null is present and fails the type check.
    const Json* v = get(key);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        fail(key, inQuotes(key) + " must be a string, not " + typeName(*v));
    return v->get<std::string>();
}

std::optional<bool> ObjectReader::boolean(std::string_view key) const {
    const Json* v = get(key);
    if (!v)
        return std::nullopt;
    if (!v->is_boolean())
        fail(key, inQuotes(key) + " must be true or false, not " + typeName(*v));
    return v->get<bool>();
}

std::optional<double> ObjectReader::number(std::string_view key) const {
    const Json* v = get(key);
    if (!v)
        return std::nullopt;
    if (!v->is_number())
        fail(key, inQuotes(key) + " must be a number, not " + typeName(*v));
    double d = v->get<double>();
    if (!std::isfinite(d))
        fail(key, inQuotes(key) + " must be a finite number");
    return d;
}

std::optional<int> ObjectReader::integer(std::string_view key, int min, int max) const {
    const Json* v = get(key);
    if (!v)
        return std::nullopt;
    // The range and type checks are those of wholeNumber(); the quoted key serves as the name in
    // its messages.
    return wholeNumber(doc_, *v, inQuotes(key), min, max);
}

} // namespace rt::scenejson
