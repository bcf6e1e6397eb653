#pragma once
// The picture-file and text-file selection dialogs, through the dialog service.

#include <QString>

namespace PicVeltrane_BAS {
// The filter of the picture dialog: all image files, all files, then one per format.
QString PictureFilter();
// Shows the picture file dialog starting at sFileName, or in the "pictures" folder of the
// program folder when it is empty. bCancel is True when the user cancelled.
QString PicLab_ShowDlg(const QString& sFileName, bool& bCancel);
}

namespace Globals1 {
// The open dialog for text files ("(*.txt)|*.TXT|(*.*)|*.*|"); an empty text and
// bCancelled True when cancelled.
QString TextFile_ShowDlg(const QString& sTitle, const QString& sFileName, bool& bCancelled);
}
