/*
 * Handles talks between the player's faction and the faction numbered 预操作外交号, which the methods
 * here share as the other party. A public method usually asks a question through TiShiManager and
 * hands it the matching 逻辑 method, which checks the treasury, stock or standing when it runs and
 * then moves money, goods and relations. Relations are kept once per direction, so war and peace
 * write both. Deals end in conclude, which reports the outcome, logs the envoy's reply and redraws
 * the two relation figures, so it has to come after the changes.
 */
#include "Faction/ShiLiManager.h"

#include "Core/GameUIManager.h"
#include "Core/PlayerData.h"
#include "Core/ShiLiData.h"
#include "Core/TiShiManager.h"
#include "Core/World.h"
#include "Faction/GovernmentItems.h"
#include "platform/Random.h"

using namespace diplomacy;

namespace {

// The holder of the opinion is the first argument and its target the second; relationTowardUs
// swaps them.
int ourRelationToward(int factionId) {
    return ShiLiData::获取势力关系(player().势力序号, factionId);
}

int relationTowardUs(int factionId) {
    return ShiLiData::获取势力关系(factionId, player().势力序号);
}

// Writes both directions, because isAtWarWith reads just our side and a one-sided change would
// leave the pair in disagreement.
void setRelations(int factionId, int ours, int theirs) {
    ShiLiData::setRelation(player().势力序号, factionId, ours);
    ShiLiData::setRelation(factionId, player().势力序号, theirs);
}

Amount treasury() {
    return ShiLiManager::返回府库钱财(player().势力序号);
}

/// Moves money between two treasuries.
void pay(int payerId, int payeeId, Amount amount) {
    // Nothing here compares the balance with the amount; each caller does that before paying.
    ShiLiManager::扣除势力钱财(payerId, amount);
    ShiLiManager::势力钱财操作(StockChange::Add, payeeId, amount);
}

/// A good that is left blank is not traded, and its field says so.
std::optional<Amount> quantityIn(ui::Input& input) {
    const std::optional<Amount> quantity = input.text().empty() ? 0 : parseAmount(input.text());
    // Text that does not parse gives no value, which the caller rejects. A parsed 0 or negative
    // number falls through, so -5 counts as 0 and the field is rewritten to match.
    if (!quantity || *quantity > 0)
        return quantity;
    input.setText("0");
    return 0;
}

/// Buying or selling.
struct Trade {
    Prices prices;
    std::string_view question;
    std::string_view shortfall;
};

constexpr Trade kImport{kImportPrices, "您确定要从对方势力买入这批物资吗？您需要从府库支出",
                        "府库钱财不足！"};
constexpr Trade kExport{kExportPrices, "您确定要向对方势力卖出这批物资吗？府库将收入", "府库物资不足！"};

// Prices the typed cargo and binds both cargo and price into the confirmed call, so the sum
// charged is the one quoted in the question, even if the fields are edited meanwhile.
void propose(const Trade& trade, void (ShiLiManager::*confirmed)(Cargo, Amount)) {
    const std::optional<Amount> grain = quantityIn(ShiLiManager::Instance->外交交易_粮食输入框);
    const std::optional<Amount> iron = quantityIn(ShiLiManager::Instance->外交交易_铁输入框);
    // Tested after both reads, so a blank field is set to 0 even when the other entry is invalid.
    if (!grain || !iron)
        return GameUIManager::弹出提示("请输入有效数额！");
    const Cargo cargo{*grain, *iron};
    const std::optional<Amount> price = cargo.priceAt(trade.prices);
    // A cargo that cannot be priced is reported as a shortfall of money or goods, depending on the
    // direction of trade.
    if (!price)
        return GameUIManager::弹出提示(trade.shortfall);
    TiShiManager::打开提示(join(trade.question, *price, "铢！"), ui::call(confirmed, cargo, *price));
}

} // namespace

// The factions

void ShiLiManager::控制外交界面显示() {
    if (toggleForRuler(势力_外交界面))
        刷新外交列表();
}

void ShiLiManager::刷新外交列表() {
    // Old rows go first, otherwise each refresh would add a second copy of the list.
    外交列表父物体.destroyChildren();
    for (const 势力属性& faction : factions()) {
        const int id = faction.势力ID;
        if (!faction.势力存在 || id == player().势力序号)
            continue;
        const bool atWar = isAtWarWith(id);
        const auto texts =
            cells(faction.势力名称, 返回占领城池数量(id), ourRelationToward(id), atWar ? "交战" : "和平");
        外交信息条.copyInto(外交列表父物体, id, texts).setTone(atWar ? ui::Tone::Cinnabar : ui::Tone::Ink);
    }
}

// Negative means war and 0 is already peace, which is why a settlement can reset both sides to
// exactly 0.
bool ShiLiManager::isAtWarWith(int factionId) {
    return ourRelationToward(factionId) < 0;
}

// The audience

void ShiLiManager::请求会见外使() {
    TiShiManager::打开提示(join("您确定要会见使臣吗？这将从府库支出钱财", kAudienceFee, "铢！"),
                           &ShiLiManager::请求会见外使逻辑);
}

