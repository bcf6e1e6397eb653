/*
 * Lists the characters a symbology accepts and returns the code of the one picked. PickSymbol
 * creates the dialog, sets nSymbology, fills the list through Form_Load and, after exec, reads
 * bOkSelected and nReturnedAscii. Each list item shows an entry's text and carries its code as
 * item data, so the displayed text need not be turned back into a code. nSymbology has to be set
 * before Form_Load, because both the caption and the list depend on it.
 */
#include "design/ui/frmInsertSymbol.h"

#include "core/AppInfo.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "design/InsertSymbol.h"
#include "platform/DialogService.h"
#include "text/PtText.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSize>
#include <QVBoxLayout>

namespace {

template <class F>
void guarded(const char* sProc, F&& f)
{
    classTrace::Guarded(QStringLiteral("frmInsertSymbol::") + QString::fromLatin1(sProc), f);
}

} // namespace

frmInsertSymbol::frmInsertSymbol(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInsertSymbol"));
    // A fixed dialog: a title with its close button, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    fraSym = new QGroupBox(this);
    fraSym->setObjectName(QStringLiteral("fraSym"));
    lstSymbol = new QListWidget(fraSym);
    lstSymbol->setObjectName(QStringLiteral("lstSymbol"));
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPointSizeF(8.25);
    lstSymbol->setFont(mono);
    cmdOk = new QPushButton(this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setAutoDefault(false);
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Cancel is the default button and OK gives up its automatic default, so Enter pressed in the
    // list closes the dialog without a choice.
    cmdCancel->setDefault(true);
    auto* frame = new QVBoxLayout(fraSym);
    frame->addWidget(lstSymbol);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    auto* all = new QHBoxLayout(this);
    all->addWidget(fraSym, 1);
    all->addLayout(buttons);
    setFixedSize(336, 269);   // 5040 x 4035 twips

    connect(lstSymbol, &QListWidget::itemClicked, this,
            [this] { guarded("lstSymbol_Click()", [this] { cmdOk->setEnabled(true); }); });
    // A chosen entry (clicked, or selected by a key) enables OK; the first entry the list makes
    // current when it takes the focus is not chosen.
    connect(lstSymbol, &QListWidget::itemSelectionChanged, this,
            [this] { cmdOk->setEnabled(!lstSymbol->selectedItems().isEmpty()); });
    connect(lstSymbol, &QListWidget::itemDoubleClicked, this,
            [this] { guarded("lstSymbol_DblClick()", [this] { cmdOK_Click(); }); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { guarded("cmdOK_Click()", [this] { cmdOK_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { guarded("cmdCancel_Click()", [this] { cmdCancel_Click(); }); });
}

void frmInsertSymbol::Form_Load()
{
    guarded("Form_Load()", [this] {
        setWindowTitle(PtText("ID_FRM_INSSYM_TITLE"));
        cmdOk->setText(PtText("ID_BTN_OK"));
        cmdCancel->setText(PtText("ID_BTN_CANCEL"));
        fraSym->setTitle(PtText("ID_frmInsertSymbol_fraSym"));
        // This runs before the dialog is shown, while the window the user came from is still the
        // active one.
        if (QWidget* main = QApplication::activeWindow())
            setWindowIcon(main->windowIcon());
        cmdOk->setEnabled(false);
        // Clears the results of an earlier run; closing the dialog by its close button leaves
        // bOkSelected at this false.
        nReturnedAscii = 0;
        bOkSelected = false;
        // Replaces the general caption set above and has to precede the sizing, which measures it:
        // a minimum hint of 400 by 200 gives a dialog of 400 by 269.
        fraSym->setTitle(InsertSymbol::CharacterSetCaption(nSymbology));
        // The design size, wider when the character set's name needs it.
        setFixedSize(minimumSizeHint().expandedTo(QSize(336, 269)));
        CommonForm::CenterForm(this);
        lstSymbol->clear();
        for (const InsertSymbol::Entry& e : InsertSymbol::AcceptedCharacters(nSymbology)) {
            auto* item = new QListWidgetItem(e.sText, lstSymbol);
            item->setData(Qt::UserRole, int(e.nCode));
        }
        // Starts with no current row. The button is disabled once more after the list work,
        // because selection changes during it also set the button.
        lstSymbol->setCurrentRow(-1);
        cmdOk->setEnabled(false);
    });
}

void frmInsertSymbol::cmdOK_Click()
{
    QListWidgetItem* item = lstSymbol->currentItem();
    // Being current is not enough: the list can make its first entry current on taking the focus
    // without the user having chosen it. The message then appears and the dialog stays open.
    if (!item || !item->isSelected()) {
        DialogService::Current().MsgBox(PtText("ID_FRM_INSSYM_SELECT_CHAR_FROM_LIST"), Vb::vbOKOnly, AppInfo::ProgramTitle());
        return;
    }
    nReturnedAscii = int16_t(item->data(Qt::UserRole).toInt());
    bOkSelected = true;
    accept();
}

void frmInsertSymbol::cmdCancel_Click()
{
    bOkSelected = false;
    reject();
}

namespace InsertSymbol {

bool PickSymbol(int16_t nSymbology, int16_t& nCode, QWidget* parent)
{
    frmInsertSymbol dlg(parent);
    dlg.nSymbology = nSymbology;
    dlg.Form_Load();
    dlg.exec();
    // The flag decides, not the result of exec; it becomes true in cmdOK_Click alone, after a code
    // has been stored.
    if (!dlg.bOkSelected)
        return false;
    nCode = dlg.nReturnedAscii;
    return true;
}

}
