/*
 * Plays a founder's life by touch, from a single city to the throne, his death and his heir's
 * succession, and checks the stages by what the screen says. The war helpers hand over to one
 * another: arming and declaring war begin and end on the main screen, the march begins at the
 * enemy city's detail, and breaching the walls leaves the city ready for the last attacks. One
 * edited save stands for decades of further war. The order of the stages is fixed, since the edit
 * needs a living son and the succession needs a dead emperor.
 */
#include "Core/Lookup.h"
#include "Core/SaveManager.h"
#include "Lives/Life.h"

namespace {

class FoundersLife : public Life {
protected:
    // For 6000 men this types 36,000 at the mine and then 6000 for each of the two wares. The nine
    // rams last for three marches, as marchFrom taps ＋ three times.
    void armAndRecruit(Amount men) {
        go({"百业", "矿场"});
        type(join(6 * men));
        tapBeside("势力府库", "买入");
        // One step back stays among the trades, where the smithy is the next tap. The full way out
        // comes after the rams.
        back();
        tap("铁匠铺");
        for (const std::string_view ware : {"战刀", "盔甲"}) {
            type(join(men));
            tapBeside(ware, "打造");
        }
        type("9");
        tapBeside("攻城车", "购买");
        backOut();

        go({"势力", "军事", "募兵", "知道了"});
        type("步兵人数", join(men));
        tapAndConfirm("招募");
        EXPECT_THAT(toasts(), ElementsAre(StartsWith("募兵完成")));
        backOut();
    }

    void declareWarOn(std::string_view lord) {
        go({"势力", "外交"});
        tapAndConfirm(lord);
        tapAndConfirm("宣战");
        EXPECT_THAT(toasts(), Contains("宣战成功！"));
        back();
        tap("确定");
        backOut();
    }

    /// From the city's detail to the walls, with all the infantry of his home.
    void marchFrom(std::string_view home) {
        tap("攻城");
        tapAndConfirm("免费调集");
        watchVideo();
        tap("从各城调兵");
        // The count is read while the list of cities is still in view, and typed back as it stands
        // so that the whole garrison goes.
        const std::string infantry = rowWith(home).at(1);
        tap(home);
        type(infantry);
        go({"调步兵", "关闭", "调兵完毕"});
        for (int rams = 0; rams < 3; ++rams)
            tapBeside("攻城车", "＋");
        go({"武将", "邢道荣", "参战", "关闭", "选将完毕"});
        go({"准备完成", "步兵将军", "邢道荣", "关闭", "出征"});
    }

    /// Should he lose every ram, he comes back with others.
    void breachTheWalls(std::string_view home) {
        marchFrom(home);
        while (canTap("组织攻城")) {
            tap("组织攻城");
            // Silence means that the assault went ahead, so the next one follows. A toast is taken
            // as a refusal: the army retreats to the city's detail, which is where marchFrom has
            // to start.
            if (toasts().empty())
                continue;
            tapAndConfirm("全军撤退");
            dismissNotices();
            marchFrom(home);
        }
    }

