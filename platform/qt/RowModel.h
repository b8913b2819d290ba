#pragma once

#include "platform/Node.h"

#include <QAbstractListModel>

namespace ui {
class Row;
}

namespace platform::qt {

/// The rows of a list. They are replaced in place, so the view keeps its scroll position.
class RowModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(const std::vector<ui::NodePtr>& rows);
    Q_INVOKABLE void tap(int index);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Role { Cells = Qt::UserRole, Tone };

    ui::Row& rowAt(int index) const;

    std::vector<ui::NodePtr> rows_;
};

} // namespace platform::qt
