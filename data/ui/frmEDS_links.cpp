// frmEDS: the Links page (one line per link, Auto Link, Add Link, Delete, Advanced).
#include "data/ui/frmEDS.h"

#include "core/classTrace.h"
#include "data/classEDS.h"
#include "data/ui/EDSToolDialogs.h"
#include "data/ui/frmEDS_common.h"
#include "platform/DialogService.h"
#include "text/PtText.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

using namespace frmEDSCommon;

namespace {
// Both values are in twips. Lines stand 1.5 times kLineHeight apart, which is 427.5 twips, and the
// first begins at kFirstTop.
constexpr int kLineHeight = 285;
constexpr int kFirstTop = 45;

// Draws two dots joined by a line. The dots have a radius of 3 around x = 4 and x = 28, so the
// drawing spans about 1 to 31 and fits the 32-pixel width.
QPixmap LinkPicture()
{
    QPixmap pm(32, 15);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::darkBlue, 2));
    p.drawLine(4, 7, 28, 7);
    p.setBrush(Qt::darkBlue);
    p.drawEllipse(QPoint(4, 7), 3, 3);
    p.drawEllipse(QPoint(28, 7), 3, 3);
    return pm;
}
}

// Builds the Links page without any link lines; PositionControls adds those when they are needed.
// Picture1 is a fixed window, Picture3 the taller sheet inside it that carries the lines, and
// VScroll2 slides the sheet.
void frmEDS::buildLinks(QFrame* f)
{
    lblLinkIntro = MakeLabel(f, "lblLinkIntro");
    Place(lblLinkIntro, 135, 45, 5775, 285);
    lblLinkList = MakeLabel(f, "lblLinkList");
    Place(lblLinkList, 135, 405, 5775, 285);
    Picture1 = new QFrame(f);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    Place(Picture1, 90, 630, 6810, 2265);
    // As a child of Picture1 the sheet is clipped to it, which is what makes scrolling by moving
    // the sheet work.
    Picture3 = new QWidget(Picture1);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Place(Picture3, 0, 0, 6720, 2175);
    VScroll2 = new QScrollBar(Qt::Vertical, f);
    VScroll2->setObjectName(QStringLiteral("VScroll2"));
    Place(VScroll2, 6885, 630, 240, 2265);
    VScroll2->setEnabled(false);
    const auto button = [f](const char* name, int left, int width) {
        auto* b = new QPushButton(f);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        // The four buttons share one row and height; only the left edge and the width differ.
        Place(b, left, 3015, width, 495);
        return b;
    };
    cmdAddLinkNew = button("cmdAddLinkNew", 405, 1500);
    cmdAutoLink = button("cmdAutoLink", 1980, 2025);
    cmdDeleteAllLinks = button("cmdDeleteAllLinks", 4095, 1440);
    cmdDeleteAllLinks->setEnabled(false);
    cmdAdvanced = button("cmdAdvanced", 5640, 1440);
    // A cover for the whole page. It gets its size in EnterTab, which shows it when the
    // description has fewer than two tables.
    picLinkDisabled = new QFrame(f);
    picLinkDisabled->setObjectName(QStringLiteral("picLinkDisabled"));
    picLinkDisabled->setAutoFillBackground(true);
    picLinkDisabled->hide();
    lblLinkNotNeeded = MakeLabel(picLinkDisabled, "lblLinkNotNeeded");
    lblLinkNotNeeded->setWordWrap(true);
    Place(lblLinkNotNeeded, 1665, 1035, 4020, 600);

    connect(cmdAddLinkNew, &QPushButton::clicked, this, [this] { cmdAddLinkNew_Click(); });
    connect(cmdAutoLink, &QPushButton::clicked, this, [this] { cmdAutoLink_Click(); });
    connect(cmdDeleteAllLinks, &QPushButton::clicked, this, [this] { cmdDeleteAllLinks_Click(); });
    connect(cmdAdvanced, &QPushButton::clicked, this, [this] { cmdAdvanced_Click(); });
    connect(VScroll2, &QScrollBar::valueChanged, this, [this] { VScroll2_Change(); });
}

// Hides the link lines but keeps the widgets, so PositionControls can use them again. The four
// lists grow together there, one entry each per line, so the length of Label7 holds for the others
// too.
void frmEDS::UnloadAllLinkControls()
{
    for (int i = 0; i < Label7.size(); ++i) {
        Label7[i]->hide();
        Label8[i]->hide();
        Image1[i]->hide();
        cmdDeleteLink[i]->hide();
    }
}

// Puts the sheet back to the top and to the size of its window. PositionControls only ever makes
// the sheet taller, so without this a shortened list would keep the height of the longer one.
void frmEDS::SizeViewPort()
{
    Picture3->move(0, 0);
    Picture3->resize(Picture1->contentsRect().size());
    VScroll2->setValue(0);
}

