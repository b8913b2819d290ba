/*
 * Lays out cells in one pass: widths are set from the box's own width, then the heights that the
 * items want at those widths are read back and become the box's implicit height. New cells, a new
 * width and a polish run the whole pass through `arrange`; a change of height alone only places
 * the items again. `arranging_` is set during placement, so that the size changes it causes in the
 * items do not ask for another pass.
 */
#include "platform/qt/Box.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace platform::qt {
namespace {

using ui::Align;

// A style width of 0 means that none is set. The implicit width is rounded up, 40.2 to 41, so that
// a text is not given less room than it needs.
qreal wantedWidth(const Box::Cell& cell) {
    return cell.style.width > 0 ? cell.style.width : std::ceil(cell.item->implicitWidth());
}

qreal wantedHeight(const Box::Cell& cell) {
    return cell.style.height > 0 ? cell.style.height : std::ceil(cell.item->implicitHeight());
}

qreal tallest(std::span<const Box::Cell> cells) {
    qreal height = 0;
    for (const Box::Cell& cell : cells)
        height = std::max(height, wantedHeight(cell));
    return height;
}

// Start and Stretch both begin at the edge. Halves are rounded down to stay on whole pixels: a
// spare 5 puts a centred item at 2.
qreal offset(Align place, qreal spare) {
    switch (place) {
    case Align::Center: return std::floor(spare / 2);
    case Align::End: return spare;
    default: return 0;
    }
}

/// The width of `count` units that follow `before` others, with both of its edges on whole pixels.
qreal wholeShare(qreal unit, qreal before, qreal count) {
    // Rounding the edges rather than the width leaves no pixel over. For 100 split in three, the
    // edges are 0, 33, 67 and 100, so the widths are 33, 34 and 33.
    return std::max(0.0, std::round(unit * (before + count)) - std::round(unit * before));
}

// Stretch takes the full height even where the style sets one; otherwise the item gets what it
// wants, up to the height of the area.
void placeUpAndDown(const Box::Cell& cell, const QRectF& area) {
    const bool stretched = cell.style.place == Align::Stretch;
    const qreal height = stretched ? area.height() : std::min(wantedHeight(cell), area.height());
    cell.item->setHeight(height);
    cell.item->setY(area.top() + offset(cell.style.place, area.height() - height));
}

} // namespace

Box::Box(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &Box::spacingChanged, this, &Box::polish);
}

void Box::setCells(ui::Layout layout, int columns, std::vector<Cell> cells) {
    // Items are compared by pointer and styles by value, so handing over the same cells again
    // costs no layout.
    if (layout == layout_ && columns == columns_ && cells == cells_)
        return;
    layout_ = layout;
    columns_ = columns;
    cells_ = std::move(cells);
    qreal depth = 0;
    for (const Cell& cell : cells_) {
        // Later cells lie above earlier ones, which gives a stack its order.
        cell.item->setZ(++depth);
        // An item that is already a child has its connections; connecting again would double them.
        if (cell.item->parentItem() == this)
            continue;
        cell.item->setParentItem(this);
        const auto rearrange = [this] {
            if (!arranging_)
                polish();
        };
        connect(cell.item, &QQuickItem::implicitHeightChanged, this, rearrange);
        connect(cell.item, &QQuickItem::implicitWidthChanged, this, rearrange);
    }
    arrange();
}

void Box::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // The height a wrapped text needs depends on the width, so a new width calls for a full pass
    // and a new implicit size.
    if (now.width() != before.width())
        arrange();
    // A height may be bound to the one that the box asks for, so it must not lead to a new request.
    else if (now.height() != before.height() && width() > 0 && !arranging_)
        placeItems();
}

void Box::updatePolish() {
    arrange();
}

void Box::arrange() {
    if (arranging_)
        return;
    // Items are left alone until there is a width to hand down, so that a new text is wrapped only once.
    const qreal height = width() > 0 ? placeItems() : 0;
    // The guard in `placeItems` has ended by now. If the box has no width of its own, this call
    // changes its width, and `geometryChange` arranges again with it.
    setImplicitSize(widthOfItems() + 2 * padding_, height + 2 * padding_);
}

qreal Box::widthOfItems() const {
    qreal widest = 0;
    qreal total = 0;
    for (const Cell& cell : cells_) {
        widest = std::max(widest, wantedWidth(cell));
        total += wantedWidth(cell);
    }
    switch (layout_) {
    case ui::Layout::Row: return total + gaps(cells_.size());
    // Columns are equally wide, so the widest cell sets them all: three columns, a widest cell of
    // 50 and a gap of 4 ask for 158.
    case ui::Layout::Grid: return widest * columns_ + gaps(static_cast<std::size_t>(columns_));
    default: return widest;
    }
}

