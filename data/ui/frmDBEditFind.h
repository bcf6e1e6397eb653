#pragma once
// The record grid's find dialog: a text in one column or in every shown
// column, anywhere in a cell or as the whole cell; Find Next and Find
// previous move the grid's current row to the next matching record.

#include "data/DBEditModel.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmDBEditFind : public QDialog {
    Q_OBJECT
public:
    // headers: the shown columns' header texts and their model columns; find: runs one
    // search (true forward) and says whether a record was found.
    frmDBEditFind(const QStringList& headers, const QList<int>& columns, const DBEditModel::FindQuery& last,
                  std::function<bool(const DBEditModel::FindQuery&, bool)> find, QWidget* parent = nullptr);

    DBEditModel::FindQuery Query() const;

    QLabel* lblFind = nullptr;
    QLineEdit* txtFind = nullptr;
    QLabel* lblColumn = nullptr;
    QComboBox* cboColumn = nullptr;   // entry 0: every shown column
    QCheckBox* chkMatchCase = nullptr;
    QCheckBox* chkWholeField = nullptr;
    QPushButton* cmdFindNext = nullptr;
    QPushButton* cmdFindPrev = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblResult = nullptr;

    void Find(bool bForward);

private:
    QList<int> m_columns;
    std::function<bool(const DBEditModel::FindQuery&, bool)> m_find;
};
