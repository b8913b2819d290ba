/*
 * Fights a siege in two stages. 出征 opens the stage at the walls, where 破防_组织攻城 plays one round per
 * call until 敌方城防值 is used up. 进入攻城战斗界面 then opens the assault, where 攻城_攻击敌军 plays rounds until
 * the enemy has no troops left and 胜利逻辑 takes over. Both stages work on the same counts in arms,
 * so losses at the walls carry over. A round subtracts first, then calls 校正数值, and only then
 * redraws and tests for the end.
 */
#include "City/BattleCityManager.h"

#include "City/CityManager.h"
#include "Core/GameUIManager.h"
#include "platform/Random.h"

using platform::Random;

namespace {

/// An engine that strikes is wrecked one time in this many.
constexpr int kWreckOdds = 10;

} // namespace

Amount BattleCityManager::ownTroops() const {
    Amount total = 0;
    for (const Arm& arm : arms)
        gain(total, arm.own);
    return total;
}

Amount BattleCityManager::enemyTroops() const {
    Amount total = 0;
    for (const Arm& arm : arms)
        gain(total, arm.enemy);
    return total;
}

// Draws once per arm, not once per tower, and multiplies: with 3 towers a draw of 7 costs that arm
// 21 men. The draw becomes an Amount before the multiplication, so the product is reckoned in that
// type.
void BattleCityManager::strikeOwnTroops(int least, int most, int times) {
    for (const Arm& arm : arms)
        lose(arm.own, Amount{Random::between(least, most)} * times);
}

void BattleCityManager::strikeEnemyTroops(int least, int most) {
    for (const Arm& arm : arms)
        lose(arm.enemy, Random::between(least, most));
}

/// Losses may exceed what there is to lose. Nothing else of a siege can fall below 0.
void BattleCityManager::校正数值() {
    for (const Arm& arm : arms) {
        arm.own = std::max<Amount>(arm.own, 0);
        arm.enemy = std::max<Amount>(arm.enemy, 0);
    }
    敌方城防值 = std::max(敌方城防值, 0);
}

// The breach

void BattleCityManager::出征() {
    点将界面.hide();
    更新破防界面UI();
    攻击城墙界面.show();
    施计栏目.hide();
    打开施计按钮.show();
}

void BattleCityManager::破防_组织攻城() {
    // Tested before the engines, because a city can enter a siege with no walls left:
    // leaveDamageOn stores what an earlier siege did to them.
    if (敌方城防值 <= 0)
        return 进入攻城战斗界面();
    if (我军攻城车 <= 0 && 我军抛石机 <= 0)
        return GameUIManager::弹出提示("您的攻城器械已全部受损，我们只能撤军了！");
    if (ownTroops() <= 0)
        return GameUIManager::弹出提示("我军兵力不足进攻！");

    exchangeArrows();
    if (我军攻城车 > 0)
        batterWalls(rams);
    if (我军抛石机 > 0) {
        strikeEnemyTroops(1, 4);
        batterWalls(catapults, "\r\n我军抛石机对敌军造成了打击！");
    }
    // Waits until both kinds of engine have struck, since together they can push the walls below
    // 0. The label and the test that follow need the corrected value.
    校正数值();
    更新破防界面UI();
    if (敌方城防值 <= 0)
        进入攻城战斗界面();
}

void BattleCityManager::exchangeArrows() {
    // Towers shoot only while the city has troops, and their number multiplies the loss.
    if (敌方箭塔 > 0 && enemyTroops() > 0) {
        strikeOwnTroops(1, 10, 敌方箭塔);
        新增破防日志("您的军队遭到了敌方箭塔的打击！");
    }
    if (敌军弓兵 > 0) {
        strikeOwnTroops(1, 20);
        新增破防日志("您的军队遭到了敌方弓兵的打击！");
    }
    if (预参加弓兵 > 0) {
        strikeEnemyTroops(1, 5);
        新增破防日志("我军弓兵打击了敌方守军！");
    }
}

