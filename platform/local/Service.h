#pragma once

// What the local stand-ins for the advertising services and the store have in common.

#include "platform/Node.h"
#include "platform/Timers.h"

namespace platform::local {

/// What an advertising stand-in can be told to get wrong.
enum class AdFault { None, NothingToLoad, PlaybackFails };

/// Answers as a remote service would: never inside the call, but in a step of its own.
inline void later(ui::Action answer) {
    Timers::Instance->after(Milliseconds::zero(), std::move(answer), Timers::Owner::Service);
}

/// Lays a page of a service over the whole game, which stands still until `closePage`.
void openPage(const ui::NodePtr& page);
void closePage(ui::Node& page);

} // namespace platform::local
