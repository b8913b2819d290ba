#include "soak/Mixes.h"

#include "Household/BaiYeManager/Banks.h"
#include "platform/Serializer.h"

#include <random>
#include <stdexcept>

namespace {

/// One number's value in a random mix: an end of its range, one below the top, 0 where it is legal, or any
/// legal value.
Amount drawn(const platform::Range& legal, std::mt19937_64& bits) {
    const auto [first, last, none] = legal;
    switch (std::uniform_int_distribution(0, 4)(bits)) {
    case 0: return first;
    case 1: return last;
    case 2: return last > first ? last - 1 : last;
    case 3: return legal.holds(0) ? 0 : first;
    default: return std::uniform_int_distribution(first, last)(bits);
    }
}

Amount valueFor(const SavedNumber& number, const Mix& mix, std::mt19937_64& bits) {
    switch (mix.kind) {
    case Mix::Kind::AllAtTheTop: return number.legal.last;
    case Mix::Kind::AllAtTheBottom: return number.legal.first;
    case Mix::Kind::Random: return drawn(number.legal, bits);
    }
    return number.saved;
}

template <class Record, class... Members>
void keep(std::vector<Record>& mixed, const std::vector<Record>& sound, Members Record::*... members) {
    for (std::size_t index = 0; index < mixed.size(); ++index)
        ((mixed[index].*members = sound[index].*members), ...);
}

/// Puts back or mends whatever the checks between records tie to another record.
void keepReferences(SaveManager& mixed, const SaveManager& sound) {
    // Cities, generals and factions are found by their IDs, and name each other by them.
    keep(mixed.城池列表, sound.城池列表, &城池属性::城池序号, &城池属性::归属势力, &城池属性::太守序号);
    keep(mixed.武将列表, sound.武将列表, &武将属性::武将序号, &武将属性::归属势力);
    keep(mixed.势力列表, sound.势力列表, &势力属性::势力ID, &势力属性::领导序号);
    keep(mixed.外交列表, sound.外交列表, &外交属性::势力ID);
    keep(mixed.副本列表, sound.副本列表, &扩张属性::副本id);
    keep(mixed.精通列表, sound.精通列表, &精通属性::精通id);
    mixed.国家官职列表 = sound.国家官职列表;
    mixed.势力序号 = sound.势力序号;
    // A lord or an emperor rules the player's own faction.
    if (mixed.势力序号 != kOwnFactionId &&
        (mixed.身份体系 == Identity::Lord || mixed.身份体系 == Identity::Emperor))
        mixed.身份体系 = sound.身份体系;
    mixed.长江上游控制势力 = sound.长江上游控制势力;
    mixed.长江中游控制势力 = sound.长江中游控制势力;
    mixed.长江下游控制势力 = sound.长江下游控制势力;

    // Members name each other by the numbers that the counter gave out; mothers and those with child stay
    // wives and concubines, one with a mother stays her son, and only the dead hold the life of the dead.
    mixed.家族序号基数 = sound.家族序号基数;
    keep(mixed.家族成员列表, sound.家族成员列表, &家族属性::序号, &家族属性::母亲序号);
    keep(mixed.怀孕列表, sound.怀孕列表, &怀孕属性::怀孕成员ID);
    for (std::size_t index = 0; index < mixed.家族成员列表.size(); ++index) {
        家族属性& member = mixed.家族成员列表[index];
        if (sound.家族成员列表[index].isSpouse() || member.母亲序号 != 0)
            member.关系序号 = sound.家族成员列表[index].关系序号;
        if (!member.isDead() && member.生命值 == kLifeOfTheDead)
            member.生命值 = isMembersLife.first;
    }

    // Deposits and caravans: numbers from their counters, a maturity a year on, a countdown that fits.
    mixed.存款序号基数 = sound.存款序号基数;
    mixed.商队序号基数 = sound.商队序号基数;
    for (auto* deposits : {&mixed.系统钱庄存款列表, &mixed.商业钱庄存款列表})
        for (钱庄属性& deposit : *deposits)
            deposit.到期年份 = maturityYearOf(deposit.存入年份);
    keep(mixed.系统钱庄存款列表, sound.系统钱庄存款列表, &钱庄属性::序号);
    keep(mixed.商业钱庄存款列表, sound.商业钱庄存款列表, &钱庄属性::序号);
    keep(mixed.我的商队列表, sound.我的商队列表, &贸易商队属性::序号, &贸易商队属性::目的地,
         &贸易商队属性::到达时间, &贸易商队属性::状态);
    for (std::size_t index = 0; index < mixed.我的商队列表.size(); ++index) {
        贸易商队属性& caravan = mixed.我的商队列表[index];
        if (caravan.headcount() > caravans::kFullCrew) {
            caravan.成员 = sound.我的商队列表[index].成员;
            caravan.护卫 = sound.我的商队列表[index].护卫;
        }
    }

    // A pledge only while there is a debt.
    if (mixed.借款剩余还款钱数 > 0) {
        mixed.借款抵押农田数 = std::max<Amount>(mixed.借款抵押农田数, 1);
    } else {
        mixed.借款抵押农田数 = 0;
        mixed.借款剩余还款天数 = 0;
    }

    // A mix that begins dead would play nothing.
    mixed.死亡状态 = sound.死亡状态;

    // Days that exist.
    mixed.日 = std::min(mixed.日, TimeManager::daysInMonth(mixed.月));
    mixed.上次点卯时间 = sound.上次点卯时间;
}

} // namespace

SaveManager mixed(const SaveManager& sound, const SaveSurvey& survey, const Mix& mix) {
    std::string payload =
        platform::encode(sound, SaveManager::version()).substr(platform::detail::kHeaderSize);
    std::mt19937_64 bits(mix.seed);
    for (const SavedNumber& number : survey.numbers)
        if (number.kind != SavedNumber::Kind::Floating)
            payload = changed(std::move(payload), number, valueFor(number, mix, bits));
    auto record = platform::decode<SaveManager>(platform::detail::sealed(SaveManager::version(), payload),
                                                SaveManager::version());
    if (!record)
        throw std::logic_error("a mix of legal numbers is not read");
    keepReferences(*record, sound);
    return *std::move(record);
}
