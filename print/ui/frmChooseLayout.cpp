/*
 * Puts two layouts side by side and returns which of them the user picks. Ask is the way in: it
 * builds the dialog, fills it through SetAttributes and runs it modally, then reads nReturnCode.
 * The constructor makes only empty labels and the two buttons; the wording and the rows come from
 * modChooseLayout. Since reject does nothing, cmdPick_Click is what ends the dialog, and it stores
 * the answer before doing so.
 */
#include "print/ui/frmChooseLayout.h"

#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "print/classLayout.h"
#include "print/modChooseLayout.h"
#include "text/PtText.h"

#include <QApplication>
#include <QLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The names of the twelve rows' caption and value labels.
constexpr const char* kRowNames[frmChooseLayout::kRows][2] = {
    {"lblF_Family", "lblFamily"},       {"lblF_Type", "lblType"},           {"lblF_Desc", "lblDesc"},
    {"lblF_Across", "lblAcross"},       {"lblF_Down", "lblDown"},           {"lblF_MarginTop", "lblMarginTop"},
    {"lblF_MarginLeft", "lblMarginLeft"}, {"lblF_SpaceHorz", "lblSpaceHorz"}, {"lblF_SpaceVert", "lblSpaceVert"},
    {"lblF_Width", "lblWidth"},         {"lblF_Height", "lblHeight"},       {"lblF_RoundBorder", "lblRoundBorder"},
};
}

frmChooseLayout::frmChooseLayout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmChooseLayout"));
    setWindowTitle(PtText(PtId::ID_FRM_CHSELAY_TITLE_LAYOUT_MISMATCH) + QStringLiteral("..."));
    CommonForm::SetHelpContext(this, 25);
    // With CustomizeWindowHint only the parts named here are asked for, so the title bar comes
    // without a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    lblDirective = new QLabel(this);
    lblDirective->setObjectName(QStringLiteral("lblDirective"));
    lblDirective->setWordWrap(true);
    auto* columns = new QHBoxLayout;
    // Index 0 is the first layout on the left, 1 the second on the right; every array of the class
    // uses the same order.
    for (int i = 0; i < 2; ++i) {
        fraTitle[size_t(i)] = new QGroupBox(this);
        fraTitle[size_t(i)]->setObjectName(QStringLiteral("fraTitle(%1)").arg(i));
        auto* grid = new QGridLayout(fraTitle[size_t(i)]);
        for (int r = 0; r < kRows; ++r) {
            auto* cap = new QLabel(fraTitle[size_t(i)]);
            // The object name carries the column: row 0 of column 1 becomes lblF_Family(1), with
            // lblFamily(1) for its value.
            cap->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(kRowNames[r][0])).arg(i));
            cap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* val = new QLabel(fraTitle[size_t(i)]);
            val->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(kRowNames[r][1])).arg(i));
            val->setTextInteractionFlags(Qt::TextSelectableByMouse);
            grid->addWidget(cap, r, 0);
            grid->addWidget(val, r, 1);
            lblCaption[size_t(i)][size_t(r)] = cap;
            lblValue[size_t(i)][size_t(r)] = val;
        }
        cmdPick[size_t(i)] = new QPushButton(fraTitle[size_t(i)]);
        cmdPick[size_t(i)]->setObjectName(QStringLiteral("cmdPick(%1)").arg(i));
        // Rows 0 to 11 hold the labels, so the button goes into row 12, across both columns.
        grid->addWidget(cmdPick[size_t(i)], kRows, 0, 1, 2, Qt::AlignHCenter);
        grid->setColumnStretch(1, 1);
        columns->addWidget(fraTitle[size_t(i)]);
        // The column is captured by value; the loop variable is gone by the time a button is
        // clicked.
        connect(cmdPick[size_t(i)], &QPushButton::clicked, this, [this, i] {
            classTrace::Guarded(QStringLiteral("frmChooseLayout::cmdPick_Click"), [this, i] { cmdPick_Click(i); });
        });
    }
    auto* top = new QVBoxLayout(this);
    top->addWidget(lblDirective);
    top->addLayout(columns);
    resize(528, 345);   // 7920 x 5175 twips
}

void frmChooseLayout::SetAttributes(const classLayout& objOne, const QString& sOne, const classLayout& objTwo,
                                    const QString& sTwo, int16_t nMode)
{
    lblDirective->setText(modChooseLayout::DirectiveText(objOne, nMode));
    const QList<modChooseLayout::Row> rows = modChooseLayout::Rows(objOne, objTwo);
    for (int i = 0; i < 2; ++i) {
        cmdPick[size_t(i)]->setText(PtText(PtId::ID_FRM_CHSELAY_CHOOSE_THESE_SETTINGS));
        fraTitle[size_t(i)]->setTitle(i == 0 ? sOne : sTwo);
        // Stops at the shorter of the two counts, so a list with fewer than twelve rows leaves the
        // remaining labels as they are.
        for (int r = 0; r < kRows && r < rows.size(); ++r) {
            QLabel* cap = lblCaption[size_t(i)][size_t(r)];
            QLabel* val = lblValue[size_t(i)][size_t(r)];
            cap->setText(rows[r].sCaption);
            val->setText(rows[r].sValue[i]);
            // Bold is set either way, not just switched on, so a second call also clears it. Both
            // columns read the same flag, and a marked row is therefore bold on both sides.
            for (QLabel* l : {cap, val}) {
                QFont f = l->font();
                f.setBold(rows[r].bBold);
                l->setFont(f);
            }
        }
    }
    // The designed size, grown to what the directive and the bold rows need, so the buttons show whole.
    layout()->activate();
    // The hints are right only after the layout has been activated with the new texts and fonts.
    // The width is settled first because the directive wraps, and its height depends on the width.
    const int w = std::max(528, minimumSizeHint().width());
    // The largest of three heights wins: with a hint of 300 and 380 needed at this width, the
    // dialog becomes 380 high, not 345.
    resize(w, std::max({345, minimumSizeHint().height(), hasHeightForWidth() ? heightForWidth(w) : 0}));
    // The user can enlarge the dialog but not shrink it until something is cut off.
    setMinimumSize(size());
}

void frmChooseLayout::cmdPick_Click(int Index)
{
    // Column 0 answers 1 and column 1 answers 2, so 0 remains the value of a dialog not yet
    // answered.
    nReturnCode = Index == 0 ? 1 : 2;
    done(nReturnCode);
}

int16_t frmChooseLayout::Ask(const classLayout& objOne, const QString& sOne, const classLayout& objTwo,
                             const QString& sTwo, int16_t nMode)
{
    // Without an active window the parent is null and the dialog stands on its own.
    frmChooseLayout dlg(QApplication::activeWindow());
    dlg.SetAttributes(objOne, sOne, objTwo, sTwo, nMode);
    // On the middle of the screen, not over the window that asks.
    CommonForm::CenterForm(&dlg);
    // Escape does not end this loop, because reject is overridden to do nothing.
    dlg.exec();
    return dlg.nReturnCode;
}
