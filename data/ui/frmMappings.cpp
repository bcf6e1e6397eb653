/*
 * Runs a modal dialog that maps the current document's objects to the columns of one table,
 * writing each choice to the atoms as soon as it is picked in the combo box. Selecting a row in
 * lstBig loads that object's column into cboTT; picking another column applies it and rebuilds the
 * list, which selects the same object again. Since the code fills the same combo box the user
 * picks from, m_bApplyOnClick is held off during such fills. There is no cancel path: OK, Esc and
 * the close box all end with the mappings as they stand.
 */
#include "data/ui/frmMappings.h"

#include "core/COMutils.h"
#include "core/Globals2.h"
#include "core/ProgramObjects.h"
#include "core/mod_Chars.h"
#include "core/ui/CommonForm.h"
#include "core/ui/DialogPlacesService.h"
#include "core/ui/PointerHints.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "print/modVeltraneCommon_sts.h"
#include "text/PtText.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

frmMappings::frmMappings(const classEDS* eds, const QList<source::Column>& fields, const QString& sPrettyDBName,
                         const QString& sTBLname, classAtomCol& atoms, QWidget* parent)
    : QDialog(parent), m_list(eds, fields), m_sPrettyDBName(sPrettyDBName), m_sTBLname(sTBLname), m_atoms(atoms)
{
    setObjectName(QStringLiteral("frmMappings"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto named = [](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    lblHdrFile = named(new QLabel(this), "lblHdrFile");
    lblHdrFile->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblFile = named(new QLabel(this), "lblFile");
    lblFile->setFixedWidth(363);   // 5445 twips
    lblHdrTbl = named(new QLabel(this), "lblHdrTbl");
    lblHdrTbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTable = named(new QLabel(this), "lblTable");
    fraStuff = named(new QGroupBox(this), "fraStuff");
    lstBig = named(new QListWidget(fraStuff), "lstBig");
    lblError = named(new QLabel(fraStuff), "lblError");
    lblError->setWordWrap(true);
    lblError->hide();
    auto* stuff = new QVBoxLayout(fraStuff);
    stuff->addWidget(lstBig);
    stuff->addWidget(lblError);
    fraEdit = named(new QGroupBox(this), "fraEdit");
    cboTT = named(new QComboBox(fraEdit), "cboTT");
    cmdUpdate = named(new QPushButton(fraEdit), "cmdUpdate");
    auto* edit = new QHBoxLayout(fraEdit);
    edit->addWidget(cmdUpdate);
    edit->addWidget(cboTT, 1);
    cmdOK = named(new QPushButton(this), "cmdOK");
    cmdHelp = named(new QPushButton(this), "cmdHelp");
    pnlSts = named(new QLabel(this), "pnlSts");
    pnlSts->setFrameShape(QFrame::Panel);
    pnlSts->setFrameShadow(QFrame::Sunken);
    auto* head = new QGridLayout;
    head->addWidget(lblHdrFile, 0, 0);
    head->addWidget(lblFile, 0, 1);
    head->addWidget(lblHdrTbl, 1, 0);
    head->addWidget(lblTable, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(fraStuff, 1);
    layout->addWidget(fraEdit);
    layout->addLayout(buttons);
    layout->addWidget(pnlSts);
    resize(542, 300);

    const QString hintList = PtText("ID_FRM_MAPPINGS_SELECT_ENTRY_FROM_LIST");
    // The callback writes to pnlSts through SetStatus, so the panel must exist before the hints
    // are installed.
    PointerHints::Install(this,
                          {{lstBig, hintList}, {fraEdit, hintList}, {cmdOK, PtText("ID_FRM_MAPPINGS_CLOSES_WINDOW")},
                           {cmdHelp, QString()}, {pnlSts, QString()}},
                          {lblHdrFile, lblFile, lblHdrTbl, lblTable, fraStuff, cboTT, cmdUpdate},
                          [this](const QString& s) { SetStatus(s); });
    // An entry chosen by the mouse or moved to with the keys.
    connect(lstBig, &QListWidget::itemClicked, this, [this] { lstBig_Click(); });
    // A mouse click on a new row raises both signals and runs lstBig_Click twice; the second run
    // just reloads the same column.
    connect(lstBig, &QListWidget::currentRowChanged, this, [this] { lstBig_Click(); });
    connect(cboTT, &QComboBox::currentIndexChanged, this, [this] { cboTT_Click(); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { Globals2::ShowHelpDlgID(10); });

    LoadMyResStrings();
    CommonForm::SetHelpContext(this, 10);
    // The button stays hidden because cboTT_Click calls cmdUpdate_Click itself.
    cmdUpdate->setVisible(false);
    // Must be set before the first EnableColumnEdit, which saves this value and puts it back.
    m_bApplyOnClick = true;
    m_sSelObjectName.clear();
    EnableColumnEdit(false);
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
    SetStatus({});
    setWindowTitle(modVeltraneCommon::ModalDlgTitle(PtText("ID_FRM_MAPPINGS_OBJ_TO_COL_MAPPINGS").remove(QLatin1Char('&'))));
    // setFixedWidth has already sized the label, so width() is valid before the layout runs: the
    // path is fitted to 363 - 1 = 362 pixels.
    lblFile->setText(COMutils::FitPathToWidth(m_sPrettyDBName, lblFile->width() - 1, lblFile->fontMetrics()));
    lblTable->setText(m_sTBLname);
    // Opens on the first object without a column; the name is ignored in this mode.
    FillObjectList({}, true);
    IDialogPlaces* places = DialogPlaces::Current();
    CommonForm::PositionForm(this, places ? places->GetMAPLeft() : 0, places ? places->GetMAPTop() : 0);
}

void frmMappings::ShowMappingsDlg(const classEDS* eds, const QList<source::Column>& fields,
                                  const QString& sPrettyDBName, const QString& sTBLname, QWidget* parent)
{
    // Without a current atom collection no dialog appears.
    classAtomCol* atoms = CurrentDocument::Bucket();
    if (!atoms)
        return;
    frmMappings dlg(eds, fields, sPrettyDBName, sTBLname, *atoms, parent);
    dlg.exec();
}

void frmMappings::LoadMyResStrings()
{
    cmdHelp->setText(PtText("ID_BTN_HELP"));
    cmdOK->setText(PtText("ID_BTN_OK"));
    cmdUpdate->setText(PtText("ID_frmMappings_cmdUpdate"));
    lblHdrTbl->setText(PtText("ID_frmMappings_lblHdrTbl"));
    lblHdrFile->setText(PtText("ID_frmMappings_lblHdrFile"));
    lblError->clear();
}

// Disabling also empties the combo box and returns the default button to OK. Enabling only unlocks
// the combo box, so it has to be filled separately.
void frmMappings::EnableColumnEdit(bool bEnable)
{
    if (!bEnable) {
        fraEdit->setTitle(PtText("ID_FRM_MAPPINGS_MAP_OBJ_TO_COL") + QLatin1Char(' '));
        // The earlier value is restored instead of true, so a caller that already holds the flag
        // off keeps it off.
        const bool keep = m_bApplyOnClick;
        m_bApplyOnClick = false;
        cboTT->clear();
        m_bApplyOnClick = keep;
        cmdUpdate->setEnabled(false);
        cmdOK->setDefault(true);
    }
    cboTT->setEnabled(bEnable);
}

void frmMappings::FillObjectList(const QString& sName, bool bSelectFirstUnmapped)
{
    EnableColumnEdit(false);
    // clear() and setCurrentRow() would otherwise raise currentRowChanged in the middle of the
    // rebuild. With the signals blocked, lstBig_Click has to be called by hand once the row is
    // set.
    const QSignalBlocker quiet(lstBig);
    lstBig->clear();
    const QList<classAtom*> atoms = MappingsList::Considered(m_atoms);
    int select = -1;
    for (int i = 0; i < atoms.size(); ++i) {
        auto* item = new QListWidgetItem(m_list.ObjectEntry(*atoms[i]), lstBig);
        // The row carries its index in the Considered list, which lstBig_Click uses to find the
        // atom again.
        item->setData(Qt::UserRole, i);
        if (select < 0) {
            // The first match wins. With columns "T.A", "" and "", the unmapped search selects
            // index 1; a search by name takes the first of equal names. Without a match no row is
            // set and column editing stays disabled.
            if (bSelectFirstUnmapped ? atoms[i]->GetDbTableDotField().isEmpty() : atoms[i]->GetName() == sName)
                select = i;
        }
    }
    if (select >= 0) {
        lstBig->setCurrentRow(select);
        lstBig_Click();
    }
    const bool any = !atoms.isEmpty();
    lstBig->setVisible(any);
    fraEdit->setVisible(any);
    lblError->setVisible(!any);
    if (any) {
        lblError->clear();
        fraStuff->setTitle(PtText("ID_FRM_MAPPINGS_OBJ_TO_COL_MAPPINGS") + mod_Chars::LocalizedColon() + QLatin1Char(' '));
    } else {
        lblError->setText(PtText("ID_FRM_MAPPINGS_AT_LEAST_ONE_OBJECT"));
        fraStuff->setTitle({});
    }
}

void frmMappings::FillColumnList(const QString& sColumn)
{
    const bool keep = m_bApplyOnClick;
    // addItems on an empty combo box makes entry 0 current and raises currentIndexChanged. With
    // the flag on, merely selecting an object would map it to the first column.
    m_bApplyOnClick = false;
    cboTT->clear();
    cboTT->addItems(m_list.ColumnEntries());
    cboTT->setCurrentIndex(m_list.FieldOf(sColumn));
    m_bApplyOnClick = keep;
}

void frmMappings::lstBig_Click()
{
    const QListWidgetItem* item = lstBig->currentItem();
    if (!item)
        return;
    const QList<classAtom*> atoms = MappingsList::Considered(m_atoms);
    // The Considered list is fetched afresh here, so the stored index is checked against its
    // present size.
    const int at = item->data(Qt::UserRole).toInt();
    if (at < 0 || at >= atoms.size())
        return;
    // cmdUpdate_Click applies the chosen column to the object of this name.
    m_sSelObjectName = atoms[at]->GetName();
    fraEdit->setTitle(PtText("ID_FRM_MAPPINGS_MAP_OBJ_TO_COL") + QLatin1Char(' '));
    cmdUpdate->setEnabled(false);
    cmdOK->setDefault(true);
    FillColumnList(atoms[at]->GetDbTableDotField());
    EnableColumnEdit(true);
}

void frmMappings::cboTT_Click()
{
    // Lets through only a real pick by the user, not a fill by the code or a cleared selection.
    if (!m_bApplyOnClick || cboTT->currentIndex() < 0)
        return;
    cmdOK->setDefault(false);
    cmdUpdate->setEnabled(true);
    cmdUpdate->setDefault(true);
    cmdUpdate_Click();
    SetStatus({});
}

void frmMappings::cmdUpdate_Click()
{
    // A failure to find the object is reported by the object list; the list is rebuilt all the same.
    m_list.Apply(m_atoms, m_sSelObjectName, cboTT->currentIndex());
    // FillObjectList takes the name by reference, and lstBig_Click rewrites m_sSelObjectName
    // during that call; the copy stays unchanged.
    const QString name = m_sSelObjectName;
    FillObjectList(name, false);
    cmdUpdate->setDefault(false);
}

// Saves the pixel position as twips, which the constructor hands to PositionForm at the next
// opening. Without a places service nothing is saved and the constructor passes 0, 0.
void frmMappings::storePosition()
{
    if (IDialogPlaces* places = DialogPlaces::Current()) {
        places->SetMAPTop(CommonForm::ShortTwipsY(y()));
        places->SetMAPLeft(CommonForm::ShortTwipsX(x()));
    }
}

void frmMappings::cmdOK_Click()
{
    // Only an empty column counts: a column the offered fields lack is still a mapping.
    QString names;
    // The call also fills names, which the question shows in brackets. Any answer but Yes leaves
    // the dialog open.
    if (m_atoms.AnyExtNotMapped(names)) {
        const QString crlf = QStringLiteral("\r\n");
        const int answer = DialogService::Current().MsgBox(
            PtText("ID_FRM_MAPPINGS_WARN_OBJS_NOT_MAPPED") + crlf + crlf + QLatin1Char('(') + names + QLatin1Char(')') + crlf
                + crlf + PtText("ID_FRM_MAPPINGS_SURE_TO_DISMISS"),
            Vb::vbQuestion | Vb::vbYesNo);
        if (answer != Vb::vbYes)
            return;
    }
    storePosition();
    // Set before accept() so that a close event arriving while the dialog ends does not store the
    // position and finish it again.
    m_bClosing = true;
    accept();
}

// Esc takes the same path as OK, including the question about unmapped objects.
void frmMappings::reject() { cmdOK_Click(); }

// The close box stores the position and accepts without asking about unmapped objects. QDialog's
// own handler is not called, as it would go through reject() and so raise that question.
void frmMappings::closeEvent(QCloseEvent* e)
{
    if (!m_bClosing && isVisible()) {
        storePosition();
        m_bClosing = true;
        done(QDialog::Accepted);
    }
    e->accept();
}

void frmMappings::SetStatus(const QString& sText) { pnlSts->setText(QLatin1Char(' ') + sText); }
