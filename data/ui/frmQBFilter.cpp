/*
 * Puts a QBFilterModel on screen and writes the user's decision into a QBFilterResult. The
 * constructor fills the controls from the model's screen, readScreen copies them back, and the
 * model's Enables decides which controls can be used. A timer ticks the model once a second and
 * finishes the dialog when the model reports the end. OK, Cancel, the close box and the countdown
 * all leave through finish. The model and the result are held by reference, so both must outlive
 * the dialog.
 */
#include "data/ui/frmQBFilter.h"

#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "text/PtText.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

frmQBFilter::frmQBFilter(QBFilterModel& model, QBFilterResult& result, QWidget* parent)
    : QDialog(parent), m_model(model), m_result(result)
{
    setObjectName(QStringLiteral("frmQBFilter"));
    setModal(true);
    auto named = [](QWidget* w, const QString& name) {
        w->setObjectName(name);
        return w;
    };
    // The id given to each button equals its array index, and that is also the number kept in
    // screen.filterOption. The refs group below does the same for screen.refOption.
    auto* filters = new QButtonGroup(this);
    for (int k = 0; k < 4; ++k) {
        optFilter[size_t(k)] = new QRadioButton(this);
        named(optFilter[size_t(k)], QStringLiteral("optFilter(%1)").arg(k));
        filters->addButton(optFilter[size_t(k)], k);
    }
    cboTop = new QComboBox(this);
    named(cboTop, QStringLiteral("cboTop"));
    // The clock label is hidden and in no layout, yet TimerClock_Timer still writes the count into
    // it.
    lblClock = new QLabel(this);
    named(lblClock, QStringLiteral("lblClock"));
    lblClock->hide();
    QFont clockFont = lblClock->font();
    clockFont.setPointSize(18);
    lblClock->setFont(clockFont);
    auto date = [&](QDateEdit*& d, const char* name) {
        d = new QDateEdit(this);
        named(d, QString::fromLatin1(name));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    };
    date(dtpFromT, "dtpFromT");
    date(dtpToT, "dtpToT");
    date(dtpFromM, "dtpFromM");
    date(dtpToM, "dtpToM");
    auto label = [&](QLabel*& l, const char* name) {
        l = new QLabel(this);
        named(l, QString::fromLatin1(name));
    };
    label(lblFromT, "lblFromT");
    label(lblToT, "lblToT");
    label(lblFromM, "lblFromM");
    label(lblToM, "lblToM");

    Frame1 = new QFrame(this);
    named(Frame1, QStringLiteral("Frame1"));
    auto* refs = new QButtonGroup(this);
    auto* frameGrid = new QGridLayout(Frame1);
    for (int i = 0; i < 4; ++i) {
        optRefNumber[size_t(i)] = new QRadioButton(Frame1);
        named(optRefNumber[size_t(i)], QStringLiteral("optRefNumber(%1)").arg(i));
        refs->addButton(optRefNumber[size_t(i)], i);
        frameGrid->addWidget(optRefNumber[size_t(i)], i, 0);
    }
    // There are five boxes for four options. Boxes 0 to 3 sit beside their own option; box 4 sits
    // beside lblToRef and takes the upper end of the range that option 3 starts.
    for (int i = 0; i < 5; ++i) {
        tbRefNumber[size_t(i)] = new QLineEdit(Frame1);
        named(tbRefNumber[size_t(i)], QStringLiteral("tbRefNumber(%1)").arg(i));
        frameGrid->addWidget(tbRefNumber[size_t(i)], i, 1);
    }
    lblToRef = new QLabel(Frame1);
    named(lblToRef, QStringLiteral("lblToRef"));
    frameGrid->addWidget(lblToRef, 4, 0, Qt::AlignRight);

    btnOK = new QPushButton(this);
    named(btnOK, QStringLiteral("btnOK"));
    btnCancel = new QPushButton(this);
    named(btnCancel, QStringLiteral("btnCancel"));
    // With auto-default off on both buttons, and no default button set, Enter in a field does not
    // close the dialog.
    btnOK->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    listRefNumber = new QListWidget(this);
    named(listRefNumber, QStringLiteral("listRefNumber"));
    listRefNumber->hide();
    lblTitle = new QLabel(this);
    named(lblTitle, QStringLiteral("lblTitle"));
    lblTitle->hide();
    TimerClock = new QTimer(this);
    TimerClock->setObjectName(QStringLiteral("TimerClock"));
    TimerClock->setInterval(1000);

    auto* grid = new QGridLayout;
    grid->addWidget(optFilter[0], 0, 0);
    grid->addWidget(cboTop, 0, 1, 1, 3);
    grid->addWidget(optFilter[1], 1, 0, 1, 4);
    grid->addWidget(lblFromT, 2, 0, Qt::AlignRight);
    grid->addWidget(dtpFromT, 2, 1);
    grid->addWidget(lblToT, 2, 2, Qt::AlignRight);
    grid->addWidget(dtpToT, 2, 3);
    grid->addWidget(optFilter[2], 3, 0, 1, 4);
    grid->addWidget(lblFromM, 4, 0, Qt::AlignRight);
    grid->addWidget(dtpFromM, 4, 1);
    grid->addWidget(lblToM, 4, 2, Qt::AlignRight);
    grid->addWidget(dtpToM, 4, 3);
    grid->addWidget(optFilter[3], 5, 0, 1, 4);
    grid->addWidget(Frame1, 6, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    LoadMyResStrings();
    cboTop->addItems(QBFilterModel::TopChoices());
    // Restore the screen from the model.
    m_bLoading = true;
    // This is a reference into the model, and readScreen writes to the same object. Every control
    // must therefore be filled before EnableRefNumberTextBox runs below, or blank controls would
    // overwrite the saved values.
    const QBFilterModel::Screen& s = m_model.screen;
    optFilter[size_t(s.filterOption)]->setChecked(true);
    // The saved choice is found by its text. A text that is not among the choices gives index -1,
    // which leaves the box with nothing selected.
    cboTop->setCurrentIndex(int(QBFilterModel::TopChoices().indexOf(s.topN)));
    dtpFromT->setDate(s.fromT);
    dtpToT->setDate(s.toT);
    dtpFromM->setDate(s.fromM);
    dtpToM->setDate(s.toM);
    optRefNumber[size_t(s.refOption)]->setChecked(true);
    for (int i = 0; i < 5; ++i)
        tbRefNumber[size_t(i)]->setText(s.refNumbers[size_t(i)]);
    m_bLoading = false;
    EnableRefNumberTextBox();
    // The result starts as not cancelled; in this dialog only finish(false) sets the flag.
    m_result.bCancel = false;
    m_model.Touch();

    // idClicked comes from user clicks and not from setChecked, so code that checks a button
    // itself must also call the handler.
    connect(filters, &QButtonGroup::idClicked, this, &frmQBFilter::optFilter_Click);
    connect(refs, &QButtonGroup::idClicked, this, &frmQBFilter::optRefNumber_Click);
    connect(cboTop, &QComboBox::activated, this, [this] { m_model.Touch(); });
    for (int i = 0; i < 5; ++i) {
        // textEdited reports typing only, so filling a box with setText does not count as user
        // activity.
        connect(tbRefNumber[size_t(i)], &QLineEdit::textEdited, this, [this, i] {
            m_model.Touch();
            // Typing into a box chooses its match option.
            if (i < 4 && !optRefNumber[size_t(i)]->isChecked()) {
                // Box 4 has no option of its own, hence the limit of 4. Checking the button clears
                // the others in its group but sends no idClicked, so the handler is called by
                // hand. Typing in box 2 while option 0 is chosen thus moves the choice to option 2
                // and refreshes the enabled state.
                optRefNumber[size_t(i)]->setChecked(true);
                optRefNumber_Click(i);
            }
        });
    }
    // Unlike the signals used above, dateChanged also fires when the program sets a date, which is
    // why the handler looks at m_bLoading.
    for (QDateEdit* d : {dtpFromT, dtpToT, dtpFromM, dtpToM})
        connect(d, &QDateEdit::dateChanged, this, [this] {
            if (!m_bLoading)
                m_model.Touch();
        });
    connect(btnOK, &QPushButton::clicked, this, &frmQBFilter::btnOK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmQBFilter::btnCancel_Click);
    connect(TimerClock, &QTimer::timeout, this, &frmQBFilter::TimerClock_Timer);
    TimerClock->start();
    // No cancel button: Escape does nothing, the close box cancels.
    CommonForm::EscapeDoesNothing(this);
    CommonForm::CenterForm(this);
}

void frmQBFilter::LoadMyResStrings()
{
    if (g_bTraceOn)
        classTrace::Current().Log(QStringLiteral("frmQBFilter::LoadMyResStrings"));
    setWindowTitle(PtText("ID_frmQBFilter_String1"));
    // The order must follow the button ids, since entry k becomes the caption of filter option k.
    const char* const filters[] = {"ID_frmQBFilter_String3", "ID_frmQBFilter_String4", "ID_frmQBFilter_String5",
                                   "ID_frmQBFilter_String6"};
    for (int k = 0; k < 4; ++k)
        optFilter[size_t(k)]->setText(PtText(filters[k]));
    for (QLabel* l : {lblFromT, lblFromM})
        l->setText(PtText("ID_frmQBFilter_String7"));
    for (QLabel* l : {lblToT, lblToM, lblToRef})
        l->setText(PtText("ID_frmQBFilter_String8"));
    optRefNumber[0]->setText(PtText("ID_frmQBFilter_String9"));
    optRefNumber[1]->setText(PtText("ID_frmQBFilter_String10"));
    optRefNumber[2]->setText(PtText("ID_frmQBFilter_String11"));
    optRefNumber[3]->setText(PtText("ID_frmQBFilter_String7"));
    btnOK->setText(PtText("ID_BTN_OK"));
    btnCancel->setText(PtText("ID_BTN_CANCEL"));
    lblTitle->setText(PtText("ID_frmQBFilter_String2"));
}

// Copies every control into the model's screen, whether enabled or not, so values under a filter
// that is not chosen are kept too. If no button of a group were checked, the old option number
// would stay.
void frmQBFilter::readScreen()
{
    QBFilterModel::Screen& s = m_model.screen;
    for (int k = 0; k < 4; ++k)
        if (optFilter[size_t(k)]->isChecked())
            s.filterOption = k;
    s.topN = cboTop->currentText();
    s.fromT = dtpFromT->date();
    s.toT = dtpToT->date();
    s.fromM = dtpFromM->date();
    s.toM = dtpToM->date();
    for (int i = 0; i < 4; ++i)
        if (optRefNumber[size_t(i)]->isChecked())
            s.refOption = i;
    for (int i = 0; i < 5; ++i)
        s.refNumbers[size_t(i)] = tbRefNumber[size_t(i)]->text();
}

void frmQBFilter::EnableFrame1Objects(bool bValue)
{
    for (QRadioButton* o : optRefNumber)
        o->setEnabled(bValue);
    for (QLineEdit* t : tbRefNumber)
        t->setEnabled(bValue);
    lblToRef->setEnabled(bValue);
}

// Reads the screen first, because Enables takes no arguments and works from what the model holds.
// Calling it before readScreen would give the state for the previous choice.
void frmQBFilter::EnableRefNumberTextBox()
{
    readScreen();
    const QBFilterModel::Enabled e = m_model.Enables();
    cboTop->setEnabled(e.cboTop);
    dtpFromT->setEnabled(e.dtpT);
    dtpToT->setEnabled(e.dtpT);
    dtpFromM->setEnabled(e.dtpM);
    dtpToM->setEnabled(e.dtpM);
    // This sets all five boxes alike, so it must come before the loop that sets each box by
    // itself. In the other order, boxes meant to be disabled would be switched on again.
    EnableFrame1Objects(e.optRefNumber);
    listRefNumber->setEnabled(e.listRefNumber);
    for (int i = 0; i < 5; ++i)
        tbRefNumber[size_t(i)]->setEnabled(e.tbRefNumber[size_t(i)]);
}

// The id is not needed: EnableRefNumberTextBox reads the checked button into the model, and the
// result takes it from there. A click on option 2 sets screen.filterOption to 2 and then
// m_result.filterOption to 2. The copy must therefore come last.
void frmQBFilter::optFilter_Click(int /*k*/)
{
    m_model.Touch();
    EnableRefNumberTextBox();
    m_result.filterOption = m_model.screen.filterOption;
}

void frmQBFilter::optRefNumber_Click(int /*i*/) { EnableRefNumberTextBox(); }

void frmQBFilter::TimerClock_Timer()
{
    const bool bDone = m_model.Tick();
    lblClock->setText(QString::number(m_model.nIdle));
    if (bDone)
        finish(true);   // the countdown takes what is on screen, as OK does
}

// The single way out of the dialog. The timer is stopped first so that no later tick can finish it
// a second time. The controls are read and the model is stored on cancel as well; only Accept is
// kept for the accepting path. It ends with done and not reject, because reject is overridden to
// call finish and would come back here.
void frmQBFilter::finish(bool bAccept)
{
    TimerClock->stop();
    readScreen();
    if (bAccept)
        m_model.Accept(m_result);
    else
        m_result.bCancel = true;
    m_model.Store();
    done(bAccept ? QDialog::Accepted : QDialog::Rejected);
}

void frmQBFilter::btnOK_Click() { finish(true); }

void frmQBFilter::btnCancel_Click() { finish(false); }

// QDialog's own close handling calls reject, which is how the close box gets here.
void frmQBFilter::reject() { finish(false); }
