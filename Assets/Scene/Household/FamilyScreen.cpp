/*
 * Builds the family screen: a summary of the household, the list of relatives, and the popups and
 * sheets reached from it. The panels come from the builders declared in FamilyPanels.h and all
 * work on the same JiaZuManager, which is passed down to them.
 */
#include "Scene/Household/FamilyPanels.h"

#include "Scene/Common.h"

namespace scene {
namespace {

// The figures in these texts are typed in, not taken from constants. The harvest date, for one,
// also appears in farmlandPanel, built from kHarvestMonth and kHarvestDay, so a changed rule has
// to be carried over here by hand.
Element help(JiaZuManager& home) {
    return helpSheet(home.家族玩法介绍界面, "家族玩法", &JiaZuManager::控制介绍界面显示, {
        {"家产", "家族的钱粮与个人现钱分开计算。置田、雇人、修屋、婚娶都用家族的钱，可在家族管理中随时存取。"},
        {"口粮", "家人与雇佣之人每人每日食粮3斤。存粮不足时，管家会出高价买粮；无人买粮，你与家人的健康便日日下降。"},
        {"雇佣", "房屋越大，可雇之人越多。每月初一发薪，哪一类人的薪资付不出，他们便全部辞去。"},
        {"农田", "每年须定下耕种或出租，9月20日秋收，未定则颗粒无收。耕种要投入成本，收成全归自家；出租不费分文，可分得六成。"
                 "所得的半成上缴势力。有了管家，可托他每年定夺。"},
        {"亲人", "亲人的健康逐月下降，耗尽后便会折寿。陪伴与寻医可以调养；仆役不少于在世亲人时，每月都会照料众人恢复健康。"
                 "互动点与培养点每月初一补满。"},
        {"子嗣", "与妻妾传承，便有机会在十个月后得子。你去世后，年满16岁的儿子可以继承家业，培养所得的武力与智谋也随他而来。"},
    });
}

} // namespace

Element familyScreen() {
    JiaZuManager& home = household();
    return sheet(home.家族界面, "家族", onClose(&JiaZuManager::控制家族界面显示), {
        image("homestead"),
        card({
            row({
                title(home.家族姓氏标题).tone(Tone::Cinnabar).centered().place(Align::Center).weight(1.4F),
                tile([&home] { return join("人口:", home.家族存活人数返回(), "人"); }),
                tile([&home] { return join("本月互动:", home.互动点, "点"); }).tone(Tone::Jade),
                tile([&home] { return join("本月培养:", home.培养点, "点"); }).tone(Tone::Jade),
            }).gap(Space::Tight),
        }),
        list(home.家族成员列表父物体, {{"姓名", 1.6F}, {"年龄"}, {"关系"}, {"健康"}, {"状态"}}, "孑然一身"),
        actions({
            button("玩法", &JiaZuManager::控制介绍界面显示),
            primary("家族管理", &JiaZuManager::控制家族管理界面显示).weight(2),
        }),
        parentPanel(home),
        spousePanel(home),
        sonPanel(home),
        managementPanel(home),
        help(home),
    });
}

} // namespace scene
