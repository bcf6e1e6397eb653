#pragma once
// The help window: the program's HTML help pages, with Back, Forward and Contents.

#include <QWidget>

class QLineEdit;
class QTextBrowser;
class QPushButton;

class frmHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);
    // Shows a page (a file, or ":/help/..." built into the program) in the one help window,
    // made when first needed.
    static frmHelp* ShowPage(const QString& sPage, QWidget* parent);
    void SetPage(const QString& sPage);
    QString Page() const;
    // Lists the help pages that hold every word of the text, each a link to its page.
    void Search(const QString& sWords);

    QTextBrowser* txtHelp = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdForward = nullptr;
    QPushButton* cmdContents = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
};
