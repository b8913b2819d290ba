/*
 * Names the founder of a faction and tells whether two provinces touch. Each province has a row of
 * neighbours stored as bits, so the question comes down to testing one bit.
 */
#include "Core/World.h"

#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Core/Text.h"

namespace {

// The order must match kProvinceNames, since each value is both a row of kNeighbours and a bit
// within it.
enum Province { 司州, 幽州, 并州, 冀州, 雍州, 凉州, 兖州, 青州, 豫州, 徐州, 扬州, 荆州, 交州, 益州 };

template <class... Provinces>
constexpr unsigned setOf(Provinces... provinces) {
    // 司州 is 0 and 并州 is 2, so the two together give 1 | 4 = 5.
    return (... | (1U << provinces));
}

// Each border is entered in both rows, because areAdjacent reads only the row of its first
// argument. Each row also holds its own province.
constexpr std::array<unsigned, kProvinceCount> kNeighbours{
    setOf(司州, 并州, 冀州, 凉州, 兖州, 豫州, 荆州, 益州), // 司州
    setOf(幽州, 并州, 冀州),                               // 幽州
    setOf(司州, 幽州, 并州, 冀州, 凉州),                   // 并州
    setOf(司州, 幽州, 并州, 冀州, 兖州, 青州),             // 冀州
    setOf(雍州, 凉州),                                     // 雍州
    setOf(司州, 并州, 雍州, 凉州, 益州),                   // 凉州
    setOf(司州, 冀州, 兖州, 青州, 豫州, 徐州),             // 兖州
    setOf(冀州, 兖州, 青州, 徐州),                         // 青州
    setOf(司州, 兖州, 豫州, 徐州, 扬州, 荆州),             // 豫州
    setOf(兖州, 青州, 豫州, 徐州, 扬州),                   // 徐州
    setOf(豫州, 徐州, 扬州, 荆州, 交州),                   // 扬州
    setOf(司州, 豫州, 扬州, 荆州, 交州, 益州),             // 荆州
    setOf(扬州, 荆州, 交州, 益州),                         // 交州
    setOf(司州, 凉州, 荆州, 交州, 益州),                   // 益州
};

} // namespace

std::string lordName(int factionId) {
    return factionId == kOwnFactionId ? player().姓名 : std::string(nameAt(kLordNames, factionId - 1));
}

bool areAdjacent(int province, int otherProvince) {
    const unsigned* neighbours = rowOf(kNeighbours, province);
    // Both numbers are checked before the shift, which would be undefined for a negative or too
    // large one.
    return neighbours && rowOf(kNeighbours, otherProvince) && (*neighbours & setOf(otherProvince)) != 0;
}
