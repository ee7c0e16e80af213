#include "Platform/NodeGraph/Text/Detail/Document.h"

#include "Platform/NodeGraph/GraphTextError.h"
#include "Platform/NodeGraph/Text/Detail/Format.h"
#include "Platform/NodeGraph/Text/Detail/Json.h"

#include <algorithm>
#include <clocale>
#include <deque>
#include <new>

namespace Tessvane::inline Platform::Detail {
namespace {

/// Columns count bytes.
[[noreturn]] void FailAt(std::string_view text, std::size_t offset, const std::string& problem) {
    const std::string_view before = text.substr(0, offset);
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const std::size_t lastBreak = before.rfind('\n');
    const std::size_t column = lastBreak == std::string_view::npos ? before.size() + 1 : before.size() - lastBreak;
    throw GraphTextError("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + problem + '.');
}

/// The library's message without its own position, and without its quotation of the input, which can be of any length
/// and need not be UTF-8.
std::string ProblemIn(const Json::exception& error) {
    std::string_view message = error.what();
    const std::size_t start = message.find(" - ");
    if (start == std::string_view::npos) return "A number is too large";
    message.remove_prefix(start + 3);
    return "Broken JSON: " + std::string(message.substr(0, message.find("; last read")));
}

/// Puts the calling thread, and no other, into the "C" locale while it lasts. The library reads a float with `strtof`
/// after putting in the first byte of the locale's decimal separator, which loses the fraction where that has several.
class PlainLocale {
public:
    PlainLocale() : _plain(newlocale(LC_ALL_MASK, "C", nullptr)) {
        if (_plain == nullptr) throw std::bad_alloc();
        _previous = uselocale(_plain);
    }

    ~PlainLocale() {
        uselocale(_previous);
        freelocale(_plain);
    }

    PlainLocale(const PlainLocale&) = delete;
    PlainLocale& operator=(const PlainLocale&) = delete;

private:
    locale_t _plain;
    locale_t _previous = nullptr;
};

class DocumentBuilder final : public nlohmann::json_sax<Json> {
public:
    DocumentBuilder(std::string_view text, Document& document) : _text(text), _document(document) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override { return Add(value); }
    bool string(std::string& value) override { return Add(Keep(value)); }
    bool binary(binary_t& /*value*/) override { return false; }

    bool number_float(float value, const std::string& spelling) override {
        const bool meansZero = spelling.find_first_of("123456789") >= spelling.find_first_of("eE");
        if (value == 0 && !meansZero) NextPlace().Fail("The number is too small for a float");
        return Add(value);
    }

    bool start_object(std::size_t /*size*/) override { return Open(Document::Object()); }
    bool start_array(std::size_t /*size*/) override { return Open(Document::List()); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        _open.back().Key = name;
        return true;
    }

    bool end_object() override {
        const std::size_t object = _open.back().Index;
        const Place where = _open.back().Where;
        Close();

        // Sorted, so that an object with very many members cannot take quadratic time.
        _keys.clear();
        _document.ForEachWithin(
            object, [&](std::size_t member) { _keys.push_back(_document.Spell(_document.Values[member].Key)); });
        std::ranges::sort(_keys);
        const auto repeated = std::ranges::adjacent_find(_keys);
        if (repeated != _keys.end()) Place(where, *repeated).Fail("The key is there twice");
        return true;
    }

    bool parse_error(std::size_t bytesRead, const std::string& /*token*/, const Json::exception& error) override {
        FailAt(_text, std::max<std::size_t>(bytesRead, 1) - 1, ProblemIn(error));
    }

private:
    struct Container {
        std::size_t Index;
        Place Where;
        std::size_t Count = 0;
        std::string Key{}; ///< Of the member that is being read.
    };

    [[nodiscard]] Place NextPlace() const {
        if (_open.empty()) return {};
        const Container& parent = _open.back();
        const bool isList = std::holds_alternative<Document::List>(_document.Values[parent.Index].Holds);
        return isList ? Place(parent.Where, parent.Count) : Place(parent.Where, parent.Key);
    }

    Document::Text Keep(const std::string& text) {
        _document.Characters += text;
        return {_document.Characters.size() - text.size(), text.size()};
    }

    bool Add(Document::Content content) {
        NextPlace().CheckDepth();
        Document::Text name;
        if (!_open.empty()) {
            name = Keep(_open.back().Key);
            ++_open.back().Count;
        }
        _document.Values.push_back({name, content, _document.Values.size() + 1});
        return true;
    }

    bool Open(Document::Content kind) {
        const Container container{_document.Values.size(), NextPlace()};
        Add(kind);
        _open.push_back(container);
        return true;
    }

    bool Close() {
        _document.Values[_open.back().Index].End = _document.Values.size();
        _open.pop_back();
        return true;
    }

    std::string_view _text;
    Document& _document;
    std::deque<Container> _open; ///< A deque, since each place points into the entry before it.
    std::vector<std::string_view> _keys;
};

} // namespace

Document Document::Parse(std::string_view text) {
    // The library takes a zero for the end of the input.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
        FailAt(text, zero, "Broken JSON: a zero byte");
    }
    Document document;
    DocumentBuilder builder(text, document);
    const PlainLocale locale;
    Json::sax_parse(text.begin(), text.end(), &builder);
    return document;
}

} // namespace Tessvane::inline Platform::Detail
