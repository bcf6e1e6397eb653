#pragma once
// The Source dialog's page list: the pages of the current object in order, shown one at a
// time under the page tab strip with their instruction and help topic, walked with Next and
// Back. Pages are identified by their frame's control name.

#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>

class QLabel;
class QPushButton;
class QTabBar;
class QWidget;

struct classObjSrcHelperItem {
    QPointer<QWidget> m_fraFrame;
    QString m_strInstruction;
    QString m_strCaption;
    int32_t m_lngHelpID = 0;
};

class classObjSrcHelperList {
public:
    void SetupInit(QWidget* objForm, QTabBar* tsTabStrip, QWidget* fraInstruction, QLabel* lblInstruction,
                   QPushButton* cmdNext, QPushButton* cmdBack);
    int16_t CurrentTabIndex() const { return m_nCurrent; }
    bool IsOnFirstTab() const { return m_nCurrent == 1; }
    bool IsOnLastTab() const { return !m_items.isEmpty() && m_nCurrent == m_items.size(); }
    void ClearList();
    void AddHelperItem(QWidget* objFrame, const QString& strInstruction, const QString& strCaption, int32_t lngHelpID);
    void NavigateToNext();
    void NavigateToBack();
    void ShowFirstFrame();
    void ShowThisFrame(const QString& strFrameName);
    void SpawnHelpForCurrentFrame() const;
    void ShowTabForThisFrame(const QWidget* objFrame);
    bool IsThisFrameApplicable(const QWidget* objFrame) const;
    bool IsThisFrameApplicable(const QString& strFrameName) const;
    void ReconstructAllTabs();
    // The help topic of the page shown.
    int32_t HelpContextID() const { return m_lHelpContext; }
    QStringList FrameNames() const;

private:
    void UpdateNextBackEnabled();
    void ShowTabAt(int nPos);

    QList<classObjSrcHelperItem> m_items;
    int16_t m_nCurrent = 1;
    int32_t m_lHelpContext = 0;
    QPointer<QWidget> m_form;
    QPointer<QTabBar> m_tabs;
    QPointer<QWidget> m_fraInstruction;
    QPointer<QLabel> m_lblInstruction;
    QPointer<QPushButton> m_cmdNext, m_cmdBack;
};
