#include "Career/GuanZhiManager.h"

#include "Career/Grades.h"
#include "Core/Lookup.h"
#include "Core/PlayerData.h"

void GuanZhiManager::初始化数据() {
    官员待办事务 = 领导待办事务 = 0;
    俸禄收取渠道 = SalaryChannel::Household;
}

std::string_view GuanZhiManager::官职显示返回值() {
    if (player().官职体系 == Track::None || player().官职序号 == 0)
        return "无";
    const Grade* grade = rowOf(kGrades, player().官职序号, 1);
    if (!grade)
        return "百姓";
    return player().官职体系 == Track::Civil ? grade->civilTitle : grade->militaryTitle;
}
