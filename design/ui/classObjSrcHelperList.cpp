/*
 * Keeps an ordered list of pages in step with a tab strip, with one page visible at a time.
 * SetupInit hands over the widgets, ClearList and AddHelperItem fill the list, and
 * ReconstructAllTabs then builds the tabs and shows the first page. Tab i belongs to item i, while
 * m_nCurrent counts from 1, so the current page is item m_nCurrent - 1. ShowThisFrame is the place
 * where the visible page, the instruction, the help topic and the buttons change together.
 */
#include "design/ui/classObjSrcHelperList.h"

#include "core/Globals2.h"
#include "core/ui/CommonForm.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QWidget>

void classObjSrcHelperList::SetupInit(QWidget* objForm, QTabBar* tsTabStrip, QWidget* fraInstruction,
                                      QLabel* lblInstruction, QPushButton* cmdNext, QPushButton* cmdBack)
{
    m_form = objForm;
    m_tabs = tsTabStrip;
    m_fraInstruction = fraInstruction;
    m_lblInstruction = lblInstruction;
    m_cmdNext = cmdNext;
    m_cmdBack = cmdBack;
}

void classObjSrcHelperList::ClearList()
{
    m_items.clear();
    m_nCurrent = 1;
}

void classObjSrcHelperList::AddHelperItem(QWidget* objFrame, const QString& strInstruction, const QString& strCaption,
                                          int32_t lngHelpID)
{
    m_items << classObjSrcHelperItem{objFrame, strInstruction, strCaption, lngHelpID};
}

void classObjSrcHelperList::NavigateToNext()
{
    // Used as an index, the 1-based m_nCurrent already points at the following page: on page 2 of
    // 4, m_items[2] is the third. IsOnLastTab is false for an empty list, so the size test is what
    // stops that case.
    if (!IsOnLastTab() && m_nCurrent < m_items.size())
        ShowTabForThisFrame(m_items[m_nCurrent].m_fraFrame);
}

void classObjSrcHelperList::NavigateToBack()
{
    // The page before lies two below the 1-based number: on page 3, m_items[1] is the second.
    if (!IsOnFirstTab() && m_nCurrent >= 2)
        ShowTabForThisFrame(m_items[m_nCurrent - 2].m_fraFrame);
}

void classObjSrcHelperList::ShowFirstFrame()
{
    if (!m_items.isEmpty() && m_items.first().m_fraFrame)
        ShowThisFrame(m_items.first().m_fraFrame->objectName());
}

void classObjSrcHelperList::ShowThisFrame(const QString& strFrameName)
{
    // The loop goes on after the match because the remaining frames still have to be hidden. A
    // name that is not in the list hides all the frames and leaves m_nCurrent and the instruction
    // as they were.
    for (int i = 0; i < m_items.size(); ++i) {
        QWidget* f = m_items[i].m_fraFrame;
        if (!f)
            continue;
        const bool bThis = f->objectName() == strFrameName;
        f->setVisible(bThis);
        if (bThis) {
            m_lHelpContext = m_items[i].m_lngHelpID;
            CommonForm::SetHelpContext(m_form, m_lHelpContext);
            if (m_lblInstruction)
                m_lblInstruction->setText(m_items[i].m_strInstruction);
            m_nCurrent = int16_t(i + 1);
            UpdateNextBackEnabled();
        }
    }
}

void classObjSrcHelperList::SpawnHelpForCurrentFrame() const
{
    for (const classObjSrcHelperItem& it : m_items)
        if (it.m_fraFrame && it.m_fraFrame->isVisibleTo(it.m_fraFrame->parentWidget())) {
            Globals2::ShowHelpDlgID(it.m_lngHelpID);
            return;
        }
}

void classObjSrcHelperList::ShowTabAt(int nPos)
{
    if (m_tabs && nPos >= 1 && nPos <= m_tabs->count())
        m_tabs->setCurrentIndex(nPos - 1);
}

void classObjSrcHelperList::ShowTabForThisFrame(const QWidget* objFrame)
{
    if (!objFrame)
        return;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i].m_fraFrame && m_items[i].m_fraFrame->objectName() == objFrame->objectName()) {
            // The page is also shown directly, since the tab strip signals nothing when the wanted
            // tab is already the current one.
            ShowTabAt(i + 1);
            ShowThisFrame(objFrame->objectName());
            return;
        }
    }
}

bool classObjSrcHelperList::IsThisFrameApplicable(const QWidget* objFrame) const
{
    return objFrame && IsThisFrameApplicable(objFrame->objectName());
}

bool classObjSrcHelperList::IsThisFrameApplicable(const QString& strFrameName) const
{
    for (const classObjSrcHelperItem& it : m_items)
        if (it.m_fraFrame && it.m_fraFrame->objectName() == strFrameName)
            return true;
    return false;
}

QStringList classObjSrcHelperList::FrameNames() const
{
    QStringList l;
    for (const classObjSrcHelperItem& it : m_items)
        if (it.m_fraFrame)
            l << it.m_fraFrame->objectName();
    return l;
}

void classObjSrcHelperList::ReconstructAllTabs()
{
    if (!m_tabs)
        return;
    {
        // The tab strip's own change handling shows the page once the list is complete.
        const QSignalBlocker block(m_tabs);
        // One tab is kept and relabelled for the first item; the others are added anew. An item
        // whose frame is gone still gets a tab, with an empty name, so that tab and item positions
        // stay equal.
        while (m_tabs->count() > 1)
            m_tabs->removeTab(m_tabs->count() - 1);
        if (m_tabs->count() == 0)
            m_tabs->addTab(QString());
        for (int i = 0; i < m_items.size(); ++i) {
            const QString name = m_items[i].m_fraFrame ? m_items[i].m_fraFrame->objectName() : QString();
            if (i == 0)
                m_tabs->setTabText(0, m_items[i].m_strCaption);
            else
                m_tabs->addTab(m_items[i].m_strCaption);
            m_tabs->setTabData(i, name);
        }
        m_tabs->setCurrentIndex(0);
    }
    // Set here as well because ShowFirstFrame does nothing when the list is empty or its first
    // frame is gone.
    m_nCurrent = 1;
    ShowFirstFrame();
}

void classObjSrcHelperList::UpdateNextBackEnabled()
{
    if (m_cmdNext)
        m_cmdNext->setEnabled(!IsOnLastTab());
    if (m_cmdBack)
        m_cmdBack->setEnabled(!IsOnFirstTab());
}