void ShiLiManager::请求会见外使逻辑() {
    if (treasury() < kAudienceFee)
        return GameUIManager::弹出提示(join("府库不足", kAudienceFee, "铢！"));
    // The fee is taken before the screen opens, and ending the talks does not return it.
    扣除势力钱财(player().势力序号, kAudienceFee);
    GameUIManager::弹出提示(join("开始会谈，府库支出", kAudienceFee, "铢！"));
    控制会见使臣界面();
}

// One toggle serves both ends of an audience: when it hides the screen, the faction list is
// redrawn with the new relations and the rest is skipped.
void ShiLiManager::控制会见使臣界面() {
    更新UI();
    外交详情界面.toggle();
    if (!外交详情界面.isShown())
        return 刷新外交列表();
    // Replaces the previous audience's log, so it has to run before the envoy's greeting is
    // appended.
    外交详情界面_日志内容.setText("双方开始会谈");
    if (const 势力属性* guest = findFaction(预操作外交号)) {
        外交详情_使臣标题.setText(join(guest->势力名称, "使臣"));
        新增外交日志(join(guest->势力名称, "使臣：请问有何事需要商谈？"));
    }
    刷新外交关系();
}

void ShiLiManager::结束外交会谈() {
    TiShiManager::打开提示("您确定要结束此次会谈吗？", &ShiLiManager::结束外交会谈逻辑);
}

// Closes the screen through the same toggle that opened it, so it relies on the audience being on
// display.
void ShiLiManager::结束外交会谈逻辑() {
    控制会见使臣界面();
    GameUIManager::弹出提示("会谈结束！");
}

void ShiLiManager::刷新外交关系() {
    const 势力属性* guest = findFaction(预操作外交号);
    if (!guest)
        return;
    外交详情_我与对方关系.setText(
        join("我方对", guest->势力名称, "关系\r\n", ourRelationToward(预操作外交号)));
    外交详情_对方与我关系.setText(join(guest->势力名称, "对我方关系\r\n", relationTowardUs(预操作外交号)));
}

void ShiLiManager::新增外交日志(std::string_view line) {
    外交详情界面_日志内容.append(join("\r\n", line));
    // Moves the view down to the line just added.
    外交详情界面_滑动条.setValue(ui::Scroll::kPastEnd);
}

std::string ShiLiManager::对方大使角色显示() const {
    return join(lordName(预操作外交号), "使臣：");
}

void ShiLiManager::conclude(std::string_view outcome, std::string_view envoysReply) {
    GameUIManager::弹出提示(outcome);
    新增外交日志(join(对方大使角色显示(), envoysReply));
    刷新外交关系();
}

// Each direction grows from its own value: 12 and 9 with an amount of 1 become 13 and 10. The sum
// is formed as Amount and then limited to the int range, so a relation at the top of the range
// does not wrap.
void ShiLiManager::加深外交势力双方关系(int amount) const {
    setRelations(预操作外交号, saturated<int>(Amount{ourRelationToward(预操作外交号)} + amount),
                 saturated<int>(Amount{relationTowardUs(预操作外交号)} + amount));
}

// Common gate for declaring war, trading, giving and demanding. The war test happens before the
// question is asked; the action itself does not repeat it.
void ShiLiManager::proposeInPeace(std::string question, ui::Action act) const {
    if (isAtWarWith(预操作外交号))
        return GameUIManager::弹出提示("双方正处于战争状态！");
    TiShiManager::打开提示(std::move(question), std::move(act));
}

// War and peace

void ShiLiManager::外交_宣战() const {
    proposeInPeace(join("您确定要向对方宣战吗?，这需要从府库支出", inTenThousands(kWarCost), "用于准备！"),
                   &ShiLiManager::外交_宣战逻辑);
}

void ShiLiManager::外交_宣战逻辑() {
    if (treasury() < kWarCost)
        return GameUIManager::弹出提示("府库钱财不足！");
    扣除势力钱财(player().势力序号, kWarCost);
    setRelations(预操作外交号, ShiLiData::kWarRelation, ShiLiData::kWarRelation);
    conclude("宣战成功！", "哼，战场上见！");
}

void ShiLiManager::外交_议和() const {
    // The reverse of the gate in proposeInPeace: a settlement needs a war to end.
    if (!isAtWarWith(预操作外交号))
        return GameUIManager::弹出提示("双方正处于和平状态！");
    TiShiManager::打开提示(join("您确定要与对方议和吗?议和需要我方支出", inTenThousands(kPeacePrice), "！"),
                           &ShiLiManager::外交_议和逻辑);
}

void ShiLiManager::外交_议和逻辑() {
    if (treasury() < kPeacePrice)
        return GameUIManager::弹出提示("府库钱财不足！");
    pay(player().势力序号, 预操作外交号, kPeacePrice);
    // Earlier standing is not restored; both sides start again from 0, the lowest value that is
    // not war.
    setRelations(预操作外交号, 0, 0);
    conclude(join("议和成功！府库支出", inTenThousands(kPeacePrice), "！"), "但愿双方不会再起兵戈！");
}

