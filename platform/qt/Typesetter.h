#pragma once

#include <QObject>
#include <QVariantMap>

namespace platform::qt {

/// Turns the game's texts into Qt's styled text. It escapes everything but our own colour markup.
class Typesetter : public QObject {
    Q_OBJECT

public:
    /// `inks` gives the theme's colour for a colour name in the markup.
    Q_INVOKABLE static QString styled(const QString& text, const QVariantMap& inks);
};

} // namespace platform::qt