// Shows one link on line nLink, counted from 1, creating widgets as far as that line if there are
// too few. Each call also sets the scroll range from its own line, so a whole list must be laid
// out in rising order, with the last link last. Numbers below 1 are ignored.
void frmEDS::PositionControls(const QString& sT1, const QString& sF1, const QString& sT2, const QString& sF2, int nLink)
{
    if (nLink < 1)
        return;
    const int k = nLink - 1;
    // If no lines exist and nLink is 3, this makes entries 0, 1 and 2; when enough exist, none are
    // made.
    while (Label7.size() <= k) {
        const int i = static_cast<int>(Label7.size());
        auto* l7 = new QLabel(Picture3);
        l7->setObjectName(QStringLiteral("Label7(%1)").arg(i));
        l7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l7->setWordWrap(true);
        auto* img = new QLabel(Picture3);
        img->setObjectName(QStringLiteral("Image1(%1)").arg(i));
        img->setPixmap(LinkPicture());
        auto* l8 = new QLabel(Picture3);
        l8->setObjectName(QStringLiteral("Label8(%1)").arg(i));
        l8->setWordWrap(true);
        auto* del = new QPushButton(Picture3);
        del->setObjectName(QStringLiteral("cmdDeleteLink(%1)").arg(i));
        del->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
        del->setToolTip(PtText("ID_FRMEDS_String113"));
        del->setAutoDefault(false);
        // The button keeps its line index for good. That works because widgets are not reordered
        // or destroyed when links change; only the texts move from line to line.
        connect(del, &QPushButton::clicked, this, [this, i] { cmdDeleteLink_Click(i); });
        Label7 << l7;
        Image1 << img;
        Label8 << l8;
        cmdDeleteLink << del;
    }
    // Each line stands one and a half label heights below the one before.
    const int topTwips = kFirstTop + qRound(k * 1.5 * kLineHeight);
    Label7[k]->setText(QLatin1Char('[') + sT1 + QStringLiteral("].[") + sF1 + QLatin1Char(']'));
    Label8[k]->setText(QLatin1Char('[') + sT2 + QStringLiteral("].[") + sF2 + QLatin1Char(']'));
    Place(Label7[k], 0, topTwips, 2715, kLineHeight);
    Place(Image1[k], 2835, topTwips, 480, 225);
    Place(Label8[k], 3420, topTwips, 2760, kLineHeight);
    Place(cmdDeleteLink[k], 6210, topTwips, 465, kLineHeight);
    // New widgets in a page already on screen start hidden, and reused ones were hidden by
    // UnloadAllLinkControls, so both need showing.
    for (QWidget* w : {static_cast<QWidget*>(Label7[k]), static_cast<QWidget*>(Image1[k]),
                       static_cast<QWidget*>(Label8[k]), static_cast<QWidget*>(cmdDeleteLink[k])})
        w->show();
    const int bottom = Py(topTwips + 1.5 * kLineHeight);
    VScroll2->setEnabled(bottom > m_nLinkViewHeight);
    // The sheet grows when the line would fall below it. Its current y is kept, so adding a line
    // does not jump the view back to the top.
    if (Picture3->height() < bottom)
        Picture3->setGeometry(0, Picture3->y(), Picture1->contentsRect().width(), bottom);
    // The scroll bar's value is the number of pixels hidden above the window, so its maximum is
    // the part of the lines that does not fit, or 0 when they all fit.
    VScroll2->setRange(0, std::max(0, bottom - Picture1->height()));
    // The steps grow with the list, a tenth and a fifth of its height, and never fall to 0.
    VScroll2->setSingleStep(std::max(1, bottom / 10));
    VScroll2->setPageStep(std::max(1, bottom / 5));
    cmdDeleteAllLinks->setEnabled(!m_eds.Links.IsEmpty());
}

// Lays out the whole list afresh from m_eds.Links. The sheet is reset and the old lines are hidden
// first, so lines left over from a longer list do not stay in view.
void frmEDS::RePositionControls()
{
    SizeViewPort();
    UnloadAllLinkControls();
    int n = 0;
    for (const clsLink& l : m_eds.Links)
        PositionControls(l.StartTableName, l.StartFieldName, l.StopTableName, l.StopFieldName, ++n);
    // With no links PositionControls is not called at all, so the button and the scroll bar have
    // to be settled here.
    cmdDeleteAllLinks->setEnabled(!m_eds.Links.IsEmpty());
    if (m_eds.Links.IsEmpty())
        VScroll2->setEnabled(false);
}

// Scrolling down moves the sheet up, hence the minus sign.
void frmEDS::VScroll2_Change() { Picture3->move(0, -VScroll2->value()); }

