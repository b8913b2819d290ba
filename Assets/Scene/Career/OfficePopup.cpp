/*
 * Shows the player's office: how to enter service, what the present post is and pays, and what the
 * next promotion asks. One column serves a player without office and another one in office, each
 * bound to its own panel of GuanZhiManager. The promotion sheet likewise holds a civil and a
 * military route, both built from the same kGrades rows with a different title column. Grades
 * count from 1, and the ladder and the demands must agree on that.
 */
#include "Scene/Career/CareerPanels.h"

#include "Career/Grades.h"
#include "Career/GuanZhiManager.h"
#include "Core/Text.h"
#include "Scene/Career/Ladder.h"
#include "Scene/Common.h"

namespace scene {

using namespace ui;

namespace {

std::string salaryOf(const Grade& grade) {
    return join(grade.salaryMoney, "铢 ", grade.salaryGrain, "斤");
}

std::string ownSalary() {
    // rowOf is told that the first row has number 1. A number without a row, such as 0 for no
    // office, gives null, and the line stays empty.
    const Grade* grade = rowOf(kGrades, player().官职序号, 1);
    return grade ? join("每月俸禄 ", salaryOf(*grade)) : "";
}

Element trackOffer(std::string_view emblemName, Track track) {
    const CareerTrack& career = *careerTrack(track);
    // The binding needs exactly three demands on a track; another count will not compile, and the
    // sentence below would have to change with it.
    const auto& [first, second, third] = career.demands;
    // career.title is a pointer to a member of Grade, so the same first and last rows yield civil
    // or military titles. call ties the track to the handler, which lets both offers share it.
    return offer(emblemName, join("出任", career.name),
                 join("自", kGrades.front().*career.title, "至", kGrades.back().*career.title, "，凭", first.name, "、",
                      second.name, "、", third.name, "升迁。花费", GuanZhiManager::kPriceOfOffice, "铢。"),
                 call(&GuanZhiManager::无官职选择, track));
}

Element withoutOffice(GuanZhiManager& office) {
    // Joining asks for kFameForOffice, the same constant that stepsOf prints on the lowest rung.
    return column(office.无官职界面, {
        card("入仕", {
            text("有了名望，便可在所属势力中谋一官半职，按月领取俸禄。"),
            progress("名望", player().名望值, [] { return GuanZhiManager::kFameForOffice; }),
        }),
        purse(Purse::Own),
        trackOffer("office", Track::Civil),
        trackOffer("army", Track::Military),
    });
}

Element inOffice(GuanZhiManager& office) {
    // The salary button takes its caption from a label of the manager, so the wording can change
    // with the chosen channel.
    return column(office.有官职界面, {
        card({
            emblem("office").size(48).tone(Tone::Cinnabar),
            title(office.有官职_官职名称).centered(),
            note(ownSalary).centered(),
            rule(),
            grid(3, {
                tile(office.有官职_政绩值), tile(office.有官职_学识值), tile(office.有官职_聪慧值),
                tile(office.有官职_战功值), tile(office.有官职_武力值), tile(office.有官职_体力值),
            }),
        }),
        button(office.有官职_官职俸禄渠道, &GuanZhiManager::切换俸禄收取渠道),
        note("点击可切换：俸钱存入家族资产，或存入个人现钱。俸粮总归家族。"),
        row({
            button("辞官\r\n声望功绩折半", &GuanZhiManager::有官职_辞官),
            button(join("自立\r\n", GuanZhiManager::kPriceOfIndependence, "铢"), &GuanZhiManager::自立),
        }),
        primary("升迁", &GuanZhiManager::控制升迁界面显示),
    });
}

std::vector<LadderStep> stepsOf(const CareerTrack& career) {
    std::vector<LadderStep> steps;
    // below is the grade held before the step, one less than the step's own number. Grade 1 has
    // below 0 and asks for fame; grade 3 has below 2 and lists the track's demands from(2).
    for (int below = 0; const Grade& grade : kGrades) {
        std::string demand = below == 0 ? join("名望", GuanZhiManager::kFameForOffice) : "";
        if (below > 0)
            for (const PromotionDemand& value : career.demands)
                demand += join(value.name, value.from(below), "　");
        steps.push_back({std::string(grade.*career.title), demand, salaryOf(grade)});
        ++below;
    }
    // The order of kGrades is kept, lowest first, as ladder expects.
    return steps;
}

Element route(Panel& panel, Track track) {
    const CareerTrack& career = *careerTrack(track);
    const auto nextTitle = [&career] {
        // At the top grade there is no next row, so the null check is needed even though the card
        // is hidden then.
        const Grade* next = rowOf(kGrades, player().官职序号 + 1, 1);
        return next ? join("升任", next->*career.title, "所需") : "";
    };
    Elements demands;
    // The lambda refers to the element in the career table, not to a loop copy, so it stays valid
    // after the loop. It asks from() with the present grade: at grade 2 the bars show the figures
    // printed on the ladder's third rung.
    for (const PromotionDemand& demand : career.demands)
        demands.push_back(progress(demand.name, player().*demand.value, [&demand] { return demand.from(player().官职序号); }));
    return column(panel, {
        card(nextTitle, demands).shownWhen([] { return player().官职序号 < kTopGrade; }),
        ladder(stepsOf(career), [] { return player().官职序号; }),
    });
}

} // namespace

Element officePopup() {
    GuanZhiManager& office = *GuanZhiManager::Instance;
    // The handler 控制升迁界面显示 that opens the nested promotion sheet from inOffice also closes it
    // here.
    return popup(office.官职界面, "官职", onClose(&GuanZhiManager::关闭官职界面), {
        withoutOffice(office),
        inOffice(office),
        sheet(office.官职升迁界面, "升迁之路", onClose(&GuanZhiManager::控制升迁界面显示), {
            route(office.文官升职路线, Track::Civil),
            route(office.武官升职路线, Track::Military),
            actions({primary("请求升迁", &GuanZhiManager::有官职_升迁)}),
        }),
    });
}

} // namespace scene
