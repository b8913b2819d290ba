#pragma once

#include "platform/Widgets.h"

/// A system prompt: news that stays until the player closes it.
class XTTSKDST : public ui::Panel {
public:
    static constexpr std::string_view kName = "系统提示框";

    explicit XTTSKDST(std::string news) {
        name = kName;
        message.setText(std::move(news));
    }

    void 关闭提示() { destroy(); }

    ui::Label message;
};
