#include "Mutator.h"

#include <array>

#include "support/Antics.h"

namespace fuzz {
namespace {

constexpr std::array Edges{0.0,   1e-45, 1e-30, 1e-6,   0.001,  0.5,     0.999,   31.0, 64.0, 100.0,
                           255.0, 256.0, 512.0, 1000.0, 4096.0, 16384.0, 65536.0, 1e6,  1e6,  1e6};

constexpr std::array OddTexts{"",     " ",       ".",           "..",        "../..",       "/",
                              "{}",   "{0}{1",   "%s%n",        "\n\n",      "ä€𝄞",         "<b><color=red>a",
                              "</b>", "<color=", "<size=1e9>W", "#00000000", "<Keyboard>/", "all"};

template <class Container>
auto AnyPlaceIn(engine::Random& dice, Container& container) {
    return std::next(container.begin(), dice.Below(static_cast<int>(container.size())));
}

} // namespace

Json Mutator::Number() {
    if (OneIn(dice, 200)) {
        return Pick(dice, std::array{2147483648.0, -3e38, 1e300});
    }
    const double size = OneIn(dice, 2) ? dice.Below(Pick(dice, std::array{3, 12})) : Pick(dice, Edges);
    return OneIn(dice, 4) ? -size : size;
}

Json Mutator::Numbers(int count) {
    const Json common = Number();
    Json list = Json::array();
    while (std::ssize(list) < count) {
        list.push_back(OneIn(dice, 2) ? common : Number());
    }
    return list;
}

Json Mutator::Text() {
    std::string text;
    const std::string piece = Pick(dice, OddTexts);
    for (int left = OneIn(dice, 8) ? 2000 : 1; left > 0; --left) {
        text += piece;
    }
    return text;
}

Json Mutator::Precedent(const std::string& key) {
    const auto found = corpus.valuesByKey.find(key);
    return found == corpus.valuesByKey.end() ? Json{} : *Pick(dice, found->second);
}

void Mutator::Mutate(Json& document) {
    Json& value = *Pick(dice, ValuesIn(document));
    if (OneIn(dice, 12)) {
        value = Anything();
    } else if (value.is_number()) {
        value = Number();
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string()) {
        MutateText(value);
    } else if (value.is_array() && !value.empty()) {
        MutateList(value);
    } else if (value.is_object() && !value.empty()) {
        MutateRecord(value);
    }
}

std::string Mutator::Write(const Json& document) {
    std::string text = Dump(document);
    if (OneIn(dice, 20)) {
        const auto place = AnyPlaceIn(dice, text);
        switch (dice.Below(3)) {
        case 0: text.erase(place, text.end()); break;
        case 1: *place = static_cast<char>(dice.Below(256)); break;
        default: text.insert(place, 1000, Pick(dice, std::string_view{"[{9\"\\"})); break;
        }
    }
    return text;
}

Json Mutator::Anything() {
    return Pick(dice, std::array{Json{}, Json(true), Json::array(), Json::object(), Number(), Numbers(dice.Below(5)),
                                 Text(), Precedent(AnyPlaceIn(dice, corpus.valuesByKey)->first)});
}

void Mutator::MutateText(Json& value) {
    std::string text = value.get<std::string>();
    for (const auto& [folder, names] : corpus.namesByFolder) {
        // The name of an asset becomes that of another, or the asset written in place.
        if (const auto asset = corpus.files.find(Corpus::FileOf(folder, text));
            asset != corpus.files.end() && OneIn(dice, 2)) {
            value = OneIn(dice, 2) ? asset->second : Json(Pick(dice, names));
            return;
        }
    }
    if (text.empty() || OneIn(dice, 2)) {
        value = Text();
    } else {
        // In a floor plan this moves, doubles or removes what stands on a cell.
        const char other = Pick(dice, text);
        *AnyPlaceIn(dice, text) = other;
        value = text;
    }
}

void Mutator::MutateList(Json& list) {
    const Json item = *AnyPlaceIn(dice, list);
    switch (dice.Below(5)) {
    case 0: list.insert(AnyPlaceIn(dice, list), item); break;
    case 1: *AnyPlaceIn(dice, list) = item; break;
    case 2: list.erase(AnyPlaceIn(dice, list), list.end()); break;
    default: list.erase(AnyPlaceIn(dice, list)); break;
    }
}

void Mutator::MutateRecord(Json& record) {
    const std::string key = AnyPlaceIn(dice, record).key();
    if (OneIn(dice, 2)) {
        record.erase(key);
    } else {
        record[key] = Precedent(key);
    }
}

} // namespace fuzz
