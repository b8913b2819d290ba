/*
 * Builds the household management sheet: assets, members, staff and monthly costs on top, then a
 * grid of entries leading to nested popups for money, farmland, staff and marriage. Upgrading the
 * house is the exception, as its entry calls the manager directly without a popup. Spending here
 * is shown against the household's purse, which is separate from the player's own; transferPanel
 * moves money between the two.
 */
#include "Scene/Household/FamilyPanels.h"

#include "Household/JiaZuManager/Terms.h"
#include "Scene/Common.h"

namespace scene {
namespace {

// Both directions share one input, and both purses are shown so that the player can see either
// side of the transfer.
Element transferPanel(JiaZuManager& home) {
    return popup(home.家族管理_存取界面, "存取钱财", onClose(&JiaZuManager::控制存取界面显示), {
        purse(Purse::Own),
        purse(Purse::Household),
        amountInput(home.家族管理_金额输入框, "金额（铢）"),
        actions({
            button("取出\r\n家族→个人", &JiaZuManager::家族管理_取钱),
            primary("存入\r\n个人→家族", &JiaZuManager::家族管理_存钱),
        }),
    });
}

Element farmlandPanel(JiaZuManager& home) {
    // This caption and the next are lambdas because the cost and the entrusted state can change
    // after the panel is built. The prices per mu are constants and are joined in once.
    const auto cultivation = [&home] { return join("耕种\r\n", home.cultivationCost(), "铢"); };
    const auto entrusting = [&home] { return home.我的家族_农田托管 ? "取消托管" : "托管\r\n需管家"; };
    return popup(home.家族管理_农田界面, "农田", onClose(&JiaZuManager::控制农田界面显示), {
        purse(Purse::Household),
        card({
            ledger([&home] { return join("现有农田:", home.我的家族_农田, "亩"); }).tone(Tone::Jade),
            amountInput(home.家族管理_农田输入框, "亩数"),
            row({
                button(join("卖出\r\n每亩", kFarmlandResalePrice, "铢"), &JiaZuManager::农田卖出),
                primary(join("买入\r\n每亩", kFarmlandPrice, "铢"), &JiaZuManager::农田买入),
            }).gap(Space::Tight),
        }).gap(Space::Tight),
        card({
            row({tile(home.家族管理_农田状态), tile(home.家族管理_农田托管状态)}),
            row({
                button(cultivation, call(&JiaZuManager::农田耕种及出租, FarmlandUse::Cultivated)),
                button("出租\r\n分得六成", call(&JiaZuManager::农田耕种及出租, FarmlandUse::Leased)),
                button(entrusting, &JiaZuManager::农田托管及取消托管),
            }).gap(Space::Tight),
            note(join(kHarvestMonth, "月", kHarvestDay, "日秋收。届时仍待确定，便无收成。")),
        }).gap(Space::Tight),
    });
}

Element staffCard(JiaZuManager& home, Staff staff, std::string_view duty) {
    const StaffTerms& terms = termsOf(staff);
    // The limit depends on the house, so it is asked for whenever the text is read. With 2 hired
    // and a limit of 4 this gives "2/4人"; for staff without a limit, marked by kAnyNumberOfStaff,
    // it gives just "2人".
    const auto count = [&home, &terms] {
        const int most = home.房屋雇佣人员上限返回(terms.staff);
        return join(home.*terms.count, most == kAnyNumberOfStaff ? "" : join("/", most), "人");
    };
    // The handlers copy staff, a parameter that is gone once this function returns, whereas count
    // refers to the entry that termsOf hands out.
    return card({
        row({heading(terms.name), text(count).alignedRight().tone(Tone::Jade)}),
        row({
            note(join(duty, "\r\n月薪", terms.wage, "铢")),
            button("解雇", [staff] { JiaZuManager::解雇雇佣者(staff); }).width(56),
            button(join("雇佣\r\n", terms.hiringFee, "铢"), [staff] { JiaZuManager::雇佣人员(staff); }).width(56),
        }).gap(Space::Tight),
    }).gap(Space::Tight);
}

Element staffPanel(JiaZuManager& home) {
    return popup(home.家族管理_雇佣界面, "雇佣", onClose(&JiaZuManager::控制雇佣界面显示), {
        purse(Purse::Household),
        staffCard(home, Staff::Steward, "代管农田，缺粮时采买"),
        staffCard(home, Staff::Servant, "一人照料一位亲人"),
        staffCard(home, Staff::Guard, "看家护院"),
        note([&home] { return join("人数上限取决于房屋，现为", home.判断房屋等级(), "。"); }).centered(),
    });
}

std::string upgradeCaption() {
    // Looks one level above the present house; a null result means there is none, and the caption
    // says the highest level is reached.
    const House* next = houseOfLevel(household().我的家族_房屋 + 1);
    return next ? join("升级房屋\r\n", next->name, " ", next->price, "铢") : "升级房屋\r\n已至最高";
}

std::string farmlandCaption() {
    // The red reminder needs both conditions: a household without land has nothing to decide,
    // although its state may still be Undecided.
    const bool undecided = household().我的家族_农田 > 0 && household().我的家族_农田状态 == FarmlandUse::Undecided;
    return undecided ? "农田\r\n<color=red>今年待确定</color>" : "农田\r\n买卖、耕种";
}

Element entries() {
    // The farmland and house captions are passed as functions, not called here, so they can be
    // read again after land or house has changed.
    return grid(3, {
        entry("coin", "存取\r\n调拨钱财", &JiaZuManager::控制存取界面显示),
        entry("farm", farmlandCaption, &JiaZuManager::控制农田界面显示),
        entry("house", upgradeCaption, &JiaZuManager::升级房屋),
        entry("character", "雇佣\r\n管家、仆从", &JiaZuManager::控制雇佣界面显示),
        entry("wedding", "娶妻\r\n仅限一位", &JiaZuManager::控制挑选正妻界面显示),
        entry("lady", "纳妾\r\n不限人数", &JiaZuManager::控制挑选小妾界面显示),
    }).gap(Space::Tight);
}

} // namespace

Element managementPanel(JiaZuManager& home) {
    return sheet(home.家族管理界面, "家族管理", onClose(&JiaZuManager::控制家族管理界面显示), {
        card({ledger(home.家族管理_家族资产)}),
        row({
            card({ledger("家族成员"), ledger(home.家族管理_家族成员组成)}).gap(Space::Tight),
            card({ledger(home.家族管理_家族雇佣)}),
        }),
        card({ledger(home.家族管理_预估月耗显示).tone(Tone::Cinnabar)}),
        actions({entries()}),
        transferPanel(home),
        farmlandPanel(home),
        staffPanel(home),
        wifeChoicePanel(home),
        concubineChoicePanel(home),
    });
}

} // namespace scene
