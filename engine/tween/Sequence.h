// A tween made of other tweens, intervals and callbacks laid out on one timeline:
//
//   Sequence s = runner.CreateSequence();
//   s.Append(Move(panel, shown, 0.3f));         // 0.0 - 0.3
//   s.Join(Fade(panel, 1.0f, 0.3f));            // 0.0 - 0.3, beside the move
//   s.AppendInterval(1.0f);                     // 0.3 - 1.3
//   s.AppendCallback([&] { banner.Hide(); });   // at 1.3
//   s.Insert(0.1f, Scale(icon, big, 0.5f));     // 0.1 - 0.6
//
// A placed tween's delay and loops are part of its stretch of the timeline (a tween that loops
// forever cannot be placed); configure it before placing it. Placed tweens read their start values
// when the timeline first reaches them and keep them for later cycles of the sequence. Callbacks
// run when the timeline passes their time going forwards. Its own settings (ease, loops, delay,
// callbacks) work as for any tween; its ease bends the timeline.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace Velmora::Tweening {

class Sequence : public Tween {
public:
    Sequence() = default;

    // At the current end of the timeline.
    Sequence& Append(Tween tween);
    // At the start of the tween or callback placed last (at 0 when there is none).
    Sequence& Join(Tween tween);
    // At `seconds` from the start, whatever lies there already.
    Sequence& Insert(float seconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything placed so far `seconds` later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    friend class Detail::TweenStore;
    explicit Sequence(Tween tween) : Tween(std::move(tween)) {}
};

}  // namespace Velmora::Tweening
