/*
 * Reads typed settings out of a parsed tree of values. Each accessor checks the kind first and
 * reports a mismatch through `Expected`, which adds a summary of what was found and ends in
 * `Fail`. `Fail` climbs the parent links to name the place, so those links must be set before a
 * value is read.
 */
#include "engine/core/Data.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

/// Keeps products and quotients of settings far from overflow: more is refused, and less than its inverse reads as 0.
constexpr int MaxMagnitude = 1'000'000;

} // namespace

// The base is built before the member, so the message is formatted while the parameter still holds
// its text.
DataError::DataError(std::string file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file, problem)), file(std::move(file)) {}

DataError::DataError(const FileLine& place, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", place.file, place.line, problem)), file(place.file) {}

bool Data::Bool() const {
    if (kind != Kind::Bool) {
        Expected("true or false");
    }
    return number != 0.0;
}

// A whole number written as 2.0 passes and 2.5 does not. Going through `Float` applies the limit
// on magnitude, which keeps the cast within the range of an int.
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
    // 5e-7 times 1,000,000 is 0.5, below 1, so it reads as 0; 0.001 gives 1000 and is kept.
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

// Null means that the record has no such member; a member whose value is null is still found.
// Fails if this is not a record.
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
            // Fails on the member rather than on this record, so the message bears the line and
            // path of the stray key.
            member.UnknownKey(names);
        }
    }
}

// Builds the path from the inside out: the second item of a list "tracks" in the outermost record
// gives "/tracks/1". The outermost value adds no step, since its key is the file name, and an
// empty path is shown as "/".
void Data::Fail(std::string_view problem) const {
    std::string path;
    const Data* value = this;
    for (; value->parent; value = value->parent) {
        const Data& holder = *value->parent;
        // The items of a list have no key, but they lie side by side in the holder's vector, so
        // the distance from its start is the index.
        path.insert(0, '/' + (holder.kind == Kind::List ? std::to_string(value - holder.children.data()) : value->key));
    }
    throw DataError{FileLine{value->key, line}, fmt::format("{}: {}", path.empty() ? "/" : path, problem)};
}

FileLine Data::Place() const {
    const Data* outermost = this;
    while (outermost->parent) {
        outermost = outermost->parent;
    }
    return {outermost->key, line};
}

void Data::Expected(std::string_view what) const {
    Fail(fmt::format("expected {}, found {}", what, Summary()));
}

void Data::UnknownKey(std::span<const std::string_view> known) const {
    Fail(fmt::format("unknown key; expected one of {}", fmt::join(known, ", ")));
}

std::string Data::Summary() const {
    switch (kind) {
    case Kind::Bool: return fmt::format("{}", number != 0.0);
    case Kind::Number: return fmt::format("{}", number);
    // Cuts a long text to 80 characters, to keep the message short.
    case Kind::Text: return fmt::format("\"{:.80}\"", text);
    case Kind::List: return fmt::format("a list of {}", children.size());
    case Kind::Record: return "a record";
    case Kind::Null: break;
    }
    return "null";
}

} // namespace engine
