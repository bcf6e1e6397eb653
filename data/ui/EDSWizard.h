#pragma once
// Opening the data-source wizard: the Data menu's command, the Source dialog's
// Setup button and printing reach it here.

class QWidget;
class classEDS;
class classAtomCol;

namespace EDSWizard {

// Shows frmEDS modally on the description; afterwards the description checks itself
// silently (IsEDSReady). bucket: the document's objects, checked against the chosen columns.
void ShowForm(classEDS& eds, classAtomCol* bucket, QWidget* parent);

// The Data menu's command for the current document: refused in the label-file editing
// mode; the undo history is cleared (but in Plivant mode).
void ShowForCurrentDocument(QWidget* parent);

// Start-up: the Source dialog's Setup button opens the wizard; the floating previews
// belong to the owner and switch the objects' data preview mode.
void Install(QWidget* owner);

}
