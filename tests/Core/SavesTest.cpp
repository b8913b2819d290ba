#include "support/EditedSaves.h"
#include "support/GameTest.h"

#include "Career/SuiJiShiJianManager.h"
#include "Core/GameUIManager.h"
#include "Core/SaveManager.h"
#include "Core/TiShiManager.h"
#include "Faction/Government.h"
#include "platform/Serializer.h"
#include "platform/Storage.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
namespace storage = platform::storage;

constexpr const char* kSaveFailed = "存档保存失败，请检查存储空间后重试！";
constexpr const char* kSaveDamaged = "该存档已损坏，无法读取！";

class Saves : public GameTest {
protected:
    static std::string fileOf(int slot) { return storage::read(CunDangManager::pathOf(slot)).value_or(""); }

    /// A folder in the place of the draft makes every write to slot 1 fail, even for root.
    static void breakDisk() { fs::create_directories(CunDangManager::pathOf(1) + ".new"); }
    static void mendDisk() { fs::remove(CunDangManager::pathOf(1) + ".new"); }
};

/// Gives every value that it is handed a new one, and every list a further record.
struct Scrambler {
    template <class... Values>
    void operator()(Values&&... values) {
        (scramble(values), ...);
    }

    void scramble(bool& flag) { flag = !flag; }
    void scramble(std::string& text) { text += join("字", ++count); }

    template <class Record>
    void scramble(std::vector<Record>& list) {
        if (list.size() != 1)
            list.emplace_back();
        scramble(list.back());
    }

    /// The list holds every faction that the rules know, so the last one is changed in place, all but its ID.
    void scramble(std::vector<势力属性>& factions) {
        const int id = factions.back().势力ID;
        factions.back().serialize(*this);
        factions.back().势力ID = id;
    }

    /// To another value that the rules take: a neighbour, or else the first, as in a new record.
    template <class Value>
    void scramble(platform::Checked<Value>& field) {
        const auto value = static_cast<Amount>(field.value);
        for (const Amount other : {value + 1 + ++count % 2, value + 1, value - 1, value - 2})
            if (field.legal.holds(other))
                return void(field.value = static_cast<Value>(other));
        for (Amount other = 0; other <= kLastCityId; ++other)
            if (field.legal.holds(other))
                return void(field.value = static_cast<Value>(other));
        field.value = static_cast<Value>(field.legal.first);
    }

    template <class Value>
    void scramble(Value& value) {
        if constexpr (std::is_class_v<Value>)
            value.serialize(*this);
        else
            value = static_cast<Value>(static_cast<Amount>(value) + 1 + ++count % 2);
    }

    int count = 0;
};

/// The map holds each city once and the roster each general once, and a founder's roster has no ID to spare:
/// instead of a further record and a neighbouring ID, each takes the ID of the next one in the list.
template <class Record>
void passIdsOn(std::vector<Record>& list, const std::vector<Record>& before, int Record::*id) {
    list.resize(before.size());
    for (std::size_t at = 0; at < list.size(); ++at)
        list[at].*id = before[(at + 1) % before.size()].*id;
}

/// The running game with every field changed, but alive and within the caps.
SaveManager scrambledGame() {
    SaveManager record = CunDangManager::创建存档();
    const SaveManager before = record;
    Scrambler{}(record);
    passIdsOn(record.城池列表, before.城池列表, &城池属性::城池序号);
    passIdsOn(record.武将列表, before.武将列表, &武将属性::武将序号);
    // Numbers handed out by a counter, and dates that follow another, put back in step.
    钱庄属性& deposit = record.系统钱庄存款列表.back();
    钱庄属性& otherDeposit = record.商业钱庄存款列表.back();
    otherDeposit.序号 = deposit.序号 + 1;
    record.存款序号基数 = otherDeposit.序号 + 1;
    for (钱庄属性* each : {&deposit, &otherDeposit})
        each->到期年份 = each->存入年份 + 1;
    贸易商队属性& caravan = record.我的商队列表.back();
    caravan.状态 = CaravanStatus::Travelling;
    record.商队序号基数 = std::max(record.商队序号基数, caravan.序号 + 1);
    // The added member is a son, under a number that the counter gave out, and the mother's record a
    // concubine who bore him and has another child on the way.
    家族属性& son = record.家族成员列表.back();
    家族属性& concubine = record.家族成员列表.at(1);
    son.序号 = record.家族序号基数 - 1;
    son.关系序号 = Relation::Son;
    son.父亲序号 = kPlayerId;
    concubine.关系序号 = Relation::Concubine;
    son.母亲序号 = record.怀孕列表.back().怀孕成员ID = concubine.序号;
    // Lists found by ID hold each ID once: the record added takes the place of the last one.
    const auto replaceLast = [](auto& list, auto id) {
        auto added = list.back();
        list.pop_back();
        added.*id = list.back().*id;
        list.back() = added;
    };
    replaceLast(record.外交列表, &外交属性::势力ID);
    replaceLast(record.副本列表, &扩张属性::副本id);
    replaceLast(record.精通列表, &精通属性::精通id);
    for (std::size_t general = 0; const government::StateOffice& office : government::kStateOffices)
        record.国家官职列表.front().*office.seat = record.武将列表.at(general++).武将序号;
    record.死亡状态 = false;
    record.健康值 = record.心情值 = 50;
    return record;
}

