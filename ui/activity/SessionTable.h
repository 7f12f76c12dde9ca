#pragma once

#include "ActivityPresentation.h"

#include <QAbstractTableModel>
#include <QTableView>

// The rows of the sessions table: started, length, ended.
class SessionTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the rows; does nothing when they are the same.
    void setRows(const QList<ActivityPresentation::SessionRow>& rows);
    const QList<ActivityPresentation::SessionRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<ActivityPresentation::SessionRow> m_rows;
};

// The striped table of sessions, as tall as its rows, for a scrolling page: no scroll bars, no grid,
// its rows reaching the card's edges.
class SessionTable : public QTableView {
    Q_OBJECT
public:
    explicit SessionTable(QWidget* parent = nullptr);
    void setRows(const QList<ActivityPresentation::SessionRow>& rows);
    SessionTableModel& rows() { return m_model; }

    static constexpr int rowHeight = 36;
    static constexpr int lengthWidth = 90;
    static constexpr int endedWidth = 130;
    static constexpr int sidePadding = 16;

private:
    SessionTableModel m_model;
};
