#pragma once

#include <charconv>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A strict reader of JSON text for the tests: any syntax error throws, numbers are read with
// from_chars so that they compare exactly with the doubles they came from, and objects keep
// their keys in order so that a test can compare the key list itself.
namespace curvestake::json_test {

struct JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = std::vector<std::pair<std::string, JsonValue>>;

struct JsonValue {
  std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<JsonArray>,
               std::shared_ptr<JsonObject>>
      value;
  std::string numberText;  // the number as written

  double number() const { return std::get<double>(value); }
  const std::string& text() const { return std::get<std::string>(value); }
  const JsonArray& array() const { return *std::get<std::shared_ptr<JsonArray>>(value); }
  const JsonObject& object() const { return *std::get<std::shared_ptr<JsonObject>>(value); }
  std::vector<std::string> keys() const {
    std::vector<std::string> names;
    for (const auto& member : object()) names.push_back(member.first);
    return names;
  }
  const JsonValue& operator[](std::string_view key) const {
    for (const auto& member : object()) {
      if (member.first == key) return member.second;
    }
    throw std::out_of_range("no key " + std::string(key));
  }
  const JsonValue& operator[](std::size_t index) const { return array().at(index); }
};

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  JsonValue document() {
    JsonValue value = read();
    skipBlanks();
    if (at_ != text_.size()) fail("text after the value");
    return value;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error("JSON: " + what + " at byte " + std::to_string(at_));
  }
  void skipBlanks() {
    while (at_ < text_.size() &&
           std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
      ++at_;
  }
  bool take(char c) {
    skipBlanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  void expect(char c) {
    if (!take(c)) fail(std::string("expected '") + c + "'");
  }
  bool takeWord(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  std::string readString() {
    expect('"');
    std::string out;
    while (at_ < text_.size() && text_[at_] != '"') {
      char c = text_[at_++];
      if (static_cast<unsigned char>(c) < 0x20) fail("control character in a string");
      if (c == '\\') {
        if (at_ >= text_.size()) fail("cut escape");
        const char e = text_[at_++];
        switch (e) {
          case 'n':
            c = '\n';
            break;
          case 'r':
            c = '\r';
            break;
          case 't':
            c = '\t';
            break;
          case '"':
          case '\\':
          case '/':
            c = e;
            break;
          case 'u': {
            unsigned code = 0;
            if (std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16).ptr !=
                text_.data() + at_ + 4)
              fail("bad \\u escape");
            at_ += 4;
            if (code >= 0x80) fail("the writer escapes only control characters");
            c = static_cast<char>(code);
            break;
          }
          default:
            fail("unknown escape");
        }
      }
      out += c;
    }
    expect('"');
    return out;
  }

  JsonValue read() {
    skipBlanks();
    if (at_ >= text_.size()) fail("no value");
    JsonValue value;
    const char c = text_[at_];
    if (c == '{') {
      ++at_;
      auto object = std::make_shared<JsonObject>();
      if (!take('}')) {
        do {
          skipBlanks();
          std::string key = readString();
          expect(':');
          object->emplace_back(std::move(key), read());
        } while (take(','));
        expect('}');
      }
      value.value = object;
    } else if (c == '[') {
      ++at_;
      auto array = std::make_shared<JsonArray>();
      if (!take(']')) {
        do array->push_back(read());
        while (take(','));
        expect(']');
      }
      value.value = array;
    } else if (c == '"') {
      value.value = readString();
    } else if (takeWord("null")) {
      value.value = nullptr;
    } else if (takeWord("true")) {
      value.value = true;
    } else if (takeWord("false")) {
      value.value = false;
    } else {
      const std::size_t end = text_.find_first_not_of("+-0123456789.eE", at_);
      const std::string_view token = text_.substr(at_, end - at_);
      if (token.empty() || token.front() == '+') fail("not a value");
      double number = 0;
      const auto result = std::from_chars(token.data(), token.data() + token.size(), number);
      if (result.ec != std::errc() || result.ptr != token.data() + token.size()) fail("bad number");
      value.value = number;
      value.numberText = std::string(token);
      at_ += token.size();
    }
    return value;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

inline JsonValue readJson(std::string_view text) { return JsonReader(text).document(); }

}  // namespace curvestake::json_test