// Trade

void ShiLiManager::外交_交易() const {
    proposeInPeace("您确定要与对方进行交易吗?", &ShiLiManager::外交_交易逻辑);
}

void ShiLiManager::外交交易_玩家进口() {
    propose(kImport, &ShiLiManager::外交交易_玩家进口逻辑);
}

void ShiLiManager::外交交易_玩家进口逻辑(Cargo cargo, Amount price) {
    // The price was fixed when the question was asked, but the treasury is first compared with it
    // here. A missing faction gets the same message as an empty treasury.
    势力属性* buyer = playerFaction();
    if (!buyer || buyer->钱 < price)
        return GameUIManager::弹出提示(kImport.shortfall);
    pay(buyer->势力ID, 预操作外交号, price);
    gain(buyer->粮, cargo.grain);
    gain(buyer->铁, cargo.iron);
    closeDeal(price, "买入物资成功！");
}

void ShiLiManager::外交交易_玩家出口() {
    propose(kExport, &ShiLiManager::外交交易_玩家出口逻辑);
}

void ShiLiManager::外交交易_玩家出口逻辑(Cargo cargo, Amount price) {
    势力属性* seller = playerFaction();
    // Both goods are checked before either is taken, so a refused sale leaves the stock untouched.
    if (!seller || seller->粮 < cargo.grain || seller->铁 < cargo.iron)
        return GameUIManager::弹出提示(kExport.shortfall);
    lose(seller->粮, cargo.grain);
    lose(seller->铁, cargo.iron);
    gain(seller->钱, price);
    if (势力属性* buyer = findFaction(预操作外交号)) {
        gain(buyer->粮, cargo.grain);
        gain(buyer->铁, cargo.iron);
    }
    closeDeal(price, "卖出物资成功！");
}

// Shared ending of purchases and sales. A price equal to kGenerousSum already counts, and the
// bonus is applied before conclude so that the redrawn figures include it.
void ShiLiManager::closeDeal(Amount price, std::string_view outcome) {
    if (price >= kGenerousSum)
        加深外交势力双方关系(1);
    conclude(outcome, "此次交易甚是愉快！");
}

// Gifts and demands

void ShiLiManager::外交_给予() const {
    proposeInPeace("您确定要给予对方物资吗?", &ShiLiManager::外交_给予逻辑);
}

void ShiLiManager::外交给予_确定索取() {
    TiShiManager::打开提示(
        join("您确定给予吗？单次给予总值若达到", inTenThousands(kGenerousSum), "则会加深双方关系！"),
        &ShiLiManager::外交给予_确定给予逻辑);
}

void ShiLiManager::外交给予_确定给予逻辑() {
    const std::optional<Amount> gift = parsePositive(外交给予_钱输入框.text());
    if (!gift)
        return GameUIManager::弹出提示("请输入有效数额！");
    if (treasury() < *gift)
        return GameUIManager::弹出提示("府库钱财不足！");
    pay(player().势力序号, 预操作外交号, *gift);
    const bool generous = *gift >= kGenerousSum;
    if (generous)
        加深外交势力双方关系(1);
    conclude(generous ? "给予成功，双方关系加深了！" : "给予成功！", "万分感谢您的襄助！");
}

void ShiLiManager::外交_索取() const {
    proposeInPeace("您确定要向对方索取物资吗?", &ShiLiManager::外交_索取逻辑);
}

void ShiLiManager::外交索取_确定索取() {
    // The limit in this sentence is fixed text while the check reads kGreatestDemand, so the two
    // have to be changed together.
    TiShiManager::打开提示("您确定索取吗？无论是否索取成功都将会导致双方关系恶化！【最高索取总值为10万】",
                           &ShiLiManager::外交索取_确定索取逻辑);
}

void ShiLiManager::外交索取_确定索取逻辑() {
    // The lower of the two directions decides, so one warm side cannot make up for a cool one.
    if (std::min(ourRelationToward(预操作外交号), relationTowardUs(预操作外交号)) < kDemandRelation)
        return GameUIManager::弹出提示(join("双方关系皆需达到", kDemandRelation, "！"));
    const std::optional<Amount> sum = parsePositive(外交索取_钱输入框.text());
    if (!sum)
        return GameUIManager::弹出提示("请输入有效数额！");
    if (*sum > kGreatestDemand)
        return GameUIManager::弹出提示(join("不可超过", inTenThousands(kGreatestDemand), "！"));
    // Comes after the input checks and before the draw: a mistyped sum costs no goodwill, while a
    // refused demand costs as much as a granted one.
    扣除外交势力双方关系(kDemandOffence);
    // Needs both a draw of 0 and a treasury holding the full sum; there is no partial payment.
    const bool granted = platform::Random::between(0, 1) == 0 && 返回府库钱财(预操作外交号) >= *sum;
    if (granted)
        pay(预操作外交号, player().势力序号, *sum);
    conclude(granted ? "索取成功，双方关系恶化了！" : "索取失败，双方关系恶化了！",
             "这会降低我们双方的关系！");
}
