#include "Arguments.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "Session.h"

namespace playtest {
namespace {

constexpr std::string_view Blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t index = 0; index < line.size(); ++index) {
        if (line[index] == '#' && !quoted) {
            return line.substr(0, index);
        }
        quoted ^= line[index] == '"';
        index += line[index] == '\\' ? 1 : 0;
    }
    return line;
}

template <class T>
T Parse(const std::string& word, std::string_view kind, T lowest, T highest) {
    T value{};
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc{} || stop != end || !(value >= lowest && value <= highest)) {
        throw Failure{fmt::format("expected {} from {} to {}, found \"{}\"", kind, lowest, highest, word)};
    }
    return value;
}

} // namespace

Arguments::Arguments(std::string_view line) : rest(Trimmed(WithoutComment(line))) {}

std::string Arguments::Word() {
    if (rest.empty()) {
        throw Failure{"an argument is missing"};
    }
    const std::string_view word = rest.substr(0, rest.find_first_of(Blanks));
    rest = Trimmed(rest.substr(word.size()));
    return std::string{word};
}

bool Arguments::Take(std::string_view word) {
    if (rest.substr(0, rest.find_first_of(Blanks)) != word) {
        return false;
    }
    Word();
    return true;
}

std::string Arguments::Rest() {
    std::string all{rest};
    Word();
    rest = {};
    return all;
}

float Arguments::Number(float lowest, float highest) {
    return Parse(Word(), "a number", lowest, highest);
}

int Arguments::WholeNumber(int lowest, int highest) {
    return Parse(Word(), "a whole number", lowest, highest);
}

void Arguments::End() const {
    if (!rest.empty()) {
        throw Failure{fmt::format("expected no more arguments, found \"{}\"", rest)};
    }
}

} // namespace playtest
