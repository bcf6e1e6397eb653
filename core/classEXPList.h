#pragma once
// The example label files the program ships: their folder, their thumbnails, and the list of
// examples read from the metadata file ExampleLabelsMetadata.idm (one record per example:
// METADATA=file|data source|QuickBooks, ID_Description=text, closed by <ENDROW>).

#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTextStream>
#include <cstdint>
#include <functional>

class classEXPItem {
public:
    classEXPItem();
    void Friend_EXP_InitData(const QString& sFileName, const QString& sDesc, bool bIsEDS, bool bIsQuickBooks,
                             int16_t nID);
    const QString& ExampleFileName() const { return m_sFileName; }
    const QString& ExampleFileDesc() const { return m_sDesc; }
    bool IsQuickBooksExample() const { return m_bIsQuickBooks; }
    bool IsEDSExample() const { return m_bIsEDS; }
    int16_t ID() const { return m_nID; }

private:
    QString m_sFileName;
    QString m_sDesc;
    bool m_bIsQuickBooks = false;
    bool m_bIsEDS = false;
    int16_t m_nID = -1;
};

class classEXPList {
public:
    static constexpr int16_t kNoFile = 9999;

    classEXPList();

    // Loads the metadata unless it was loaded before.
    void CacheData();
    // 0 when loaded (now or before); kNoFile when the file is missing (tried again next time);
    // otherwise the error that stopped the reading (shown to the user).
    int16_t LoadMetadata();
    // Reads the whole metadata text into m_List (emptied first); 0 at the end.
    int16_t ReadDataFile(QTextStream& in);
    void AddExample(const QString& sFileName, const QString& sDesc, bool bIsEDS, bool bIsQuickBooks, int16_t nID);
    // The value of a METADATA line: the file name (when not empty) and the two flags.
    static void ParseMetadataValue(const QString& sValue, bool& bHaveFile, QString& sFileName, bool& bIsEDS,
                                   bool& bIsQuickBooks);
    // The value after a keyword at the start of a line ("=" optional), unquoted; empty when the
    // line does not start with the keyword.
    static QString KeywordValue(const QString& sLine, const QString& sKeyword, const QString& sSep = QStringLiteral("="));
    // Trims, drops one leading and one trailing double quote, trims again.
    static QString Unquote(const QString& s);
    // The metadata file in the examples folder.
    static QString ExamplesMetadataFile();

    // The example of an ID, or null.
    const classEXPItem* Find(int16_t nID) const;
    bool IsLoaded() const { return m_bLoaded; }

    QList<classEXPItem> m_List;

private:
    bool m_bLoaded = false;
};

namespace ShowExamples {
// The program folder's Examples folder, with a trailing "/".
QString GetExamplesFolder();
// The examples folder, the file name less its last four characters, and "_thumbnail.jpg".
QString GetThumbnailFileName(const QString& sExampleFile);
// The full path of an example named in the metadata, or empty when the name leads outside the
// examples folder (an absolute name, "..", a link out of it).
QString ExampleFilePath(const QString& sExampleFile);

// The preview box of the browser (twips) and where a thumbnail of a natural size (twips) goes
// in its frame: shrunk to fit, keeping its proportions, and centred when it fits.
inline constexpr int kPreviewWidth = 5895, kPreviewHeight = 3435;
inline constexpr int kFrameWidth = 6135, kFrameHeight = 3855;
inline constexpr int kPreviewLeft = 120, kPreviewTop = 240;
QRectF FitThumbnail(double fWidth, double fHeight);

// The example browser and the taking in of the chosen example, for every caller (the menus,
// the Welcome dialog, the label wizard with bWizardMode): 1 when the user cancelled, otherwise
// 0. The application installs the browser at start-up (IFileNewWindows,
// core/CoreDialogService.h); without one nothing is shown and the answer is 1.
int16_t ShowExamplesDlg(bool bWizardMode);
}
