/*
 * Hands a list of stage rows to the view and sends taps on them back to the stage. `setRows`
 * reports a change of length as rows added or removed at the end, then marks the rows in the
 * remaining positions as changed, so the model is never reset. `rowAt` does not check its index,
 * so `tap` and `data` do so first.
 */
#include "platform/qt/RowModel.h"

#include "platform/Stage.h"
#include "platform/qt/Names.h"

namespace platform::qt {

void RowModel::setRows(const std::vector<ui::NodePtr>& rows) {
    if (rows == rows_)
        return;
    const int before = rowCount();
    const int after = static_cast<int>(rows.size());
    // Going from 5 rows to 3 removes rows 3 and 4, then reports 0 to 2 as changed.
    if (after > before)
        beginInsertRows({}, before, after - 1);
    else if (after < before)
        beginRemoveRows({}, after, before - 1);
    rows_ = rows;
    if (after > before)
        endInsertRows();
    else if (after < before)
        endRemoveRows();
    if (const int kept = std::min(before, after); kept > 0)
        emit dataChanged(index(0), index(kept - 1));
}

void RowModel::tap(int index) {
    if (index >= 0 && index < rowCount())
        ui::Stage::Instance->tap(rowAt(index));
}

int RowModel::rowCount(const QModelIndex& /*parent*/) const {
    return static_cast<int>(rows_.size());
}

QVariant RowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ui::Row& row = rowAt(index.row());
    return role == Cells ? QVariant(toQt(row.cells)) : QVariant(nameOf(row.style().tone));
}

QHash<int, QByteArray> RowModel::roleNames() const {
    return {{Cells, "cells"}, {Tone, "tone"}};
}

ui::Row& RowModel::rowAt(int index) const {
    return static_cast<ui::Row&>(*rows_[static_cast<std::size_t>(index)]);
}

} // namespace platform::qt
