/*
 * Hires, dismisses and pays the staff through one set of methods for all kinds. The row for a kind
 * in kStaffTerms supplies its prices, its texts, the counter to change and the callbacks for the
 * prompts. The checks on limits and money wait until the player has confirmed.
 */
#include "Household/JiaZuManager.h"

#include "Core/GameUIManager.h"
#include "Core/TiShiManager.h"
#include "Household/JiaZuManager/Terms.h"

// An unknown house level allows no staff, so hire turns everyone away.
int JiaZuManager::房屋雇佣人员上限返回(Staff staff) const {
    const House* house = houseOfLevel(我的家族_房屋);
    return house ? house->*termsOf(staff).most : 0;
}

void JiaZuManager::雇佣人员(Staff staff) {
    const StaffTerms& terms = termsOf(staff);
    TiShiManager::打开提示(join("您确定要雇佣", terms.oneOfThem, "吗？\r\n雇佣费用:", terms.hiringFee,
                                "铢 月薪:", terms.wage, "铢"),
                           terms.hire);
}

void JiaZuManager::hire(Staff staff) {
    const StaffTerms& terms = termsOf(staff);
    int& count = this->*terms.count;
    if (count >= 房屋雇佣人员上限返回(staff))
        return GameUIManager::弹出提示(join("当前房屋等级可雇佣", terms.name, "人数达到上限！"));
    if (!spend(terms.hiringFee))
        return;
    ++count;
    GameUIManager::弹出提示(join("您雇佣了一名", terms.name, "，家族资产钱财-", terms.hiringFee, "铢！"));
    刷新家族UI();
}

void JiaZuManager::解雇雇佣者(Staff staff) {
    const StaffTerms& terms = termsOf(staff);
    TiShiManager::打开提示(join("您确定要解雇", terms.oneOfThem, "吗？"), terms.dismiss);
}

void JiaZuManager::dismiss(Staff staff) {
    const StaffTerms& terms = termsOf(staff);
    int& count = this->*terms.count;
    if (count <= 0)
        return GameUIManager::弹出提示(join("您没有雇佣", terms.name, "！"));
    --count;
    // The steward manages the land, so the arrangement ends with the dismissal.
    if (staff == Staff::Steward)
        我的家族_农田托管 = 0;
    GameUIManager::弹出提示(join("您解雇了", terms.oneOfThem, "！"));
    刷新家族UI();
}

// Each kind is paid in full or leaves as a whole, in table order. With 20 铢, a steward takes 5,
// six servants asking 18 all leave, and five guards are still paid from the remaining 15.
void JiaZuManager::月耗逻辑() {
    for (const StaffTerms& terms : kStaffTerms) {
        int& count = this->*terms.count;
        if (count <= 0)
            continue;
        if (const Amount wages = wagesOf(terms); 我的家族_钱财 >= wages) {
            lose(我的家族_钱财, wages);
        } else {
            count = 0;
            GameUIManager::系统提示(
                join("由于您的家族资产钱财不足支付", terms.name, "薪资，", terms.allLeave));
        }
    }
}
