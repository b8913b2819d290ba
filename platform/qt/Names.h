#pragma once

// What the QML files call the scene tree's values.

#include "platform/Node.h"

#include <QStringList>

namespace platform::qt {

QString nameOf(ui::Look look);
QString nameOf(ui::Tone tone);
QString nameOf(ui::Space space);
QString nameOf(ui::Align align);
QStringList toQt(const std::vector<std::string>& texts);

} // namespace platform::qt
