#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A line of a file, where something was described.
struct FileLine {
    std::string file;
    int line = 0;
};

/// Says which file is broken, where, and what was expected there.
class DataError : public std::runtime_error {
public:
    /// A fault that lies in no one file.
    explicit DataError(const std::string& problem) : std::runtime_error(problem) {}
    /// Told as "file: problem".
    DataError(std::string file, std::string_view problem);
    /// Told as "file:line: problem".
    DataError(const FileLine& place, std::string_view problem);

    /// The broken file, or empty.
    const std::string& File() const { return file; }

private:
    std::string file;
};

/// One value of a JSON file with comments. It knows its place, and throws a `DataError` when it is not what is asked.
class Data {
public:
    enum class Kind { Null, Bool, Number, Text, List, Record };

    /// Bounds on a file, and on the values read from it, which keep the memory that reading takes below a gigabyte.
    static constexpr std::uintmax_t MaxFileSize = 32U << 20U;
    static constexpr std::size_t MaxValues = 2U << 20U;

    static std::shared_ptr<const Data> Parse(std::string_view text, std::string fileName);
    static std::shared_ptr<const Data> ReadFile(const std::string& file);

    bool Is(Kind wanted) const { return kind == wanted; }
    bool Bool() const;
    int Int() const;
    float Float() const;
    /// Any number, however large.
    double Number() const;
    const std::string& Text() const;
    /// The position of this text among `names`.
    std::size_t Choice(std::span<const char* const> names) const;

    std::span<const Data> Items() const;
    std::span<const Data> Items(std::size_t count) const;

    /// The members of a record, in the order of the file.
    std::span<const Data> Members() const;
    /// The name this value has in its record.
    const std::string& Key() const { return key; }
    const Data* Find(std::string_view name) const;
    const Data& At(std::string_view name) const;
    /// Fails on a member by any other name.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    /// For a message about this value after it has been read.
    FileLine Place() const;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails with "expected …, found …".
    [[noreturn]] void Expected(std::string_view what) const;
    /// Fails on this member, listing the names that would have been understood.
    [[noreturn]] void UnknownKey(std::span<const std::string_view> known) const;

private:
    friend class DataBuilder;

    void AdoptChildren();
    std::string Summary() const;

    Kind kind = Kind::Null;
    int line = 0;
    double number = 0.0;
    std::string text;
    /// For the outermost value, the name of the file.
    std::string key;
    std::vector<Data> children;
    const Data* parent = nullptr;
};

} // namespace engine
