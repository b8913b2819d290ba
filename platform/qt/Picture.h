#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QSvgRenderer>

namespace platform::qt {

/// Draws one of the game's vector pictures, with `currentColor` replaced by a tint.
class Picture : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString art MEMBER art_ NOTIFY sourceChanged)
    Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY sourceChanged)
    Q_PROPERTY(bool cover MEMBER cover_ NOTIFY sourceChanged)
    /// Height over width.
    Q_PROPERTY(qreal aspect MEMBER aspect_ NOTIFY aspectChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void aspectChanged();

protected:
    void componentComplete() override;

private:
    void load();

    QSvgRenderer renderer_;
    QString art_;
    QColor tint_;
    bool cover_ = false;
    qreal aspect_ = 0;
};

} // namespace platform::qt
