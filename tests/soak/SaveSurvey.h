#pragma once

#include "Core/SaveManager.h"

#include <optional>
#include <string>
#include <vector>

/// A number of a save: where it lies in the payload, its type, the values that the reader takes and the one
/// that it holds. Flags take 0 and 1, but their byte holds any.
struct SavedNumber {
    enum class Kind { Flag, Signed, Unsigned, Floating };

    std::string path; ///< "城池列表[3].12": the twelfth member of the fourth city
    std::size_t offset;
    std::size_t width;
    Kind kind;
    /// What the type holds, and the part of it that the reader takes.
    platform::Range type;
    platform::Range legal;
    Amount saved;
    /// Outside every list, or in the first record of each.
    bool isFirstOfItsLists;
};

struct SavedList {
    std::string path;
    std::size_t length;
    bool isFirstOfItsLists;
};

/// Every number and list of a save, in the order of the file. The ranges come from the records themselves:
/// whatever range a record or the list of saved fields gives a number is the one that the survey sees.
struct SaveSurvey {
    explicit SaveSurvey(SaveManager record);

    std::vector<SavedNumber> numbers;
    std::vector<SavedList> lists;
    std::size_t payloadSize = 0;
};

/// The first number of a payload that the reader would refuse, as "城池列表[3].12 = -1": nothing when every
/// one is in its range, though a check between records may still refuse the file.
std::optional<std::string> firstOutOfItsRange(std::string_view payload);

/// Which part of a record that the reader refuses, with every number in its range, breaks a check between
/// records: the one that makes it pass when put back as it stood in a record that loaded.
std::string_view refusingCheck(const SaveManager& refused, const SaveManager& loaded);

enum class ListChange { Empty, Shorter, Longer };

/// The record with its list of that index in the survey's order emptied, cut by one or grown by a copy of
/// its last record (or a new one, when it is empty).
SaveManager changed(SaveManager record, std::size_t list, ListChange change);

/// The payload with one number of the survey set to a value, written as the file writes that number.
std::string changed(std::string payload, const SavedNumber& number, Amount value);
