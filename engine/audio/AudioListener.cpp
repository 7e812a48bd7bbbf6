/*
 * Keeps the enabled listeners in the order they were enabled, so that the front one is the
 * listener that hears and the next takes over when it leaves.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace Velmora::Audio {

namespace {

std::vector<AudioListener*>& EnabledList() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

void Forget(AudioListener* listener) { std::erase(EnabledList(), listener); }

}  // namespace

AudioListener::~AudioListener() { Forget(this); }

ListenerPose AudioListener::Pose() const {
    const Scenes::Transform& transform = GetTransform();
    return {transform.Position(), transform.Right()};
}

void AudioListener::OnEnable() {
    // Removing first keeps each listener in the list at most once; one enabled again goes to the
    // back.
    Forget(this);
    EnabledList().push_back(this);
}

void AudioListener::OnDisable() { Forget(this); }

AudioListener* AudioListener::Active() { return EnabledList().empty() ? nullptr : EnabledList().front(); }

}  // namespace Velmora::Audio
