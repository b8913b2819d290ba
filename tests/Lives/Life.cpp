/*
 * Turns taps and screen text into the habits of a whole life, which the tests string together.
 * Time passes through liveUntil: it lives a day, clears the prompts into the news, and on the
 * first of a month runs the habits that the test has set. The habits find their way by captions
 * from the main screen and must return there, or the next one would not find its first button.
 * Saves go through the current slot, which yearsLater moves on by one.
 */
#include "Lives/Life.h"

#include "Core/SaveManager.h"
#include "platform/Storage.h"

namespace storage = platform::storage;

void Life::go(std::initializer_list<std::string_view> path) {
    for (const std::string_view caption : path)
        tap(caption);
}

Amount Life::numberAfter(std::string_view caption) {
    // The added line break lets the first line match like the others. Matching from a line's start
    // keeps "钱:" from being found in the middle of a longer caption.
    const std::string shown = '\n' + screen();
    const std::size_t place = shown.find(join("\n", caption));
    if (place == std::string::npos)
        throw std::runtime_error(join("no line starts with \"", caption, "\". The screen shows:", shown));
    // Skips the line break and the caption. From "\n钱:500\n" it parses "500" and stops at the next
    // line break; stoll throws if no number follows.
    return std::stoll(shown.substr(place + 1 + caption.size()));
}

Texts Life::rowWith(std::string_view text) {
    for (ui::Node* node : phone().stage.uncovered())
        if (const auto* row = ui::as<ui::Row>(node); row && textOf(*row).find(text) != std::string::npos)
            return row->cells;
    return {};
}

void Life::readTheNews() {
    for (;;) {
        if (canTap("关闭广告")) {
            closeInterstitial();
        } else if (canTap("知道了")) {
            // The text must be kept before the tap, which closes the prompt. The loop then looks
            // again, since another prompt may lie beneath.
            news_ += screen();
            tap("知道了");
        } else if (canTap("观看领取")) {
            tap("观看领取");
            watchVideo();
        } else {
            return;
        }
    }
}

void Life::liveUntil(const std::function<bool()>& done) {
    constexpr int kLongestWait = 30 * 365;
    // The condition is tested before the first day, so one that already holds costs no time. The
    // limit is 10,950 days.
    for (int day = 0; !done(); ++day) {
        if (day == kLongestWait)
            throw std::runtime_error("he has waited for thirty years. The screen shows:\n" + screen());
        passDays(1);
        readTheNews();
        // "月1日" does not match the 11th or the 21st. The settings button shows that the main
        // screen is free: under a death notice, for one, the habits could not start.
        if (monthlyHabits && sees("月1日") && canTap("设置"))
            monthlyHabits();
    }
}

void Life::liveUntilNews(std::string_view awaited) {
    // Asking for the news empties it, so whatever came up to the awaited day is gone for later
    // checks.
    liveUntil([&] { return news().find(awaited) != std::string::npos; });
}

void Life::liveToNextMonth() {
    // On the first of a month the second wait alone would end at once, so he has to leave that day
    // first.
    liveUntil([this] { return !sees("月1日"); });
    liveUntil([this] { return sees("月1日"); });
}

void Life::seeTheDoctor() {
    if (numberAfter("健康值:") > 60)
        return;
    go({"百业", "医馆", "义诊"});
    watchVideo();
    backOut();
}

void Life::buyGrain() {
    constexpr Amount kStore = 600;
    constexpr Amount kPrice = 2;
    go({"百业", "农庄"});
    // With 250 in store he lacks 350, which cost 700. If the household has less, he pays in the
    // full 700, and must go out to the main screen and come back to do so.
    const Amount lacking = kStore - numberAfter("粮食:");
    if (lacking > 0) {
        if (numberAfter("钱:") < lacking * kPrice) {
            backOut();
            giveToHousehold(lacking * kPrice);
            go({"百业", "农庄"});
        }
        type(join(lacking));
        tapBeside("家族资产", "买入");
    }
    backOut();
}

void Life::attendTo(std::string_view affairs) {
    go({"势力", affairs});
    while (numberAfter("待办事务:") > 0) {
        tap("处理事务");
        // A petition stays open when the treasury cannot pay for it.
        for (const std::string_view answer : {"委托他人", "已阅", "拨款修缮", "置之不顾"})
            if (canTap(answer))
                tap(answer);
    }
    backOut();
}

void Life::giveToHousehold(Amount money) {
    go({"家族", "家族管理", "存取"});
    type(join(money));
    tap("存入");
    EXPECT_THAT(toasts(), ElementsAre("存入成功！"));
    backOut();
}

void Life::marry() {
    go({"家族", "家族管理", "娶妻", "挑选", "聘娶"});
    EXPECT_THAT(toasts(), ElementsAre(StartsWith("您聘娶了一名正妻")));
}

void Life::hopeForASon() {
    // The month's wait is the loop's step, so it is skipped once she is expecting. It needs the
    // main screen, hence the way out before it.
    for (;; liveToNextMonth()) {
        go({"家族", "夫人"});
        do
            tapAndConfirm("传承");
        while (toasts().front().starts_with("传承完成"));
        const bool isExpecting = toasts().front() == "其已有孕在身！";
        backOut();
        seeTheDoctor();
        if (isExpecting)
            return;
    }
}

void Life::climbToTheTop() {
    go({"势力", "官职", "升迁"});
    do
        tap("请求升迁");
    while (toasts().front() == "恭喜您升迁成功！");
    // The loop ends at any refusal. This one toast proves that he stopped at the top and not for
    // want of merit.
    EXPECT_THAT(toasts(), ElementsAre("您已官居顶级，无法升级！"));
    backOut();

    go({"势力", "爵位"});
    do
        tap("升爵");
    while (toasts().front().starts_with("恭喜您升爵成功"));
    backOut();
    EXPECT_THAT(screen(), HasSubstr("爵位:王\n"));
}

void Life::yearsLater(const std::function<void(SaveManager&)>& change) {
    save();
    SaveManager record = SaveManager::fromBytes(storage::read(CunDangManager::pathOf(slot_)).value()).value();
    change(record);
    // The edited record goes to a fresh slot, which becomes the current one, so the save made
    // before the edit stays as it was.
    ASSERT_TRUE(storage::replace(CunDangManager::pathOf(++slot_), record.toBytes()));
    relaunch();
    load(slot_);
}

void Life::takeABreak() {
    const auto status = [this] {
        tap("角色");
        const std::string character = screen();
        back();
        return character;
    };
    const std::string before = status();
    save();
    relaunch();
    load(slot_);
    EXPECT_EQ(status(), before);
}
