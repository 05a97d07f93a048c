#pragma once

#include "Corpus.h"
#include "engine/core/Random.h"

namespace fuzz {

/// Makes up values and spoils documents, knowing only what the corpus shows of their format.
class Mutator {
public:
    Mutator(const Corpus& corpus, engine::Random& dice) : corpus(corpus), dice(dice) {}

    /// Small more often than not, and otherwise at some edge.
    Json Number();
    Json Numbers(int count);
    Json Text();
    /// What some file has for that key, or null.
    Json Precedent(const std::string& key);

    /// Changes, adds or removes one value somewhere.
    void Mutate(Json& document);
    /// The document as a file, now and then with damaged bytes.
    std::string Write(const Json& document);

private:
    Json Anything();
    void MutateText(Json& value);
    void MutateList(Json& list);
    void MutateRecord(Json& record);

    const Corpus& corpus;
    engine::Random& dice;
};

} // namespace fuzz
