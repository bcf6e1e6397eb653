/*
 * Turns the events of the Welcome dialog into one return code and, for a recent label, its full
 * name. Form_Load resets every field, so it runs before the events of each opening. The event
 * methods change m_options and m_nSelected, and the ways out meet in GoByeBye, which settles the
 * code and marks the dialog closed.
 */
#include "core/GreetModel.h"

#include "core/classTrace.h"
#include "text/PtText.h"

#include <QFileInfo>

void GreetModel::Form_Load(const QStringList& recentFiles, bool bPlivant)
{
    m_recent = recentFiles;
    m_bPlivant = bPlivant;
    m_colRecentFiles.clear();
    m_nReturnCode = kCancel;
    m_bClosed = false;
    m_bChecked = true;
    m_bShowWelcome = true;
    m_nSelected = 0;
    m_options = {false, false, false, true};
}

QString GreetModel::Title() const
{
    const QString t = PtText("ID_FRM_GREET_TITLE");
    return m_bPlivant ? t + u' ' + PtText("ID_FRM_GREET_PLIVANT") : t;
}

QString GreetModel::MoreFilesText() { return PtText("ID_FRM_GREET_MORE_FILES"); }

QStringList GreetModel::RecentItems() const
{
    QStringList items{MoreFilesText()};
    for (const QString& f : m_recent)
        items << QFileInfo(f).fileName();
    return items;
}

// Item 0 is "More Files...", so with three recent files items 0 to 3 are valid; other values
// become -1, no selection.
void GreetModel::SelectItem(int item) { m_nSelected = (item >= 0 && item <= m_recent.size()) ? item : -1; }

void GreetModel::optChoice_Click(int index)
{
    // In Plivant mode only index 3 gets through; a click on 0 to 2 keeps the present choice.
    if (index < 0 || index > 3 || (index < kOptOpen && m_bPlivant))
        return;
    // The first three share a frame; the fourth stands alone: the dialog keeps them exclusive.
    m_options = {false, false, false, false};
    m_options[index] = true;
}

void GreetModel::lstRecent_Click(int item)
{
    SelectItem(item);
    optChoice_Click(kOptOpen);
}

bool GreetModel::lstRecent_DblClick(int item)
{
    SelectItem(item);
    GoByeBye(kRecent);
    return true;
}

bool GreetModel::cmdOK_Click()
{
    static constexpr int kCodes[4] = {kWizard, kExamples, kBlank, kOpen};
    for (int i = 0; i < 4; ++i) {
        if (m_options[i]) {
            GoByeBye(kCodes[i]);
            return true;
        }
    }
    return false;
}

void GreetModel::GoByeBye(int nReturn)
{
    if (nReturn == kRecent || nReturn == kOpen) {
        // Item 2 gives m_recent[1] and kRecent; item 0 turns either code into kOpen; with -1 the
        // code stays and no file is added.
        if (m_nSelected == 0) {
            nReturn = kOpen;
        } else if (m_nSelected > 0 && m_nSelected <= m_recent.size()) {
            m_colRecentFiles << m_recent[m_nSelected - 1];
            nReturn = kRecent;
        }
    }
    m_nReturnCode = nReturn;
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmGreet::GoByeBye() nReturn = ") + QString::number(nReturn));
    m_bShowWelcome = m_bChecked;
    m_bClosed = true;
}