// Links fields that have the same name and the same type in two different tables. With Orders(ID,
// CustNo) and Customers(CustNo, Name), and CustNo of one type in both, it asks for one link,
// Orders.CustNo to Customers.CustNo. Several shared fields give several links.
void frmEDS::cmdAutoLink_Click()
{
    try {
        const QList<clsTable*> tables = m_eds.GetTables();
        struct Cols {
            QString table;
            QStringList names;
            QList<int32_t> types;
        };
        QList<Cols> cols;
        for (const clsTable* t : tables) {
            Cols c{t->TableName, m_eds.GetTableFields(t->TableName), m_eds.GetTableFieldTypes(t->TableName)};
            // Both lists start with an empty entry.
            if (!c.names.isEmpty() && c.names.first().isEmpty()) {
                // Names and types are matched by position, so the empty entry has to leave both
                // lists together.
                c.names.removeFirst();
                if (!c.types.isEmpty())
                    c.types.removeFirst();
            }
            cols << c;
        }
        bool matched = false;
        for (int i = 0; i < cols.size(); ++i)
            for (int j = i + 1; j < cols.size(); ++j)
                for (int a = 0; a < cols[i].names.size(); ++a)
                    for (int b = 0; b < cols[j].names.size(); ++b) {
                        // Names are compared exactly, upper and lower case included; an empty name
                        // matches nothing.
                        if (cols[i].names[a].isEmpty() || cols[i].names[a] != cols[j].names[b])
                            continue;
                        // The two fallbacks differ on purpose of the comparison: if a type is
                        // missing on either or both sides, -1 and -2 are unequal and no link is
                        // made.
                        if (cols[i].types.value(a, -1) != cols[j].types.value(b, -2))
                            continue;
                        m_eds.AddALink(cols[i].table, cols[i].names[a], cols[j].table, cols[j].names[b], false);
                        matched = true;
                    }
        if (matched) {
            int n = 0;
            for (const clsLink& l : m_eds.Links)
                PositionControls(l.StartTableName, l.StartFieldName, l.StopTableName, l.StopFieldName, ++n);
            return;
        }
        DialogService::Current().MsgBox(PtText("ID_FRMEDS_String4"), Vb::vbInformation, PtText("ID_FRMEDS_String5"));
        if (g_bTraceOn)
            classTrace::Current().Log(PtText("ID_FRMEDS_String4"));
    } catch (...) {
        ReportError("cmdAutoLink_Click");
    }
}

void frmEDS::cmdAddLinkNew_Click()
{
    try {
        if (m_eds.DBTables.IsEmpty())
            return;
        // The dialog is handed a callback that draws a link at once on this page. Its nLinks
        // argument is used as the line number, so it must be counted from 1.
        EDSToolDialogs::ShowAddLink(m_eds, CheckedTables(),
                                    [this](const QString& t1, const QString& f1, const QString& t2, const QString& f2,
                                           int nLinks) { PositionControls(t1, f1, t2, f2, nLinks); },
                                    this);
    } catch (...) {
        ReportError("cmdAddLinkNew_Click");
    }
}

void frmEDS::cmdAdvanced_Click()
{
    try {
        EDSToolDialogs::ShowLinks(m_eds, this);
        // The dialog works on the description itself and may leave any set of links behind, so the
        // whole list is drawn again.
        RePositionControls();
    } catch (...) {
        ReportError("cmdAdvanced_Click");
    }
}

// Removes the link shown on the line whose button was pressed, after a Yes. nIndex counts from 0
// and matches the position in m_eds.Links.
void frmEDS::cmdDeleteLink_Click(int nIndex)
{
    try {
        if (DialogService::Current().MsgBox(PtText("ID_FRMEDS_String123"), Vb::vbQuestion | Vb::vbYesNo,
                                            PtText("ID_FRMEDS_Missed_22"))
            != Vb::vbYes)
            return;
        // Line n shows link n: the link's own key removes it, whatever its ends' names hold.
        if (nIndex >= 0 && nIndex < m_eds.Links.Count())
            m_eds.Links.RemoveAt(nIndex);
        m_eds.SetDirty(true);
        // The links after the removed one move up a line: with three links and index 1 removed,
        // the third now stands on the second line. The pressed button is only hidden or reused,
        // not destroyed, which matters because its click is still being handled.
        RePositionControls();
    } catch (...) {
        ReportError("cmdDeleteLink_Click");
    }
}

// After a Yes the page is emptied by hand and then the links are cleared, which gives the same
// empty page as RePositionControls with no links.
void frmEDS::cmdDeleteAllLinks_Click()
{
    if (DialogService::Current().MsgBox(PtText("ID_FRMEDS_String116"), Vb::vbQuestion | Vb::vbYesNo,
                                        PtText("ID_FRMEDS_String117"))
        != Vb::vbYes)
        return;
    cmdDeleteAllLinks->setEnabled(false);
    UnloadAllLinkControls();
    VScroll2->setEnabled(false);
    m_eds.Links.Clear();
    m_eds.SetDirty(true);
}
