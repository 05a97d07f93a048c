#pragma once

#include <string>
#include <string_view>

namespace playtest {

/// The words of one line of a script, taken from left to right. Throws a `Failure` when one is not what is asked.
class Arguments {
public:
    /// Drops the comment, if there is one.
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }
    std::string Word();
    /// Takes the next word if it is that one.
    bool Take(std::string_view word);
    /// All that is left, blanks included.
    std::string Rest();
    float Number(float lowest, float highest);
    int WholeNumber(int lowest, int highest);
    /// Fails if a word is left.
    void End() const;

private:
    std::string_view rest;
};

} // namespace playtest