TEST_F(Saves, TheFirstSaveGoesToTheChosenSlotAndWelcomesThePlayer) {
    create(kCommoner);
    EXPECT_FALSE(back());
    EXPECT_FALSE(canTap("关闭"));
    EXPECT_FALSE(canTap("设置"));

    tap("存档2\r\n无存档");
    EXPECT_TRUE(fs::exists(phone().application.folder + "/Config/sv_2"));
    EXPECT_THAT(screen(), HasSubstr("欢迎主公来到《Orvelle：Quenth》"));
    tap("知道了");
    EXPECT_THAT(screen(), HasSubstr("新手须知\r\n"));

    relaunch();
    tap("继续游戏");
    tap("存档1\r\n无存档");
    EXPECT_THAT(toasts(), ElementsAre("该档位没有存档！"));
    tap("存档2\r\n已有存档");
    EXPECT_THAT(toasts(), ElementsAre("存档读取成功！"));
    EXPECT_THAT(screen(), AllOf(HasSubstr("姓名:林远"), HasSubstr("位置:河南")));
}

TEST_F(Saves, EveryFieldComesBackAfterARelaunch) {
    startGame(kFounder);
    const SaveManager record = scrambledGame();
    ASSERT_TRUE(storage::replace(CunDangManager::pathOf(3), record.toBytes()));

    relaunch();
    load(3);

    EXPECT_EQ(CunDangManager::创建存档().toBytes(), record.toBytes());
    EXPECT_EQ(player().姓名, record.姓名);
    EXPECT_EQ(cities().back().粮草, record.城池列表.back().粮草);
    EXPECT_EQ(household().怀孕列表.back().剩余天数, record.怀孕列表.back().剩余天数);
}

TEST_F(Saves, ANewGameKeepsNoFieldOfTheGameBefore) {
    platform::Random::Instance->script = [](double low, double) { return low; };
    startGame(kFounder);
    const std::string fresh = fileOf(1);
    ASSERT_TRUE(storage::replace(CunDangManager::pathOf(1), scrambledGame().toBytes()));
    relaunch();
    load();
    tap("设置");
    tapAndConfirm("返回主界面");
    dismissNotices();

    startGame(kFounder);

    EXPECT_TRUE(fileOf(1) == fresh);
}

TEST_F(Saves, OnlyAutoSaveKeepsTheDaysSinceTheLastSave) {
    startGame();
    passDays(2);
    relaunch();
    load();
    EXPECT_EQ(today(), "公元201年9月1日");

    tap("设置");
    tap("自动存档\r\n未开启");
    EXPECT_THAT(toasts(), ElementsAre("您开启了自动存档！"));
    back();
    passDays(2);
    relaunch();
    load();
    EXPECT_EQ(today(), "公元201年9月3日");
}

TEST_F(Saves, AFailedSaveSaysSoAndLeavesTheOldGame) {
    startGame();
    const std::string before = fileOf(1);
    passDays(1);
    breakDisk();
    save();
    EXPECT_THAT(toasts(), ElementsAre(kSaveFailed));
    EXPECT_EQ(fileOf(1), before);

    mendDisk();
    save();
    EXPECT_THAT(toasts(), ElementsAre("存档保存成功！"));
    EXPECT_NE(fileOf(1), before);
}

