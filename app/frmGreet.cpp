/*
 * Shows the welcome choices and the recent files, and turns the user's actions into calls on
 * m_model. The usual path is event, guarded handler, model, and then back: showModel copies the
 * model's state into the widgets, or finishIfClosed ends the dialog once the model says it is
 * closed. m_bSyncing keeps the widgets' own change signals from reaching the model while showModel
 * writes to them. ShowWelcomeDlg wraps this for callers: it lets an application service answer
 * first, and otherwise runs the dialog and copies the results out of the model.
 */
#include "app/frmGreet.h"

#include "app/AppServices.h"
#include "app/AppObjects.h"
#include "app/classBoss.h"
#include "app/frmMain.h"
#include "core/AppState.h"

#include "core/Globals2.h"
#include "core/ProgramObjects.h"
#include "core/ProgramPictures.h"
#include "platform/ScreenMetrics.h"
#include "core/classRecent.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "text/PtText.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int32_t kHelpContext = 63;

// Runs an event procedure; no exception leaves it.
template <class F>
void guarded(const char* sProc, F&& f)
{
    // An exception ends f where it was thrown, so later steps of the same handler, such as
    // showModel or finishIfClosed, are skipped.
    classTrace::Guarded(QStringLiteral("frmGreet::") + QString::fromLatin1(sProc), f);
}
}

