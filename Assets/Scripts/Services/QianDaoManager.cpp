/*
 * Runs the daily roll-call: it takes the day from the date header of a web answer, asks through a
 * card and pays by the place in a cycle. Opening the panel fetches today, 点卯 shows the card, and
 * answer records the day and pays. refusal guards both steps by comparing today with 上次点卯时间.
 */
#include "Services/QianDaoManager.h"

#include "BuildSettings.h"
#include "Career/SuiJiShiJianManager.h"
#include "Core/GameUIManager.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"
#include "Core/Text.h"
#include "platform/Http.h"

namespace {

constexpr std::chrono::milliseconds kTimeout{3000};
constexpr platform::Date kUnset;

} // namespace

void QianDaoManager::初始化数据() {
    点卯次数 = 0;
    上次点卯时间 = today = kUnset;
}

void QianDaoManager::控制点卯界面显示() {
    if (点卯界面.isShown())
        return 点卯界面.hide();
    // The answer is waited for here, with a limit of 3 seconds, so the panel appears afterwards
    // and updateLabels already sees the new day.
    获取时间();
    点卯界面.show();
    updateLabels();
}

void QianDaoManager::点卯() const {
    if (const auto reason = refusal())
        return GameUIManager::弹出提示(*reason);
    SuiJiShiJianManager::事件1_签到();
}

void QianDaoManager::answer(int multiplier) {
    SuiJiShiJianManager::关闭随机事件();
    // Tested again because the card may be answered twice: the second time today equals 上次点卯时间,
    // and nothing is paid.
    if (const auto reason = refusal())
        return GameUIManager::弹出提示(*reason);
    // Has to come before the day is stored, for after that todaysPlace returns the old place. 奖励发放
    // then reads the new one.
    点卯次数 = todaysPlace();
    上次点卯时间 = today;
    奖励发放(multiplier);
    GameUIManager::弹出提示("点卯成功！");
    updateLabels();
}

void QianDaoManager::answerDoubled() {
    if (SuiJiShiJianManager::isShowing(SuiJiShiJianManager::kRollCallTitle))
        answer(2);
}

bool QianDaoManager::hasAnsweredToday() const {
    // In a new game both dates are kUnset and equal, which must not count as answered.
    return today != kUnset && today == 上次点卯时间;
}

int QianDaoManager::todaysPlace() const {
    if (hasAnsweredToday())
        return 点卯次数;
    // Place 6 leads to 7, 7 back to 1, and a new game's 0 to 1. Missed days do not reset it.
    return 点卯次数 < std::ssize(kPay) ? 点卯次数 + 1 : 1;
}

void QianDaoManager::获取时间() {
    const auto headers = platform::Http::Instance->fetchHeaders(settings::kTimeSource, kTimeout);
    if (!headers)
        return;
    // An answer without a date unsets the day. One with a garbled date leaves it, like no answer at all.
    std::optional<platform::Date> date = kUnset;
    // A garbled date empties the optional, and the test of date then passes over the headers that
    // follow.
    for (const auto& [name, value] : *headers)
        if (date && name == "date")
            date = platform::localDateOf(value);
    today = date.value_or(today);
}

std::optional<std::string_view> QianDaoManager::refusal() const {
    if (today == kUnset)
        return "主公网络异常，请检查网络后重试！";
    if (hasAnsweredToday())
        return "您今天已经点过卯了！";
    return std::nullopt;
}

void QianDaoManager::奖励发放(int multiplier) const {
    // Places count from 1. The third place pays 1888, or 3776 with a multiplier of 2.
    if (const Amount* pay = rowOf(kPay, 点卯次数, 1))
        gain(player().钱, *pay * multiplier);
}

void QianDaoManager::updateLabels() {
    点卯次数显示.setText(join("已点卯：", 点卯次数, "日"));
    点卯状态显示.setText(hasAnsweredToday() ? "已点卯" : "点卯");
}
