#pragma once
// What the Welcome dialog decides: the four choices (label wizard, examples, blank label, open
// an existing label), the recent-file list with "More Files..." in front, the "show at startup"
// box, and the return code of every way out. The dialog (frmGreet) shows this state and passes
// its events here.

#include <QString>
#include <QStringList>
#include <array>

class GreetModel {
public:
    // Return codes: what start-up does with the choice.
    static constexpr int kCancel = -1, kBlank = 0, kWizard = 1, kRecent = 2, kOpen = 3, kExamples = 4;
    // The options, in their control-array order.
    static constexpr int kOptWizard = 0, kOptExamples = 1, kOptBlank = 2, kOptOpen = 3;

    // The dialog as it opens: the recent files (full names, most recent first), Plivant mode.
    // "Open an existing label" is chosen, "More Files..." selected, the box checked.
    void Form_Load(const QStringList& recentFiles, bool bPlivant);

    QString Title() const;
    // The creation group can be used only outside Plivant mode.
    bool NewGroupEnabled() const { return !m_bPlivant; }
    static QString MoreFilesText();
    // The list's items: "More Files..." and the file-name part of each recent file.
    QStringList RecentItems() const;

    bool Option(int index) const { return index >= 0 && index < 4 && m_options[index]; }
    int SelectedItem() const { return m_nSelected; }
    bool ShowWelcomeChecked() const { return m_bChecked; }
    void SetShowWelcomeChecked(bool b) { m_bChecked = b; }
    // The list's selection changed (keyboard or mouse), without choosing anything.
    void SelectItem(int item);

    // Events. Those returning bool give True when the dialog closes.
    void optChoice_Click(int index);
    void lstRecent_Click(int item);
    bool lstRecent_DblClick(int item);
    bool cmdOK_Click();
    void cmdCancel_Click() { GoByeBye(kCancel); }
    // The one way out: the return code, the chosen recent file, the box's state.
    void GoByeBye(int nReturn);

    bool Closed() const { return m_bClosed; }
    int ReturnCode() const { return m_nReturnCode; }
    const QStringList& RecentFilesChosen() const { return m_colRecentFiles; }
    bool bShowWelcome() const { return m_bShowWelcome; }

private:
    QStringList m_recent;
    bool m_bPlivant = false;
    std::array<bool, 4> m_options{};
    int m_nSelected = -1;
    bool m_bChecked = true;
    bool m_bClosed = false;
    int m_nReturnCode = kCancel;
    QStringList m_colRecentFiles;
    bool m_bShowWelcome = true;
};
