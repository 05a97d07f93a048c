/*
 * Declares the component that voices the interface: public methods for sounds that other code asks
 * for, and private handlers that OnStart attaches to the bus.
 */
#pragma once

#include "engine/scene/Singleton.h"
#include "game/ui/UIDataStructures.h"

namespace game {

/// Turns what happens in the interface into the audio manager's cues. Silent without an audio manager.
class UIAudioManager : public engine::Component, public engine::Singleton<UIAudioManager> {
public:
    static void Describe(engine::Schema<UIAudioManager>& schema);

    // None of these looks at the two settings below, which hold back only sounds that start from
    // bus events.
    void PlayConfirmSound() const;
    void PlayCancelSound() const;
    void PlayNavigationSound() const;
    void PlayBlockedSound() const;
    void PlayWaitSound() const;
    void PlayPauseSound() const;
    void PlayGameOverSound() const;
    void PlayEvolutionSelectSound() const;
    void PlayStartGameSound() const;
    void PlayMenuLoadingSound() const;

private:
    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;
    void OnInputReceived(UIInputType input) const;
    void OnFeedbackRequested(const FeedbackMessage& message) const;
    void OnNavigated() const;

    bool enableNavigationSounds = true;
    // Covers the sounds for Success and Error messages.
    bool enableFeedbackSounds = true;
};

} // namespace game
