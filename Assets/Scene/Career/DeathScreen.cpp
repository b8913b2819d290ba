#include "Scene/Screens.h"

#include "Career/ShiShiManager.h"

namespace scene {

Element deathScreen() {
    ShiShiManager& death = *ShiShiManager::Instance;
    return sheet(death.死亡界面, "与世长辞", kNoWayOut, {
        image("dusk"),
        card({heading(death.死亡介绍).centered(), note(death.生命上限状态显示).centered()}),
        actions({button("就此作罢\r\n删除存档，返回开始界面", &ShiShiManager::关闭死亡界面)}),
    });
}

} // namespace scene
