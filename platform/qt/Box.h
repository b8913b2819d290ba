#pragma once

#include "platform/Style.h"

#include <QQuickItem>

#include <span>
#include <vector>

namespace platform::qt {

/// Places items in a column, a row, a grid or a stack. Widths are handed down and heights handed up,
/// so a text wraps and its box grows: nothing is ever cut off.
class Box : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(qreal padding MEMBER padding_ NOTIFY spacingChanged)
    Q_PROPERTY(qreal gap MEMBER gap_ NOTIFY spacingChanged)
    /// Whether a column that is taller than its items keeps them in its middle.
    Q_PROPERTY(bool middle MEMBER middle_ NOTIFY spacingChanged)

public:
    struct Cell {
        QQuickItem* item;
        ui::Style style;

        bool operator==(const Cell&) const = default;
    };

    explicit Box(QQuickItem* parent = nullptr);

    void setCells(ui::Layout layout, int columns, std::vector<Cell> cells);

signals:
    void spacingChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;

private:
    void arrange();
    qreal widthOfItems() const;
    // Each returns the height that the items ask for.
    qreal placeItems();
    qreal arrangeColumn(const QRectF& area);
    qreal arrangeRow(const QRectF& area);
    qreal arrangeGrid(const QRectF& area);
    qreal arrangeStack(const QRectF& area);
    void placeSideBySide(std::span<const Cell> cells, const QRectF& area) const;
    qreal gaps(std::size_t items) const;

    std::vector<Cell> cells_;
    ui::Layout layout_ = ui::Layout::Column;
    int columns_ = 1;
    qreal padding_ = 0;
    qreal gap_ = 0;
    bool middle_ = false;
    bool arranging_ = false;
};

} // namespace platform::qt