TEST_F(Saves, AFailingAutoSaveTellsOnceUntilOneSucceeds) {
    startGame();
    CunDangManager::Instance->是否开启自动存档 = true;
    for (int round = 0; round < 2; ++round) {
        breakDisk();
        passDays(3);
        EXPECT_THAT(toasts(), ElementsAre("自动存档失败，请检查存储空间！"));
        mendDisk();
        passDays(1);
        EXPECT_THAT(toasts(), IsEmpty());
    }
}

TEST_F(Saves, AFailedFirstSaveLetsTheGameBegin) {
    breakDisk();
    create(kCommoner);
    tap("存档1");
    EXPECT_THAT(toasts(), ElementsAre(kSaveFailed));
    passDays(1);
    EXPECT_EQ(today(), "公元201年9月2日");
}

TEST_F(Saves, ADamagedFileIsRefusedAndLeftOnDisk) {
    startGame();
    const std::string sound = fileOf(1);
    std::string flipped = sound;
    flipped[sound.size() / 2] ^= 1;
    SaveManager hollow;
    relaunch();
    tap("继续游戏");

    for (const std::string& bytes : {std::string(), sound.substr(0, sound.size() - 1), flipped, sound + "x",
                                     std::string("somebody else's file"), hollow.toBytes()}) {
        ASSERT_TRUE(storage::replace(CunDangManager::pathOf(1), bytes));
        tap("存档1");
        EXPECT_THAT(toasts(), ElementsAre(kSaveDamaged));
        EXPECT_THAT(cities(), IsEmpty());
        EXPECT_EQ(fileOf(1), bytes);
    }
}

TEST_F(Saves, AValueThatTheRulesCannotTakeIsRefusedUnderAGoodChecksum) {
    startGame(kFounder);
    const SaveManager sound = CunDangManager::创建存档();
    expectEachRefused(
        *this, sound,
        {
            [](SaveManager& record) { record.势力列表.back().势力ID = std::numeric_limits<int>::min(); },
            [](SaveManager& record) { record.势力列表.front().赋税等级 = 4; },
            [](SaveManager& record) { record.城池列表.front().归属州 = kProvinceCount; },
            [](SaveManager& record) { record.武将列表.front().归属势力 = kLordCount + 1; },
            [](SaveManager& record) { record.家族成员列表.front().关系序号 = Relation{-1}; },
            [](SaveManager& record) { record.身份体系 = Identity{4}; },
            [](SaveManager& record) { record.我的家族_农田状态 = FarmlandUse{3}; },
            [](SaveManager& record) { record.月 = 13; },
            [](SaveManager& record) { record.我的位置 = 0; },
        });
}

TEST_F(Saves, ASaveOfAnotherVersionIsRefusedAsSuch) {
    startGame();
    const std::string sound = fileOf(1);
    const std::string payload = sound.substr(platform::detail::kHeaderSize);
    // Before saves had a version, the checksum followed the mark at once.
    const std::string unversioned = sound.substr(0, 4) + sound.substr(8);
    relaunch();
    tap("继续游戏");

    for (const std::string& bytes :
         {platform::detail::sealed(SaveManager::version() + 1, payload), unversioned}) {
        ASSERT_TRUE(storage::replace(CunDangManager::pathOf(1), bytes));
        tap("存档1");
        EXPECT_THAT(toasts(), ElementsAre("该存档来自其他版本，无法读取！"));
        EXPECT_THAT(cities(), IsEmpty());
        EXPECT_EQ(fileOf(1), bytes);
    }
}

TEST_F(Saves, ALoadedOrNewGameStartsOnACleanMainScreen) {
    const ui::Action load = [] { CunDangManager::Instance->读取存档(1); };
    const ui::Action createAnew = [] {
        GameUIManager::Instance->角色创建_创建();
        CunDangManager::Instance->存档界面.hide();
    };
    startGame();
    tap("势力");
    for (const ui::Action& begin : {load, createAnew}) {
        tap("玩法");
        run([&] {
            GameUIManager::系统提示("old news");
            TiShiManager::打开提示("an old question", {});
            SuiJiShiJianManager::事件7_助战物资_钱();
            begin();
        });
        EXPECT_EQ(phone().stage.front(), &GameUIManager::Instance->游戏主界面);
        tap("势力");
        EXPECT_TRUE(canTap("玩法"));
    }
}

} // namespace
