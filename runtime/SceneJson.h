// Scene file JSON read with the line of every value, and typed access to its objects, so that
// every error of a scene file can name its file and line.
#pragma once

#include "EchoText.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rt::scenejson {

// Members keep the order of the file, so that reading order is document order.
using Json = nlohmann::ordered_json;

class Document {
public:
    // Throws SceneError naming the line and column of a syntax error or of a key given twice.
    Document(const std::string& text, std::string fileName);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const Json& root() const { return root_; }
    const std::string& file() const { return file_; }
    // The line where `value` (a node of this document) starts; a member's line is its key's.
    int lineOf(const Json& value) const;
    [[noreturn]] void fail(const Json& at, const std::string& what) const;

private:
    std::string file_;
    Json root_;
    std::unordered_map<const Json*, int> lines_;
};

// A JSON type in words, for messages: "a number", "a string", ...
std::string typeName(const Json& value);

// One JSON object of a document read against the keys it may hold. Construction fails on a
// value that is not an object and on an unknown key; the getters fail on a wrong type.
class ObjectReader {
public:
    ObjectReader(const Document& doc, const Json& object, std::string what,
                 std::initializer_list<std::string_view> keys);

    const Json& object() const { return object_; }
    const Document& document() const { return doc_; }
    int line() const { return doc_.lineOf(object_); }
    bool has(std::string_view key) const;
    const Json* get(std::string_view key) const; // nullptr when absent

    std::optional<std::string> string(std::string_view key) const;
    std::optional<bool> boolean(std::string_view key) const;
    // A finite number.
    std::optional<double> number(std::string_view key) const;
    // A whole number in [min, max].
    std::optional<int> integer(std::string_view key, int min, int max) const;
    [[noreturn]] void fail(const std::string& what) const { doc_.fail(object_, what); }
    [[noreturn]] void fail(std::string_view key, const std::string& what) const;

private:
    const Document& doc_;
    const Json& object_;
    std::string what_;
};

// Checks of single values that other readers share.
int wholeNumber(const Document& doc, const Json& value, const std::string& name, int min, int max);
// Outside text in a message: escaped and cut (rt::inQuotes).
using rt::inQuotes;

} // namespace rt::scenejson