frmGreet::frmGreet(const QStringList& recentFiles, bool bPlivant, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGreet"));
    // A fixed dialog: a title with its close button, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    if (QWidget* main = QApplication::activeWindow())
        setWindowIcon(main->windowIcon());

    fraNewGroup = new QGroupBox(PtText("ID_frmGreet_fraNewGroup"), this);
    fraNewGroup->setObjectName(QStringLiteral("fraNewGroup"));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    static const char* const kCaptions[4] = {"ID_frmGreet_optChoice_0", "ID_frmGreet_optChoice_1",
                                             "ID_frmGreet_optChoice_2", "ID_frmGreet_optChoice_3"};
    for (int i = 0; i < 4; ++i) {
        optChoice[i] = new QRadioButton(PtText(kCaptions[i]), i < 3 ? fraNewGroup : Frame1);
        optChoice[i]->setObjectName(QStringLiteral("optChoice(%1)").arg(i));
        // Qt's own exclusion works only among buttons with the same parent, and the last choice
        // sits in the other frame. With it off, a click toggles just the one button;
        // optChoice_Click then calls showModel, which sets all four from the model again.
        optChoice[i]->setAutoExclusive(false);   // the two frames stay exclusive through the model
        connect(optChoice[i], &QRadioButton::clicked, this, [this, i] { optChoice_Click(i); });
    }
    // The pictures (twips sizes of the layout): the logo, and one beside each choice.
    const auto px = [](double twips) { return int(ScreenMetrics::TwipsToPixelsX(twips) + 0.5); };
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QPixmap::fromImage(ProgramPictures::WelcomeLogo(px(1800), px(3900))));
    imgLogo->setAlignment(Qt::AlignTop);
    // At 15 twips to a pixel the sizes asked for are 32, 18, 15 and 16 pixels. The label width is
    // fixed at 480 twips, 32 pixels, so the smaller pictures are centred in one column and the
    // captions line up.
    static const int kPictureTwips[4] = {480, 270, 225, 240};
    for (int i = 0; i < 4; ++i) {
        imgChoice[i] = new QLabel(i < 3 ? fraNewGroup : Frame1);
        imgChoice[i]->setObjectName(QStringLiteral("imgChoice(%1)").arg(i));
        imgChoice[i]->setPixmap(QPixmap::fromImage(ProgramPictures::ChoicePicture(i, px(kPictureTwips[i]))));
        imgChoice[i]->setFixedWidth(px(480));
        imgChoice[i]->setAlignment(Qt::AlignCenter);
    }
    const auto row = [this](int i) {
        auto* h = new QHBoxLayout;
        h->addWidget(imgChoice[i]);
        h->addWidget(optChoice[i], 1);
        return h;
    };
    auto* newLayout = new QVBoxLayout(fraNewGroup);
    for (int i = 0; i < 3; ++i)
        newLayout->addLayout(row(i));

    lstRecent = new QListWidget(Frame1);
    lstRecent->setObjectName(QStringLiteral("lstRecent"));
    lstRecent->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* openLayout = new QVBoxLayout(Frame1);
    openLayout->addLayout(row(3));
    openLayout->addWidget(lstRecent);
    // The current row also changes by keyboard, where no itemClicked follows, so the arrow keys
    // reach the model through this connection. The row is -1 when nothing is current.
    connect(lstRecent, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_bSyncing)
            m_model.SelectItem(row);
    });
    connect(lstRecent, &QListWidget::itemClicked, this, [this] { lstRecent_Click(); });
    connect(lstRecent, &QListWidget::itemDoubleClicked, this, [this] { lstRecent_DblClick(); });

    chkShowWelcome = new QCheckBox(PtText("ID_frmGreet_chkShowWelcome"), this);
    chkShowWelcome->setObjectName(QStringLiteral("chkShowWelcome"));
    connect(chkShowWelcome, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_bSyncing)
            m_model.SetShowWelcomeChecked(on);
    });

    cmdGettingStarted = new QPushButton(PtText("ID_BTN_HELP"), this);
    cmdGettingStarted->setObjectName(QStringLiteral("cmdGettingStarted"));
    cmdGettingStarted->setAutoDefault(false);
    cmdOK = new QPushButton(PtText("ID_BTN_OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(PtText("ID_BTN_CANCEL"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    connect(cmdGettingStarted, &QPushButton::clicked, this, [this] { cmdGettingStarted_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    auto* right = new QVBoxLayout;
    right->addWidget(fraNewGroup);
    right->addWidget(Frame1);
    right->addWidget(chkShowWelcome);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdGettingStarted);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* body = new QHBoxLayout;
    body->addWidget(imgLogo);
    body->addLayout(right, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(body);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    // The items go in before showModel, since setCurrentRow can only select a row that exists. If
    // the model's Form_Load throws, the rest of the block is skipped and the dialog keeps the
    // empty list built above.
    guarded("Form_Load", [&] {
        m_model.Form_Load(recentFiles, bPlivant);
        setWindowTitle(m_model.Title());
        CommonForm::SetHelpContext(this, kHelpContext);
        fraNewGroup->setEnabled(m_model.NewGroupEnabled());
        lstRecent->addItems(m_model.RecentItems());
        showModel();
        CommonForm::CenterForm(this);
    });
}

// setCurrentRow and setChecked raise the same change signals as the user does; the flag stops them
// from writing half-copied state back into the model. The option buttons need no such test, as
// setChecked does not emit clicked.
void frmGreet::showModel()
{
    m_bSyncing = true;
    for (int i = 0; i < 4; ++i)
        optChoice[i]->setChecked(m_model.Option(i));
    lstRecent->setCurrentRow(m_model.SelectedItem());
    chkShowWelcome->setChecked(m_model.ShowWelcomeChecked());
    m_bSyncing = false;
}

// Called after the model has dealt with an event. While the model is not closed nothing happens
// and the dialog stays open. kCancel alone gives Rejected; other return codes give Accepted.
void frmGreet::finishIfClosed()
{
    if (m_model.Closed())
        done(m_model.ReturnCode() == GreetModel::kCancel ? QDialog::Rejected : QDialog::Accepted);
}

void frmGreet::optChoice_Click(int index)
{
    guarded("optChoice_Click", [&] {
        m_model.optChoice_Click(index);
        showModel();
    });
}

void frmGreet::lstRecent_Click()
{
    guarded("lstRecent_Click", [&] {
        m_model.lstRecent_Click(lstRecent->currentRow());
        showModel();
    });
}

void frmGreet::lstRecent_DblClick()
{
    guarded("lstRecent_DblClick", [&] {
        m_model.lstRecent_DblClick(lstRecent->currentRow());
        finishIfClosed();
    });
}

void frmGreet::cmdOK_Click()
{
    guarded("cmdOK_Click", [&] {
        m_model.cmdOK_Click();
        finishIfClosed();
    });
}

void frmGreet::cmdCancel_Click()
{
    guarded("cmdCancel_Click", [&] {
        m_model.cmdCancel_Click();
        finishIfClosed();
    });
}

void frmGreet::cmdGettingStarted_Click()
{
    guarded("cmdGettingStarted_Click", [] { Globals2::ShowHelpDlgID(kHelpContext); });
}

// A model that is already closed is left alone, so its return code stands. The dialog ends even if
// the guarded block failed, because done is called outside it.
void frmGreet::reject()
{
    guarded("Form_QueryUnload", [&] {
        if (!m_model.Closed())
            m_model.cmdCancel_Click();
    });
    QDialog::done(QDialog::Rejected);
}

namespace GreetBas {
int ShowWelcomeDlg(bool& bShowWelcome, QStringList& recentFiles)
{
    // A service that returns a value has given the whole answer: its code is returned at once and
    // no dialog is built. An empty optional leads on to the dialog.
    if (std::optional<int> rc = AppServices().Current().ShowWelcome(bShowWelcome, recentFiles))
        return *rc;
    QStringList recent;
    if (const classRecent* r = ProgramObjects::Recent())
        recent = r->Files();
    // A dialog of the main window (the window manager keeps it in front of it, out of the task bar).
    QWidget* owner = QApplication::activeWindow();
    if (const classBoss* boss = ProgramObjects::Boss(); boss && boss->MainWindow())
        owner = boss->MainWindow();
    frmGreet dlg(recent, g_bPlivant, owner);
    dlg.exec();
    bShowWelcome = dlg.m_bShowWelcome();
    // The chosen files are appended, so entries the caller already had stay in front. The model
    // lives inside dlg, so its results are read before dlg goes out of scope.
    recentFiles << dlg.m_colRecentFiles();
    return dlg.m_nReturnCode();
}
}
