#pragma once
// The help window: the program's HTML help pages, with Back, Forward and Contents.

#include <QWidget>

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

    QTextBrowser* txtHelp = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdForward = nullptr;
    QPushButton* cmdContents = nullptr;
};
