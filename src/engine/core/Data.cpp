#include "engine/core/Data.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr std::size_t MaxDepth = 128;
constexpr std::uintmax_t MaxFileSize = 32U << 20U;
/// Keeps products and quotients of settings far from overflow: more is refused, and less than its inverse reads as 0.
constexpr int MaxMagnitude = 1'000'000;

/// Feeds the parser and counts the lines it has passed, which the parser keeps to itself.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at;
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
        nlohmann::json::sax_parse(CountingIterator{text.data(), &line},
                                  CountingIterator{text.data() + text.size(), &line}, this,
                                  nlohmann::json::input_format_t::json, true, true);
        root.key = fileName;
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
        nextKey = std::move(name);
        return true;
    }
    bool end_array() override {
        open.pop_back();
        return true;
    }
    bool end_object() override {
        RefuseRepeatedKeys(*open.back());
        return end_array();
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        const auto detail = message.find(" - ");
        Fail(line, detail == std::string_view::npos ? message : message.substr(detail + 3));
    }

private:
    [[noreturn]] void Fail(int where, std::string_view problem) const {
        throw DataError{fmt::format("{}:{}: {:.300}", fileName, where, problem)};
    }

    Data& Append(Data::Kind kind) {
        Data& value = open.empty() ? root : open.back()->children.emplace_back();
        value.kind = kind;
        value.line = line;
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
    int line = 1;
};

std::shared_ptr<const Data> Data::Parse(std::string_view text, std::string fileName) {
    auto root = std::make_shared<Data>();
    DataBuilder{*root, std::move(fileName)}.Build(text);
    return root;
}

std::shared_ptr<const Data> Data::ReadFile(const std::string& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        throw DataError{fmt::format("{}: {}", file, error.message())};
    }
    if (size > MaxFileSize) {
        throw DataError{fmt::format("{}: expected at most {} bytes", file, MaxFileSize)};
    }
    std::string text(size, '\0');
    if (!std::ifstream{file, std::ios::binary}.read(text.data(), static_cast<std::streamsize>(size))) {
        throw DataError{fmt::format("{}: cannot be read", file)};
    }
    return Parse(text, file);
}

bool Data::Bool() const {
    if (kind != Kind::Bool) {
        Expected("true or false");
    }
    return number != 0.0;
}

int Data::Int() const {
    if (kind != Kind::Number || number != std::floor(number)) {
        Expected("a whole number");
    }
    return static_cast<int>(Float());
}

float Data::Float() const {
    if (std::abs(Number()) > MaxMagnitude) {
        Expected(fmt::format("a number from -{0} to {0}", MaxMagnitude));
    }
    return std::abs(number) * MaxMagnitude < 1.0 ? 0.0f : static_cast<float>(number);
}

double Data::Number() const {
    if (kind != Kind::Number) {
        Expected("a number");
    }
    return number;
}

const std::string& Data::Text() const {
    if (kind != Kind::Text) {
        Expected("a text");
    }
    return text;
}

std::size_t Data::Choice(std::span<const char* const> names) const {
    const auto found = std::ranges::find_if(names, [this](const char* name) { return text == name; });
    if (kind != Kind::Text || found == names.end()) {
        Expected(fmt::format("one of {}", fmt::join(names, ", ")));
    }
    return static_cast<std::size_t>(found - names.begin());
}

std::span<const Data> Data::Items() const {
    if (kind != Kind::List) {
        Expected("a list");
    }
    return children;
}

std::span<const Data> Data::Items(std::size_t count) const {
    if (kind != Kind::List || children.size() != count) {
        Expected(fmt::format("a list of {}", count));
    }
    return children;
}

std::span<const Data> Data::Members() const {
    if (kind != Kind::Record) {
        Expected("a record in braces");
    }
    return children;
}

const Data* Data::Find(std::string_view name) const {
    const auto members = Members();
    const auto found = std::ranges::find(members, name, &Data::key);
    return found == members.end() ? nullptr : &*found;
}

const Data& Data::At(std::string_view name) const {
    const Data* member = Find(name);
    if (!member) {
        Fail(fmt::format("expected a member \"{}\"", name));
    }
    return *member;
}

void Data::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const Data& member : Members()) {
        if (std::ranges::find(names, member.key) == names.end()) {
            member.UnknownKey(names);
        }
    }
}

void Data::Fail(std::string_view problem) const {
    std::string path;
    const Data* value = this;
    for (; value->parent; value = value->parent) {
        const Data& holder = *value->parent;
        path.insert(0, '/' + (holder.kind == Kind::List ? std::to_string(value - holder.children.data()) : value->key));
    }
    throw DataError{fmt::format("{}:{}: {}: {}", value->key, line, path.empty() ? "/" : path, problem)};
}

void Data::Expected(std::string_view what) const {
    Fail(fmt::format("expected {}, found {}", what, Summary()));
}

void Data::UnknownKey(std::span<const std::string_view> known) const {
    Fail(fmt::format("unknown key; expected one of {}", fmt::join(known, ", ")));
}

void Data::AdoptChildren() {
    for (Data& child : children) {
        child.parent = this;
        child.AdoptChildren();
    }
}

std::string Data::Summary() const {
    switch (kind) {
    case Kind::Bool: return fmt::format("{}", number != 0.0);
    case Kind::Number: return fmt::format("{}", number);
    case Kind::Text: return fmt::format("\"{:.80}\"", text);
    case Kind::List: return fmt::format("a list of {}", children.size());
    case Kind::Record: return "a record";
    case Kind::Null: break;
    }
    return "null";
}

} // namespace engine
