/*
 * Loads an SVG picture from the program's resources, tints its source text before it is parsed,
 * and paints it centred in the item.
 */
#include "platform/qt/Picture.h"

#include <QFile>
#include <QPainter>

namespace platform::qt {

Picture::Picture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void Picture::componentComplete() {
    QQuickPaintedItem::componentComplete();
    // Connected only now, so that the properties set during creation lead to one load instead of
    // several.
    connect(this, &Picture::sourceChanged, this, &Picture::load);
    load();
}

void Picture::load() {
    QFile file(":/Art/" + art_ + ".svg");
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("There is no picture named %s", qPrintable(art_));
        return;
    }
    renderer_.load(file.readAll().replace("currentColor", tint_.name().toLatin1()));
    aspect_ = renderer_.viewBoxF().height() / renderer_.viewBoxF().width();
    emit aspectChanged();
    update();
}

void Picture::paint(QPainter* painter) {
    const auto mode = cover_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    // A picture of 100 by 50 in an item of 200 by 200 becomes 200 by 100, or 400 by 200 when it
    // covers.
    QRectF target({}, renderer_.viewBoxF().size().scaled(size(), mode));
    target.moveCenter(boundingRect().center());
    renderer_.render(painter, target);
}

} // namespace platform::qt
