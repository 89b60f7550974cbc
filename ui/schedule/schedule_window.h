#pragma once

#include "calc/calculation.h"
#include "calc/schedule.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CalculatorEvents;
class CalculatorLink;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTableView;
class ScheduleChart;
class ScheduleModel;

// The payment schedule of the main window's fields: the totals and the
// yearly cost at the top, every period in a table, and a chart. It copies
// the schedule to the clipboard and saves it as CSV or PDF.
class ScheduleWindow : public QWidget {
    Q_OBJECT
public:
    explicit ScheduleWindow(QWidget* parent = nullptr);
    ~ScheduleWindow() override;

    // Lists the schedule of six field texts (present value, number of
    // periods, down payment, installment, interest rate, future value), or
    // says what they lack.
    void showFields(const calc::FieldTexts& fields);
    // Empties the window, as the main window's fields are after Clear.
    void clearSchedule();

    // Follows a main window from now on: lists its fields at once, again
    // after every calculation that gives a result and every rate it
    // receives, and empties at its Clear.
    void follow(CalculatorLink& main);

    // Asks for the path of a file to save: a title, a suggested file name
    // and a filter of file types in; the chosen path, or empty for none, out.
    using PathChooser = std::function<QString(const QString& title, const QString& name, const QString& filter)>;
    // Replaces the file dialog; an empty function restores it.
    void setPathChooser(PathChooser chooser);

    // The schedule shown, or null.
    const calc::Schedule* schedule() const;

    // Copies the selected rows, or all when none is selected, with the
    // headings, tab-separated in the user's number format.
    void copyRows();
    // Asks for a path and writes the file; a failure is reported in a message.
    void saveCsv();
    void savePdf();

    // The text that Copy puts on the clipboard.
    QString clipboardText() const;

    QLabel* messageLabel = nullptr;   // what the fields lack, or the warnings
    QLabel* notesLabel = nullptr;     // notes on marked rows
    QComboBox* periodsPerYearBox = nullptr;
    QLabel* nominalRateValue = nullptr;
    QLabel* effectiveRateValue = nullptr;
    QTableView* table = nullptr;
    ScheduleChart* chart = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* csvButton = nullptr;
    QPushButton* pdfButton = nullptr;

    // The labels of the figures and the cost and their values, in the order
    // shown (only those of the kind listed are visible).
    std::vector<QLabel*> figureLabels() const;
    std::vector<QLabel*> figureValues() const;

private:
    void listSchedule(std::shared_ptr<const calc::Schedule> schedule);
    void showCost();
    QString choosePath(const QString& title, const QString& name, const QString& filter);
    // Writes `bytes` (or, with no bytes, what `write` puts into the file) to
    // `path` through a temporary file renamed into place.
    bool saveFile(const QString& path, const std::function<bool(class QIODevice&)>& write);
    void reportSaveFailure(const QString& path, const QString& reason);

    void listMainFields();

    // The main window may go first: the guarded pointer to its events says
    // whether `m_main` is still there.
    CalculatorLink* m_main = nullptr;
    QPointer<CalculatorEvents> m_mainAlive;
    ScheduleModel* m_model = nullptr;
    std::shared_ptr<const calc::Schedule> m_schedule;
    QGridLayout* m_figuresGrid = nullptr;
    std::vector<QLabel*> m_figureLabels;
    std::vector<QLabel*> m_figureValues;
    QLabel* m_nominalLabel = nullptr;
    QLabel* m_effectiveLabel = nullptr;
    PathChooser m_chooser;
    QString m_lastFolder;
};
