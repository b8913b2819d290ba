#pragma once

#include "platform/Widgets.h"

/// A confirmation dialog. Both buttons close it; confirming then runs the action.
class TiShiDst : public ui::Panel {
public:
    static constexpr std::string_view kName = "提示对话框";

    TiShiDst(std::string text, ui::Action action) {
        name = kName;
        question.setText(std::move(text));
        cancel.onTap([this] { 关闭提示(); });
        confirm.onTap([this] { 关闭提示(); });
        confirm.onTap(std::move(action));
    }

    void 关闭提示() { destroy(); }

    ui::Label question;
    ui::Button confirm;
    ui::Button cancel;
};
