#pragma once

/// Throws when a number in the game's records or on its screen has wrapped.
///
/// The sanitizers catch an overflow where it happens. This catches what they let pass, such as a narrowing
/// cast or a cost taken unchecked, by the mark that it leaves: a number lower than any rule can make it.
void checkNumbers();

/// The records alone. Where many numbers stand at the ends of their ranges at once, the screens show sums and
/// stocks far below nothing that the rules do make, and only the ranges tell a wrap.
void checkRecords();
