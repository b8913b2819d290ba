/*
 * Tests the layout check on small pages built for the purpose: one without fault, then one for
 * each kind of fault.
 */
#include "view/LayoutCheck.h"

#include "platform/Kit.h"
#include "view/Crowding.h"
#include "view/Tour.h"

namespace {

using namespace ui;

class LayoutCheckTest : public Tour {
protected:
    // Puts the content on a page of its own in the service layer, with a spacer below to take up
    // the spare height, and lets the window settle before it is measured.
    Texts faultsOf(const Element& content) {
        const auto page = std::make_shared<Panel>();
        ui::screen(*page, {column({content, spacer()})});
        run([&] {
            page->show();
            phone().stage.serviceLayer.add(page);
        });
        settle();
        return layoutFaults(window());
    }
};

TEST_F(LayoutCheckTest, FindsEachKindOfFault) {
    EXPECT_THAT(faultsOf(row({text("甲"), button("乙", {})})), IsEmpty());
    EXPECT_THAT(faultsOf(text("甲\r\n乙").height(20)), ElementsAre(StartsWith("clipped text")));
    EXPECT_THAT(faultsOf(column({button("甲", {}), button("乙", {})}).height(60)),
                Contains("clipped control \"乙\""));
    EXPECT_THAT(faultsOf(stack({text("甲"), text("乙")})), ElementsAre("\"乙\" overlaps \"甲\""));
    EXPECT_THAT(faultsOf(button("甲", {}).height(40)), ElementsAre("small tap target \"甲\""));
    EXPECT_THAT(faultsOf(column({scroll({text("甲\r\n乙\r\n丙")})}).height(20)),
                ElementsAre(StartsWith("no room to scroll")));
}

TEST_F(LayoutCheckTest, CrowdingShowsWhatOnlyGreatSumsAndLongNamesWouldBreak) {
    startGame();
    for (const char* words : {"共5铢", "钱:5", "林远", "河南"}) {
        ASSERT_THAT(faultsOf(row({text(words).width(80).height(24)})), IsEmpty()) << words;
        // Works for as long as it lives. It is made after the page has proved faultless, and is
        // gone before the next words are tried without it.
        const Crowding crowding;
        settle();
        EXPECT_THAT(layoutFaults(window()), ElementsAre(StartsWith("clipped text"))) << words;
    }
}

} // namespace
