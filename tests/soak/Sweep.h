#pragma once

#include <span>

/// The field sweep: a played world's save with one number or one list at a time set where play would never
/// leave it, loaded through the slot screen and played. scripts/field-sweep describes the arguments. The
/// exit code is 0 when no case was unclean.
int sweep(std::span<char*> arguments);
