#pragma once

#include "platform/Component.h"
#include "platform/Widgets.h"

/// A choice that holds the calendar until one of its options closes it.
struct EventCard : ui::Panel {
    static constexpr std::string_view kName = "随机事件模板";

    struct Option {
        std::string caption;
        ui::Action action;
    };

    EventCard(std::string heading, std::string story, std::vector<Option> choices);

    ui::Label title;
    ui::Label text;
    const std::vector<Option> options;
};

/// The event cards.
class SuiJiShiJianManager : public platform::Component<SuiJiShiJianManager> {
public:
    using Option = EventCard::Option;

    ui::Template<EventCard> 随机事件模板;

    /// An option without a caption is left out. The card stays until an action closes it.
    static void 触发随机事件(std::string title, std::string text, std::initializer_list<Option> options);
    /// Removes the newest card, if there is one.
    static void 关闭随机事件();
    /// Whether the newest card bears this title. A card that waits for its video pays only while it waits:
    /// once it is gone, or another game is loaded, the video pays nothing.
    static bool isShowing(std::string_view title);
    static constexpr std::string_view kRollCallTitle = "点卯";
    static constexpr std::string_view kAuthorityTitle = "获取统治权";

    // Affairs.cpp

    static void 事件2_文官事务1();
    static void 事件3_文官事务2();
    static void 事件4_武官事务1();
    static void 事件5_武官事务2();
    static void 事件6_武官事务3();
    static void 事件10_领导事务1();
    static void 事件11_领导事务2();
    static void 事件12_领导事务3();
    static void 事件13_补充统治权();
    /// What the video of card 13 pays for.
    static void restoreAuthority();

    // Offers.cpp

    static void 事件1_签到();
    static void 事件7_助战物资_钱();
    static void 事件8_助战物资_粮();
    static void 事件9_助战物资_钱粮();
};
