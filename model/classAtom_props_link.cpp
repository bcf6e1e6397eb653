// The properties window's "Link To File" row: a picture either links to its
// file or keeps a private copy of it.

#include "model/classAtom.h"

#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/com_file.h"
#include "model/IAtomDocument.h"
#include "model/ModelServices.h"

#include <QFile>

// The picture is drawn from another file now: the pool's image of it goes.
void classAtom::releasePoolImage()
{
    if (IAtomPicturePool* pool = ModelServices::PicturePool().Installed())
        pool->ByeBye(m_nAtomID);
}

bool classAtom::fnb_bPLF_mod(int16_t nValue)
{
    const bool bLink = nValue != 0;
    if (bLink == m_bPicLinkFile)
        return false;
    if (bLink) {
        try {
            PicTmpFileCleanup(false);
        } catch (...) {
            classTrace::Current().SysError(QStringLiteral("classAtom::") + QStringLiteral("fnb_bPLF_mod()"));
        }
        Store_bPicLinkFile(true);
        releasePoolImage();
        SetDirty(true);
        return true;
    }
    // A copy needs the file: without it the picture stays linked.
    if (!com_file::FileExists(m_sPicFileName))
        return false;
    const QString sTmp = Globals2::fn_MyNextTmpFile(QStringLiteral("vtb"));
    QFile::remove(sTmp);
    if (!QFile::copy(m_sPicFileName, sTmp)) {
        // A failed copy would embed an empty picture: stay linked to the file.
        QFile::remove(sTmp);
        TraceErr err;
        err.lNumber = 75;
        err.sDescription = QStringLiteral("The picture file could not be copied: ") + m_sPicFileName;
        err.sSource = QStringLiteral("classAtom");
        classTrace::Current().SysError(QStringLiteral("classAtom::") + QStringLiteral("fnb_bPLF_mod()"), err);
        return false;
    }
    Store_sPicTmpFile(sTmp);
    Store_bPicLinkFile(false);
    releasePoolImage();
    SetDirty(true);
    return true;
}
