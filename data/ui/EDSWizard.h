#pragma once
// Opening the data-source wizard: the Data menu's command, the Source dialog's
// Setup button and printing reach it here, and the object-to-column mappings
// that follow it.

class QWidget;
class classEDS;
class classAtomCol;

namespace EDSWizard {

// Shows frmEDS modally on the description; afterwards the description checks itself
// silently (IsEDSReady). bucket: the document's objects, checked against the chosen columns.
void ShowForm(classEDS& eds, classAtomCol* bucket, QWidget* parent);

// The wizard on the current document: the floating preview steps aside while it runs; a
// description that is ready then brings the preview back and asks for the mappings of
// objects without a column; one that is not ends the preview.
void ShowForCurrentDocument(QWidget* parent);

// The Data menu's command: refused in the label-file editing mode; the undo history is
// cleared (but in Plivant mode); then the wizard on the current document.
void ShowFromDataMenu(QWidget* parent);

// The object-to-column mappings for the current document's record set, then a redraw;
// when the record set cannot be had, only a trace.
void ShowMappingsNow(QWidget* parent);
// The mappings, when some object that takes external data has no column.
void MaybeShowMappings(QWidget* parent);

// Start-up: the data windows (IDataWindows: the wizard, also for printing a label whose
// description is not ready, its database-tool dialogs, the copies dialog), the Source dialog's
// Setup button opening the wizard; the floating previews belong to the owner and switch the
// objects' data preview mode.
void Install(QWidget* owner);
// The owner of the data windows and the floating previews (null while none is installed).
QWidget* Owner();

}
