#include "core/FileDialogs.h"

#include "platform/DialogService.h"
#include "platform/Folders.h"
#include "text/PtText.h"

#include <QFileInfo>

namespace PicVeltrane_BAS {
QString PictureFilter()
{
    return QStringLiteral("All Picture Files|*.bmp;*.jpg;*.jpeg;*.png;*.tif;*.tiff;*.pcx;*.gif|"
                          "All Files (*.*)|*.*|"
                          "Bitmap (*.bmp)|*.bmp|"
                          "JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|"
                          "PNG (*.png)|*.png|"
                          "TIFF (*.tif;*.tiff)|*.tif;*.tiff|"
                          "PCX (*.pcx)|*.pcx|"
                          "GIF (*.gif)|*.gif");
}

QString PicLab_ShowDlg(const QString& sFileName, bool& bCancel)
{
    bCancel = false;
    FileDialogRequest req;
    req.title = PtText("ID_BAS_PICLAB_PICTURE_FILE_SELECTION");
    req.filter = PictureFilter();
    req.filterIndex = 1;
    req.mustExist = true;
    if (sFileName.isEmpty())
        req.initDir = Folders::ProgramFolder() + QStringLiteral("/pictures/");
    else
        req.fileName = sFileName;
    const FileDialogResult r = DialogService::Current().OpenFile(req);
    if (!r.accepted) {
        bCancel = true;
        return QString();
    }
    return r.fileName;
}
}

namespace Globals1 {
QString TextFile_ShowDlg(const QString& sTitle, const QString& sFileName, bool& bCancelled)
{
    bCancelled = false;
    FileDialogRequest req;
    req.title = sTitle;
    req.filter = QStringLiteral("(*.txt)|*.TXT|(*.*)|*.*|");
    req.fileName = sFileName;
    const FileDialogResult r = DialogService::Current().OpenFile(req);
    if (!r.accepted) {
        bCancelled = true;
        return QString();
    }
    return r.fileName;
}
}