qreal Box::placeItems() {
    const QScopedValueRollback guard(arranging_, true);
    const QRectF area(padding_, padding_, std::max(0.0, width() - 2 * padding_),
                      std::max(0.0, height() - 2 * padding_));
    switch (layout_) {
    case ui::Layout::Column: return arrangeColumn(area);
    case ui::Layout::Row: return arrangeRow(area);
    case ui::Layout::Grid: return arrangeGrid(area);
    case ui::Layout::Stack: return arrangeStack(area);
    }
    return 0;
}

qreal Box::arrangeColumn(const QRectF& area) {
    qreal wanted = gaps(cells_.size());
    int growing = 0;
    for (const Cell& cell : cells_) {
        // A width in the style wins over Stretch.
        const bool stretched = cell.style.place == Align::Stretch && cell.style.width == 0;
        const qreal width = stretched ? area.width() : std::min(wantedWidth(cell), area.width());
        cell.item->setWidth(width);
        cell.item->setX(area.left() + offset(cell.style.place, area.width() - width));
        wanted += wantedHeight(cell);
        growing += cell.style.grows ? 1 : 0;
    }
    // This is negative when the items want more than there is, and growing cells then shrink. The
    // height returned is the wanted one, without the spare, so it does not depend on the height
    // given.
    const qreal spare = area.height() - wanted;
    qreal y = area.top() + (middle_ && growing == 0 ? offset(Align::Center, std::max(0.0, spare)) : 0);
    for (const Cell& cell : cells_) {
        // Divides only for a cell that grows, so `growing` is at least 1 here. A spare 10 among
        // three gives 3 each and leaves one pixel.
        const qreal extra = cell.style.grows ? std::floor(spare / growing) : 0;
        cell.item->setHeight(std::max(0.0, wantedHeight(cell) + extra));
        cell.item->setY(y);
        y += cell.item->height() + gap_;
    }
    return wanted;
}

// Cells with a width of their own are served first and the weighted ones split the rest. In 320
// with gaps of 10, a cell of 60 and weights 1 and 3 leave 240, shared as 60 and 180.
qreal Box::arrangeRow(const QRectF& area) {
    const auto isShared = [](const Cell& cell) { return cell.style.width == 0 && cell.style.weight > 0; };
    qreal spare = area.width() - gaps(cells_.size());
    qreal weights = 0;
    for (const Cell& cell : cells_) {
        if (isShared(cell)) {
            weights += cell.style.weight;
        } else {
            // `std::clamp` needs its upper bound to be no less than the lower, hence the inner
            // maximum once the space has run out.
            cell.item->setWidth(std::clamp(wantedWidth(cell), 0.0, std::max(0.0, spare)));
            spare -= cell.item->width();
        }
    }
    qreal before = 0;
    for (const Cell& cell : cells_) {
        if (!isShared(cell))
            continue;
        cell.item->setWidth(wholeShare(spare / weights, before, cell.style.weight));
        before += cell.style.weight;
    }
    placeSideBySide(cells_, area);
    return tallest(cells_);
}

// `columns_` must be at least 1: it is a divisor here and the step of the loop over the lines.
qreal Box::arrangeGrid(const QRectF& area) {
    const auto columns = static_cast<std::size_t>(columns_);
    for (int index = 0; const Cell& cell : cells_)
        cell.item->setWidth(wholeShare((area.width() - gaps(columns)) / columns_, index++ % columns_, 1));
    qreal y = area.top();
    for (std::size_t first = 0; first < cells_.size(); first += columns) {
        // The last line may be short: of 7 cells in 3 columns it holds 1.
        const auto line = std::span(cells_).subspan(first, std::min(columns, cells_.size() - first));
        const qreal height = tallest(line);
        placeSideBySide(line, {area.left(), y, area.width(), height});
        y += height + gap_;
    }
    // Takes off the gap added after the last line; with no cells that would give less than 0.
    return std::max(0.0, y - gap_ - area.top());
}

qreal Box::arrangeStack(const QRectF& area) {
    for (const Cell& cell : cells_) {
        cell.item->setWidth(area.width());
        cell.item->setX(area.left());
        placeUpAndDown(cell, area);
    }
    return tallest(cells_);
}

// The widths must be set already, as each one decides where the next item starts.
void Box::placeSideBySide(std::span<const Cell> cells, const QRectF& area) const {
    qreal x = area.left();
    for (const Cell& cell : cells) {
        cell.item->setX(x);
        placeUpAndDown(cell, area);
        x += cell.item->width() + gap_;
    }
}

qreal Box::gaps(std::size_t items) const {
    // With no items, the unsigned subtraction would wrap round to a huge number.
    return items > 1 ? gap_ * static_cast<qreal>(items - 1) : 0;
}

} // namespace platform::qt