    /// Taps until the panel closes on a victory. A refusal would go on for ever.
    void fightOn(std::string_view attack) {
        // The cap ends the loop without a word, so callers must look for the victory among the
        // prompts themselves.
        for (int round = 0; round < 20 && canTap(attack); ++round)
            tap(attack);
    }
};

/// Fifty cities, the standing of a king, and a grown son beside a man in his last year.
void afterALifeOfWar(SaveManager& save) {
    save.战功值 = save.名望值 = 2400;
    save.武力值 = 600;
    save.体力值 = 240;
    save.功勋值 = 1200;
    // Aged 70 with one 生命值 left, he dies at the new year, is refused a revival, and stands in the
    // lineage at 71.
    save.年龄 = 70;
    save.生命值 = 1;
    // The result is used unchecked, so a son must have been born before this edit is applied.
    findBy(save.家族成员列表, &家族属性::关系序号, Relation::Son)->年龄 = 30;

    势力属性& realm = *findBy(save.势力列表, &势力属性::势力ID, kOwnFactionId);
    realm.钱 = realm.粮 = 5'000'000'000; // Fifty garrisons eat millions a day.
    // The 48 make fifty with his home and the prize, as long as those two lie further down the
    // list.
    for (城池属性& city : std::span(save.城池列表).first(48))
        city.归属势力 = kOwnFactionId;
    findBy(save.城池列表, &城池属性::城池序号, realm.首府序号)->步兵 = 50'000;
}

TEST_P(FoundersLife, HeTakesACityBecomesEmperorConquersAbroadAndEntersTheLineage) {
    startGame({.faction = "自立势力", .office = "武官", .province = "交州"});
    tap("城池");
    choose("自立势力");
    ASSERT_THAT(rows(), SizeIs(1));
    const std::string home = rowWith("交州").front();
    back();

    // He falls on a neighbour before the first day is out.
    armAndRecruit(6000);
    declareWarOn("刘表");
    tap("城池");
    choose("刘表");
    const std::string prize = rowWith("荆州").front();
    tap(prize);
    breachTheWalls(home);
    fightOn("攻击敌军");
    ASSERT_THAT(prompts(), ElementsAre("您率军赢得了" + prize + "之战！"));
    dismissNotices();
    choose("自立势力");
    EXPECT_THAT(rows(), testing::UnorderedElementsAre(StartsWith(home), StartsWith(prize)));
    backOut();

    // The habits are kept by the fixture and not by the game, so they go on after the relaunch in
    // yearsLater and even under the heir.
    monthlyHabits = [this] {
        seeTheDoctor();
        buyGrain();
        attendTo("君主事务");
    };
    marry();
    hopeForASon();
    liveUntilNews("您的儿子出生啦");

    yearsLater(afterALifeOfWar);
    climbToTheTop();
    go({"势力", "内政"});
    tapAndConfirm("称帝");
    EXPECT_THAT(prompts(), AllOf(Contains(HasSubstr("向您的势力宣战")), Contains(HasSubstr("普天之下"))));
    dismissNotices();
    tap("国号");
    type("大楚");
    tapAndConfirm("更改国号");
    watchVideo();
    backOut();
    EXPECT_THAT(screen(), AllOf(HasSubstr("身份:皇帝"), HasSubstr("国家:大楚")));

    go({"势力", "扩张", "乌桓"});
    fightOn("进攻");
    EXPECT_THAT(prompts(), ElementsAre(StartsWith("陛下！您征服了乌桓")));
    dismissNotices();
    backOut();

    // The new year brings the first tribute, and his death.
    liveUntil([this] { return sees("与世长辞"); });
    EXPECT_THAT(news(), HasSubstr("乌桓派使者前来朝贡"));
    tap("复活");
    EXPECT_THAT(toasts(), ElementsAre("您的生命值已用尽，无法复活！"));
    go({"继承", "拟定庙号谥号"});
    // The two typed characters come back in the lineage at the end, as 太祖 and 武皇帝.
    type("如：太", "太");
    type("如：武", "武");
    tap("拟定完毕");
    const std::string heir = rowWith("林").front();
    tapAndConfirm(heir);
    EXPECT_THAT(prompts(), ElementsAre("吾皇万岁，万岁，万万岁！"));
    dismissNotices();

    liveToNextMonth();
    takeABreak();
    EXPECT_THAT(screen(), AllOf(HasSubstr("姓名:" + heir), HasSubstr("身份:皇帝")));
    go({"势力", "内政", "皇帝世系"});
    EXPECT_THAT(rows(), ElementsAre(StartsWith("第1代 | 林远 | 太祖 | 武皇帝 | 71岁")));
}

// The range of seeds excludes its end, so Range(1, 3) plays this life twice, with seeds 1 and 2.
INSTANTIATE_TEST_SUITE_P(Seed, FoundersLife, kSeeds, testing::PrintToStringParamName());

} // namespace
