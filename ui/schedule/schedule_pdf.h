#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QIODevice;
class ScheduleModel;

// What a printed schedule shows besides its rows: a title, the figures and
// the cost as label-value pairs, and the notes and warnings.
struct SchedulePrintout {
    QString title;
    QList<QPair<QString, QString>> figures;
    QStringList notes;
};

// Writes the schedule of `model` as a PDF document into `device`: the title,
// the figures, the notes and the chart on the first page, then the table
// over as many pages as it needs, its headings repeated on every page.
// Returns false when the device failed.
bool writeSchedulePdf(QIODevice& device, const SchedulePrintout& printout, const ScheduleModel& model);
