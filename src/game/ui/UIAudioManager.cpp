/*
 * Listens to the interface bus and answers inputs, feedback and target changes with cues of the
 * audio manager. The handlers pick a sound and check the settings; the Play methods then pass a
 * cue to the Play helper, which looks up the audio manager at each call. Other code can also call
 * those public methods directly.
 */
#include "game/ui/UIAudioManager.h"

#include "engine/scene/Schema.h"
#include "game/audio/AudioManager.h"
#include "game/ui/UIEventBus.h"

namespace game {
namespace {

// Takes the cue as a member pointer, so the check for a missing audio manager is written once.
void Play(void (AudioManager::*cue)()) {
    if (AudioManager* audio = AudioManager::Instance()) {
        (audio->*cue)();
    }
}

} // namespace

ENGINE_COMPONENT(UIAudioManager);

void UIAudioManager::Describe(engine::Schema<UIAudioManager>& schema) {
    schema.Setting("enableNavigationSounds", &UIAudioManager::enableNavigationSounds);
    schema.Setting("enableFeedbackSounds", &UIAudioManager::enableFeedbackSounds);
}

void UIAudioManager::OnStart() {
    // Without a bus nothing is subscribed, and only direct calls make a sound.
    if (UIEventBus* bus = UIEventBus::Instance()) {
        bus->OnInputReceived.Add(this, &UIAudioManager::OnInputReceived);
        bus->OnFeedbackRequested.Add(this, &UIAudioManager::OnFeedbackRequested);
        // Moving between targets sounds like navigation. The start and the end of a selection are
        // not subscribed to and make no sound here.
        bus->OnTargetSelectionUpdated.Add(this, [this](const TargetSelectionData& /*data*/) { OnNavigated(); });
    }
}

// Only the four directions depend on enableNavigationSounds; confirm, cancel and wait sound
// regardless.
void UIAudioManager::OnInputReceived(UIInputType input) const {
    switch (input) {
    case UIInputType::Confirm: PlayConfirmSound(); break;
    case UIInputType::Cancel: PlayCancelSound(); break;
    case UIInputType::Wait: PlayWaitSound(); break;
    case UIInputType::NavigateUp:
    case UIInputType::NavigateDown:
    case UIInputType::NavigateLeft:
    case UIInputType::NavigateRight: OnNavigated(); break;
    }
}

// Info and Warning messages stay silent even with feedback sounds on.
void UIAudioManager::OnFeedbackRequested(const FeedbackMessage& message) const {
    if (enableFeedbackSounds && message.type == FeedbackMessageType::Success) {
        PlayConfirmSound();
    } else if (enableFeedbackSounds && message.type == FeedbackMessageType::Error) {
        PlayBlockedSound();
    }
}

// The setting is checked here and not in PlayNavigationSound, so a direct call to that method
// sounds even when navigation sounds are off.
void UIAudioManager::OnNavigated() const {
    if (enableNavigationSounds) {
        PlayNavigationSound();
    }
}

void UIAudioManager::PlayConfirmSound() const {
    Play(&AudioManager::PlayButtonClick);
}

void UIAudioManager::PlayCancelSound() const {
    Play(&AudioManager::PlayButtonClickBack);
}

// Shares its cue with PlayConfirmSound, so the two sound alike.
void UIAudioManager::PlayNavigationSound() const {
    Play(&AudioManager::PlayButtonClick);
}

void UIAudioManager::PlayBlockedSound() const {
    Play(&AudioManager::PlayButtonBlocked);
}

void UIAudioManager::PlayWaitSound() const {
    Play(&AudioManager::PlayWaitSound);
}

void UIAudioManager::PlayPauseSound() const {
    Play(&AudioManager::PlayButtonPause);
}

void UIAudioManager::PlayGameOverSound() const {
    Play(&AudioManager::PlayGameOverScreen);
}

void UIAudioManager::PlayEvolutionSelectSound() const {
    Play(&AudioManager::PlayButtonChooseEvolution);
}

void UIAudioManager::PlayStartGameSound() const {
    Play(&AudioManager::PlayButtonStartGame);
}

void UIAudioManager::PlayMenuLoadingSound() const {
    Play(&AudioManager::PlayMainMenuUiLoading);
}

} // namespace game
