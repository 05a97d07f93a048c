#pragma once

#include <functional>
#include <memory>
#include <string_view>

/// Lets animator files attach this kind of behaviour to their states. Once, in its source file, which includes
/// Schema.h.
#define ENGINE_STATE_BEHAVIOUR(Class)                                                                                  \
    const ::engine::StateBehaviourKind Class##Registration(#Class, &::engine::ReadStateBehaviour<Class>)

namespace engine {

class Animator;
class Data;
class Reader;

/// Code that accompanies one state of an animator. Every animator has copies of its own.
class StateBehaviour {
public:
    using Factory = std::function<std::unique_ptr<StateBehaviour>()>;

    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& animator) = 0;
    /// `normalizedTime` counts the passes through the state's clip. A state that runs out is last updated with 1.
    virtual void OnStateUpdate(Animator& animator, float normalizedTime) = 0;
    virtual void OnStateExit(Animator& animator) = 0;
};

/// Makes a kind of behaviour known by name. `ENGINE_STATE_BEHAVIOUR` declares one.
class StateBehaviourKind {
public:
    using Loader = StateBehaviour::Factory (*)(const Data&, Reader&);

    StateBehaviourKind(std::string_view name, Loader load);

    /// Reads a member whose key names the kind and whose value holds the settings.
    static StateBehaviour::Factory Read(const Data& member, Reader& reader);
};

template <class T, std::same_as<Reader> CompleteReader>
StateBehaviour::Factory ReadStateBehaviour(const Data& settings, CompleteReader& reader) {
    return [prototype = reader.template As<T>(settings)] { return std::make_unique<T>(prototype); };
}

} // namespace engine
