// Makes the feedback components (vibration, settings, hit feedback) usable in scene files.
#pragma once

namespace Velmora::Feedback {

void RegisterFeedbackTypes();

}  // namespace Velmora::Feedback
