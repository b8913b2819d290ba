#include "City/CityManager.h"

#include "City/CityItem.h"
#include "Core/PlayerData.h"
#include "Core/SoundManager.h"

void CityManager::控制城池界面显示() {
    城池界面.toggle();
    if (!城池界面.isShown()) {
        城池列表父物体.destroyChildren();
        return SoundManager::播放主界面音乐();
    }
    刷新城池列表();
    SoundManager::播放武将城池音乐();
}

void CityManager::刷新城池列表() {
    const int province = 州郡显示选择框.value();
    const int faction = 势力显示选择框.value();
    城池列表父物体.destroyChildren();
    for (const 城池属性& city : cities()) {
        if ((province != kAllProvinces && city.归属州 != province) ||
            (faction != kAllFactions && city.归属势力 != faction))
            continue;
        城池列表信息条
            .copyInto(城池列表父物体, city.城池序号,
                      cells(city.城池名称, 归属州判断(city.归属州), lordName(city.归属势力)))
            .setTone(city.归属势力 == player().势力序号 ? ui::Tone::Jade : ui::Tone::Ink);
    }
}

void CityManager::打开城池详情界面() {
    for (ui::Panel* view : {&有城池信息权限界面, &无城池信息权限界面, &有治理权限界面, &无治理权限界面})
        view->hide();
    城池详情界面.show();
    if (const 城池属性* city = selectedCity()) {
        describe(*city);
        grantPermissions(*city);
    }
}

void CityManager::describe(const 城池属性& city) {
    城池详情_城池序号.setText(join("序号:", city.城池序号));
    城池详情_城池名称.setText(city.城池名称);
    城池详情_太守序号.setText(join("城池太守\r\n", 太守判断(city.太守序号)));
    城池详情_城池等级.setText(join("等级\r\n", city.城池等级));
    城池详情_城防值.setText(join("城防值\r\n", city.城防值, "/", 返回城池城防值上限(city.城池等级)));
    城池详情_稳定值.setText(join("稳定值\r\n", city.稳定值));
    城池详情_人口.setText(join("人口\r\n", city.人口, "人"));
    城池详情_城池状态.setText(join("状态\r\n", 返回城池状态(city.城池状态)));
    城池详情_民心.setText(join("民心值\r\n", city.民心));
    城池详情_军心.setText(join("军心值\r\n", city.军心));
    城池详情_农业值.setText(join("农业值\r\n", city.农业值));
    城池详情_繁荣值.setText(join("繁荣值\r\n", city.繁荣值));
    城池详情_箭塔数.setText(join("箭塔数\r\n", city.箭塔数));
    城池详情_势力值.setText(join("势力值:", city.势力值));
    城池详情_步兵.setText(join("守军步兵\r\n", city.步兵, "人"));
    城池详情_弓兵.setText(join("守军弓兵\r\n", city.弓兵, "人"));
    城池详情_骑兵.setText(join("守军骑兵\r\n", city.骑兵, "人"));
    城池详情_水军.setText(join("水军\r\n", city.水军, "人"));
    城池详情_归属势力.setText(join("隶属势力\r\n", lordName(city.归属势力)));
    城池详情_归属州.setText(join("隶属州\r\n", 归属州判断(city.归属州)));
    城池详情_钱财.setText(join("城池钱财\r\n", city.钱财, "铢"));
    城池详情_粮草.setText(join("城池粮食\r\n", city.粮草, "斤"));
}

bool CityManager::governs(const 城池属性& city) {
    return city.太守序号 == kPlayerId || (city.归属势力 == player().势力序号 && player().isRuler());
}

void CityManager::grantPermissions(const 城池属性& city) {
    const bool governed = governs(city);
    const bool informed = city.归属势力 == player().势力序号 || governed;
    有城池信息权限界面.setShown(informed);
    无城池信息权限界面.setShown(!informed);
    有治理权限界面.setShown(governed);
    无治理权限界面.setShown(!governed);
}
