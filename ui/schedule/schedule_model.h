#pragma once

#include "calc/number_symbols.h"
#include "calc/schedule.h"

#include <QAbstractTableModel>
#include <QString>

#include <memory>

// The rows of a payment schedule for a table view. Cell texts are made when
// the view asks for them, so a schedule of 100,000 periods costs no more
// than the rows the view shows.
class ScheduleModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ScheduleModel(QObject* parent = nullptr);

    // Shows `schedule` (nothing when it lists no rows), its amounts in the
    // money pattern of `symbols`.
    void setSchedule(std::shared_ptr<const calc::Schedule> schedule, const calc::NumberSymbols& symbols);
    void clear();

    // The schedule shown, or null.
    const calc::Schedule* schedule() const { return m_schedule.get(); }
    std::shared_ptr<const calc::Schedule> sharedSchedule() const { return m_schedule; }
    const calc::NumberSymbols& symbols() const { return m_symbols; }

    // The text of a cell without its marks, as copied and printed.
    QString cellText(int row, int column) const;
    // The column titles in the user's language.
    QString columnTitle(int column) const;
    // Whether a cell carries a note: the adjusted last payment of a loan, or
    // the part of a period that ends a savings plan or a single sum.
    bool hasNote(int row, int column) const;
    QString note(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    calc::ScheduleColumn columnAt(int column) const;

    std::shared_ptr<const calc::Schedule> m_schedule;
    calc::NumberSymbols m_symbols;
};
