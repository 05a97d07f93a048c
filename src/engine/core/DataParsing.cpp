/*
 * Turns JSON text into a tree of `Data` without building the library's own tree first. `ReadFile`
 * checks the size and loads the text, and `Parse` hands it to `DataBuilder`, whose callbacks
 * append values while the parser runs. `open` holds the chain of lists and records not yet closed,
 * and the last of them receives the next value. Parent links are set once the whole tree stands,
 * because growing vectors move their items.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Data.h"

namespace engine {
namespace {

// Also bounds the recursion of `AdoptChildren` and of destroying the tree.
constexpr std::size_t MaxDepth = 128;
constexpr std::size_t MaxShortList = 1024;
/// The parser's code for a number too large for a double, such as 1e999.
constexpr int NumberOverflow = 406;

/// Feeds the parser and counts the lines it has passed, which the parser keeps to itself.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at;
    // Points into the builder, so that copies of the iterator share one count, and the builder can
    // read it during a callback.
    int* line;
    bool afterBreak = false;

    reference operator*() const { return *at; }
    bool operator==(const CountingIterator& other) const { return at == other.at; }

    // A break counts one character late, because the parser finds the end of a number by reading past it.
    CountingIterator& operator++() {
        *line += afterBreak ? 1 : 0;
        afterBreak = *at++ == '\n';
        return *this;
    }
};

} // namespace

class DataBuilder final : public nlohmann::json::json_sax_t {
public:
    DataBuilder(Data& root, std::string fileName) : root(root), fileName(std::move(fileName)) {}

    void Build(std::string_view text) {
        // The last two arguments refuse text after the outermost value and allow comments. The
        // result can be ignored because `parse_error` throws instead of returning.
        nlohmann::json::sax_parse(CountingIterator{text.data(), &line},
                                  CountingIterator{text.data() + text.size(), &line}, this,
                                  nlohmann::json::input_format_t::json, true, true);
        root.key = fileName;
        // Must come after parsing: a link set earlier would dangle as soon as a vector grew and
        // moved the parent.
        root.AdoptChildren();
    }

    bool null() override { return Scalar(Data::Kind::Null, 0.0); }
    bool boolean(bool value) override { return Scalar(Data::Kind::Bool, value ? 1.0 : 0.0); }
    bool number_integer(number_integer_t value) override {
        return Scalar(Data::Kind::Number, static_cast<double>(value));
    }
    bool number_unsigned(number_unsigned_t value) override {
        return Scalar(Data::Kind::Number, static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t& /*text*/) override {
        return Scalar(Data::Kind::Number, value);
    }
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_object(std::size_t /*size*/) override { return Open(Data::Kind::Record); }
    bool start_array(std::size_t /*size*/) override { return Open(Data::Kind::List); }

    bool string(string_t& value) override {
        Append(Data::Kind::Text).text = std::move(value);
        return true;
    }
    bool key(string_t& name) override {
        // Kept until `Append` gives it to the value that follows.
        nextKey = std::move(name);
        return true;
    }
    bool end_array() override {
        // Growing by doubling leaves up to half of a list unused, which for many short ones adds up to most of the
        // memory. A long one is left as it is: its unused end is never touched, and giving it back would mean a copy.
        if (std::vector<Data>& children = open.back()->children; children.capacity() <= MaxShortList) {
            // This may move the items, but the pointers in `open` lead to this list and those
            // around it, never to its items.
            children.shrink_to_fit();
        }
        open.pop_back();
        return true;
    }
    bool end_object() override {
        RefuseRepeatedKeys(*open.back());
        return end_array();
    }

    bool parse_error(std::size_t /*position*/, const std::string& token,
                     const nlohmann::json::exception& error) override {
        if (error.id == NumberOverflow) {
            Fail(line,
                 fmt::format("expected a number of at most {}, found {}", std::numeric_limits<double>::max(), token));
        }
        // The library puts the reason after " - ", which is 3 characters long. Without that mark
        // the whole message is used.
        const std::string_view message = error.what();
        const auto detail = message.find(" - ");
        Fail(line, detail == std::string_view::npos ? message : message.substr(detail + 3));
    }

private:
    [[noreturn]] void Fail(int where, std::string_view problem) const {
        throw DataError{FileLine{fileName, where}, fmt::format("{:.300}", problem)};
    }

    Data& Append(Data::Kind kind) {
        // Lists and records count as values too, so empty ones cannot get round the limit.
        if (++values > Data::MaxValues) {
            Fail(line, fmt::format("expected at most {} values", Data::MaxValues));
        }
        // Nothing is open only when the outermost value arrives. The reference lasts until the
        // next value is added to the same holder.
        Data& value = open.empty() ? root : open.back()->children.emplace_back();
        value.kind = kind;
        value.line = line;
        // Emptying the key here leaves the items of a list without one.
        value.key = std::exchange(nextKey, {});
        return value;
    }

    bool Scalar(Data::Kind kind, double number) {
        Append(kind).number = number;
        return true;
    }

    bool Open(Data::Kind kind) {
        if (open.size() == MaxDepth) {
            Fail(line, fmt::format("expected at most {} levels of nesting", MaxDepth));
        }
        // The pointer stays good while it is in `open`, because new values go into the innermost
        // holder and its own siblings can come only after it closes.
        open.push_back(&Append(kind));
        return true;
    }

    void RefuseRepeatedKeys(const Data& record) const {
        std::vector<std::pair<std::string_view, int>> keys;
        for (const Data& member : record.children) {
            keys.emplace_back(member.key, member.line);
        }
        std::ranges::sort(keys);
        const auto twin = std::ranges::adjacent_find(keys, {}, &std::pair<std::string_view, int>::first);
        if (twin != keys.end()) {
            Fail(std::next(twin)->second, fmt::format("expected \"{}\" only once", twin->first));
        }
    }

    Data& root;
    std::string fileName;
    std::vector<Data*> open;
    std::string nextKey;
    std::size_t values = 0;
    int line = 1;
};

std::shared_ptr<const Data> Data::Parse(std::string_view text, std::string fileName) {
    // The children will point at the root, so it is put in its final place before they are built.
    auto root = std::make_shared<Data>();
    DataBuilder{*root, std::move(fileName)}.Build(text);
    return root;
}

std::shared_ptr<const Data> Data::ReadFile(const std::string& file) {
    std::error_code error;
    // The size is checked before the text is allocated, so an oversized file costs no memory.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        throw DataError{file, error.message()};
    }
    if (size > MaxFileSize) {
        throw DataError{file, fmt::format("expected at most {} bytes", MaxFileSize)};
    }
    std::string text(size, '\0');
    // Fails both when the file cannot be opened and when it yields fewer bytes than its size
    // promised.
    if (!std::ifstream{file, std::ios::binary}.read(text.data(), static_cast<std::streamsize>(size))) {
        throw DataError{file, "cannot be read"};
    }
    return Parse(text, file);
}

void Data::AdoptChildren() {
    for (Data& child : children) {
        child.parent = this;
        child.AdoptChildren();
    }
}

} // namespace engine