void BattleCityManager::batterWalls(const Engines& engines, std::string_view furtherNews) {
    // Reckoned before the draw below, so an engine that is wrecked this round has still done its
    // damage.
    const Amount damage = engines.held * engines.wallDamage;
    lose(敌方城防值, damage);
    新增破防日志(join("我军", engines.name, "对敌军城防造成了", damage, "点伤害！", furtherNews));
    // Draws from 0 to 9, and only a 0 goes on to the loss. At most one engine of a kind is lost
    // per call, however many are held.
    if (Random::between(0, kWreckOdds - 1) != 0)
        return;
    --engines.held;
    新增破防日志(join("敌军损毁了我们的一辆", engines.name, "！"));
}

// The assault

void BattleCityManager::进入攻城战斗界面() {
    更新攻城界面UI();
    攻击城墙界面.hide();
    攻城战斗界面.show();
}

void BattleCityManager::攻城_攻击敌军() {
    if (ownTroops() <= 0)
        return GameUIManager::弹出提示("我军兵力不足进攻！");
    if (enemyTroops() <= 0)
        return 胜利逻辑();

    // A commander lowers the range of losses from 950-1250 to 800-1050. An arm of 900 men that
    // loses 1000 stands at -100 until 校正数值 makes it 0.
    for (const Arm& arm : arms)
        lose(arm.own, arm.commander != 0 ? Random::between(800, 1050) : Random::between(950, 1250));
    // Each enemy arm rolls for itself: one of 2000 men lasts three rounds at 780 a round and four
    // at 500.
    strikeEnemyTroops(500, 780);
    新增攻城日志("敌我双方皆死伤惨重！");
    校正数值();
    更新攻城界面UI();
    // Looks only at the enemy, so a round that wipes out both sides is a victory.
    if (enemyTroops() <= 0)
        胜利逻辑();
}

// Labels and logs

void BattleCityManager::更新破防界面UI() {
    破防_城池名称.setText(
        join("目标城池:", CityManager::获取城池名称(CityManager::Instance->预操作城池序号)));
    破防_敌军士气.setText(join("敌军士气:", 敌方士气));
    破防_敌军箭塔.setText(join("箭塔:", 敌方箭塔));
    破防_敌军城防值.setText(join("城防值:", 敌方城防值));
    破防_敌军兵力.setText(describeEnemyTroops());
    破防_我军士气.setText(join("我军士气:", 我方士气));
    破防_我军兵力.setText(
        join("攻城车:", 我军攻城车, "辆\r\n抛石机:", 我军抛石机, "架\r\n", describeOwnTroops()));
}

// Copies three labels from the first stage, so 更新破防界面UI must have run before; 出征 sees to that.
void BattleCityManager::更新攻城界面UI() {
    // The target and the morale stay as they were at the walls.
    攻击_城池名称.setText(破防_城池名称.text());
    攻击_敌军士气.setText(破防_敌军士气.text());
    攻击_我军士气.setText(破防_我军士气.text());
    攻击_敌军兵力.setText(describeEnemyTroops());
    攻击_我军兵力.setText(describeOwnTroops());
}

std::string BattleCityManager::describeOwnTroops() const {
    std::string lines;
    for (const Arm& arm : arms)
        lines += join(lines.empty() ? "" : "\r\n", arm.type.name, ":", arm.own, "人(",
                      CityManager::太守判断(arm.commander), ")");
    return lines;
}

std::string BattleCityManager::describeEnemyTroops() const {
    std::string lines;
    for (const Arm& arm : arms)
        lines += join(lines.empty() ? "" : "\r\n", arm.type.name, ":", arm.enemy, "人");
    return lines;
}

void BattleCityManager::新增破防日志(std::string_view line) {
    破防日志内容.append(join("\r\n", line));
    破防日志滑动条.setValue(ui::Scroll::kPastEnd);
}

void BattleCityManager::新增攻城日志(std::string_view line) {
    攻击日志内容.append(join("\r\n", line));
    攻击日志滑动条.setValue(ui::Scroll::kPastEnd);
}
