#pragma once
// The transaction filter dialog's logic: the choices restored from and stored
// to the QBselection key, which controls each choice enables, the idle
// countdown, and the results the request builder reads. The window
// (frmQBFilter, through IQuickBooksWindows) is a thin view over it; without a
// window (tests, unattended runs) the stored choices are taken as the
// countdown takes them.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

// The results, kept for the whole run as the dialog's public fields.
struct QBFilterResult {
    bool bCancel = false;
    int32_t filterOption = 0;            // 0 top N, 1 transaction date, 2 modification date, 3 reference number
    QString sFilter;                     // "10" ... "ALL"
    QString sFromDate;                   // yyyy-mm-dd
    QString sToDate;
    int32_t refNUmberFilterOption = 0;   // 0 starts with, 1 contains, 2 ends with, 3 range
    QStringList g_QBRefNumbers;          // five trimmed texts once a reference filter was accepted
};

class QBFilterModel {
public:
    // What is on screen.
    struct Screen {
        int32_t filterOption = 0;
        QString topN = QStringLiteral("10");
        QDate fromT, toT, fromM, toM;
        int32_t refOption = 0;
        std::array<QString, 5> refNumbers;
    };
    // Which controls are enabled.
    struct Enabled {
        bool cboTop = false;
        bool dtpT = false;   // dtpFromT and dtpToT
        bool dtpM = false;
        bool optRefNumber = false;   // the four match options and lblToRef
        std::array<bool, 5> tbRefNumber{};
        bool listRefNumber = false;
    };

    static const QStringList& TopChoices();   // "10", "50", "100", "500", "1000", "ALL"
    static constexpr int kIdleSeconds = 60;

    QString sTable;
    Screen screen;
    int nIdle = kIdleSeconds;

    // Reads the stored choices (missing or unusable values give the defaults;
    // today is the clock's date).
    void Load(const QDate& today);
    // Stores what is on screen (every closing does).
    void Store() const;
    Enabled Enables() const;
    // Activity that restarts the countdown.
    void Touch() { nIdle = kIdleSeconds; }
    // One second of the countdown; true when it has run out.
    bool Tick();
    // OK (and the end of the countdown): the results from what is on screen.
    void Accept(QBFilterResult& r) const;

    // The program-wide results.
    static QBFilterResult& Results();
    // Shows the dialog for a table: through the installed window, else the
    // stored choices are accepted. Fills Results().
    static void Show(const QString& sTable);
};
