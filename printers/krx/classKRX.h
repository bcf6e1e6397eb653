#pragma once
// The KRX driver: turns a label job into KRX command lines (lines and boxes
// as BAR and BOX, barcodes as the printer's own symbologies, text, captions
// and pictures as PCX graphics downloaded and placed per label, or text in
// the printer's own font), or sends each sheet as one picture. Per-label
// settings live in the driver and the label file's table classKRX;
// per-printer settings in the property bag under language 3 and the
// printer's name.
//
// Quoted values are never escaped by the printer: a value holding a double
// quote or a control character is refused for its object (reported, nothing
// written for it).

#include "printers/ThermalChannel.h"
#include "printers/ThermalDriverBase.h"
#include "printers/ThermalGraphics.h"
#include "printers/classPBoss.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class INWOChannel;
class QBuffer;
class QIODevice;
class classAtom;

class classKRX : public ThermalDriverBase {
public:
    classKRX();
    ~classKRX() override;
    classKRX(const classKRX&) = delete;
    classKRX& operator=(const classKRX&) = delete;

    static int LiveCount();
    static constexpr int16_t kClassID = 3;
    // Registers classKRX as the driver of language 3.
    static void Register();

    // ---- the thermal driver operation set ----
    int16_t nNWPClassID() const override { return kClassID; }
    static QString sClassName() { return QStringLiteral("classKRX"); }
    static QString sFeaturesVer() { return QStringLiteral("20041207_0"); }
    int16_t StartDoc() override;

    // ---- per-printer settings (the property bag, language 3): ThermalDriverBase's and these ----
    float lGapM() const;
    void SetGapM(float v);
    float lGapN() const;
    void SetGapN(float v);
    float lBlineM() const;
    void SetBlineM(float v);
    float lBlineN() const;
    void SetBlineN(float v);
    float lOffset() const;
    void SetOffset(float v);
    float lRefX() const;
    void SetRefX(float v);
    float lRefY() const;
    void SetRefY(float v);
    int32_t lFontUse() const;
    void SetFontUse(int32_t v);

    // ---- per-label settings (ThermalLabelSettings) and the label file ----
    void KRXDefaultSettings() { DefaultSettings(); }

    // ---- texts and screens ----
    void ShowSetupScreen() override;
    void ShowAbout() const {}
    void ShowKRX_Debug() const;
    static QString sPWidthTitle();
    static QString sPHeightTitle();
    static QString sGapMTitle();
    static QString sGapNTitle();
    static QString sBlineMTitle();
    static QString sBlineNTitle();
    static QString sOffsetTitle();
    static QString sRefXTitle();
    static QString sRefYTitle();
    static QString fn_sOORR(int16_t n);

    // ---- option lists and validation ----
    using ChoiceList = QList<PBossListItem>;
    // Each fills the list in order and returns the index of the entry of the
    // current value (-1 when none).
    int Fill_nOORR_cbo(ChoiceList& l) const;
    int Fill_nPrntDir_cbo(ChoiceList& l) const;
    int Fill_nTOFBackup_cbo(ChoiceList& l) const;
    int Fill_nErrRep_cbo(ChoiceList& l) const;
    int Fill_nSetFormLenType_cbo(ChoiceList& l) const;
    int Fill_nDencity_cbo(ChoiceList& l) const;
    int Fill_nSpeeed_cbo(ChoiceList& l) const;
    int Fill_nClearImageEachLabel_cbo(ChoiceList& l) const;
    int Fill_nApplyUSS_cbo(ChoiceList& l) const;
    static QString fn_sSpeeed(int16_t n);
    static QString fn_sSetFormLenP2Hdr(int16_t n);
    // Inches into the current document's unit.
    static float fConvertUnits(float f);
    // Validators: true, or false after their message. Lengths are in the
    // document's unit, as the settings dialog shows them.
    bool bVal_lPrinterResH(const QString& sVal) const;
    bool bVal_lPrinterResV(const QString& sVal) const;
    bool bVal_lMaxCopies(const QString& sVal) const;
    bool bVal_fStockWidth(const QString& sVal) const;
    bool bVal_fStockHeight(const QString& sVal) const;
    bool bVal_fGapM(const QString& sVal) const;
    bool bVal_fGapN(const QString& sVal) const;
    bool bVal_fBlineM(const QString& sVal) const;
    bool bVal_fBlineN(const QString& sVal) const;
    bool bVal_fOffset(const QString& sVal) const;
    bool bVal_lSetFormLenP2(const QString& sVal, int16_t nSflType) const;
    bool bVal_lSetFormLenP3(const QString& sVal) const;

    // ---- printer error codes ----
    static QString fn_sErrDesc();
    void ShowErrDesc() const;

    // ---- job steps and line writers ----
    int16_t KRX_InitPipe() { return initPipe(); }
    int16_t KRX_OpenTarget();
    int16_t KRX_CloseThePipe() { return closeThePipe(); }
    // Without an open document: kErrNotOpen.
    int16_t KRX_BlurtCR(const QString& sText) { return blurtCR(sText); }
    int16_t KRX_BlurtNoCR(const QString& sText);
    int16_t KRX_Flush() { return flush(); }
    int16_t KRX_ClearImageBuffer(bool bLeadingLineEnd) { return clearImageBuffer(bLeadingLineEnd); }
    int16_t KRX_EndOfPage(bool bUseCopies) { return endOfPage(bUseCopies); }
    int16_t KRX_Blank(int16_t nBlanks) { return blank(nBlanks); }
    int16_t KRX_KillTheDoc() { return killTheDoc(); }
    // 1 abort, 0 go on (the message shows on the job's first label).
    int16_t NativeJobPreValidate(classAtomCol& objects, int32_t lLabelCount);

    // ---- command helpers ----
    QString KRX_InchesToDots(float fInches) const { return inchesToDots(fInches); }
    QString KRX_PenDots(const classAtom& atom) const { return penDots(atom); }
    static QString KRX_Quote() { return QStringLiteral("\""); }
    static QString KRX_GraphicName(int32_t n) { return QStringLiteral("ID") + QString::number(n); }
    void KRX_ClearGraphicSizes() { m_captionSizes.Clear(); }
    void KRX_AddStoredGraphic(const QString& sName) { m_storedGraphics.Add(sName); }
    bool KRX_bIsStoredGraphic(const QString& sName) const { return m_storedGraphics.IsStored(sName); }

    // ---- objects ----
    int16_t KRX_DrawAsLine(classAtom& atom);
    int16_t KRX_DrawAsRectangle(classAtom& atom);
    int16_t KRX_AsDevEzor(classAtom& atom);
    static bool KRX_bCaptionAsGraphic(const classAtom& atom);
    static float KRX_QuietZone(const classAtom& atom) { return ThermalGraphics::QuietZone(atom); }
    int16_t CaptionPosition(classAtom& atom, float& fX, float& fY);
    int16_t KRX_DownloadText(classAtom& atom, int16_t nGimmeType, float& fWidth, float& fHeight);
    int16_t KRX_PictureObject(classAtom& atom, int32_t lResolution);
    int16_t KRX_RecallGraphic(classAtom& atom, int16_t nGimmeType);
    // Moves a barcode's extent past a caption above it (alignment 4 to 6); a
    // turned barcode by the caption's recorded height.
    int16_t BCPosition_GivenCaption(classAtom& atom, float& fN, float& fS, float& fE, float& fW)
    {
        return shiftPastCaption(atom, true, fN, fS, fE, fW);
    }
    // Stores PCX bytes in the printer as graphic ID n: opens them, sends
    // them (FilePCX_Send) and closes them.
    int16_t ReadSendPCX(int32_t nGraphic, const QByteArray& pcx);
    // length bytes of the open picture as graphic ID n (KILL when stored
    // before, DOWNLOAD header, the bytes, LF CR, EOP).
    int16_t FilePCX_Send(QIODevice& file, int32_t length, int32_t nGraphic);
    int16_t KRX_DeleteGraphic(const QString& sName);
    int16_t KRX_SendAsImage();

private:
    int16_t FilePCX_Open(const QByteArray& pcx, QBuffer& file);
    void FilePCX_Close(QBuffer& file);
    int16_t sendPageImage() override { return KRX_SendAsImage(); }
    void snapshotJobSettings();
    int16_t preCheck(classAtomCol& bucket) override { return NativeJobPreValidate(bucket, m_lJobLabels); }
    void startLabel() override;
    // Text is downloaded as a caption is, its drawn size recorded.
    int16_t downloadTextObject(classAtom& atom) override;
    bool captionAsGraphic(const classAtom& atom) const override
    {
        return KRX_bCaptionAsGraphic(atom) && ThermalGraphics::BcShowsCaption(atom);
    }
    int16_t downloadText(classAtom& atom, int16_t nKind, float& fWidth, float& fHeight) override
    {
        return KRX_DownloadText(atom, nKind, fWidth, fHeight);
    }
    int16_t pictureObject(classAtom& atom, int32_t lRes) override { return KRX_PictureObject(atom, lRes); }
    int16_t recallGraphic(classAtom& atom, int16_t nKind) override { return KRX_RecallGraphic(atom, nKind); }
    // A sloped line has no command (the check warned of it).
    int16_t drawLine(classAtom& atom) override { return isSloped(atom) ? int16_t(0) : KRX_DrawAsLine(atom); }
    int16_t drawRectangle(classAtom& atom) override { return KRX_DrawAsRectangle(atom); }
    int16_t drawBarcode(classAtom& atom) override { return KRX_AsDevEzor(atom); }
    // The value quoted for a command; false when the language cannot carry
    // it (a double quote, a control character, a character without a byte),
    // after the object's report: nStatus is then the writer's status.
    bool quoted(classAtom& atom, const QString& sValue, QString& sOut, int16_t& nStatus) const;
    QString printable(classAtom& atom, int16_t nGimmeType) const;
    int16_t KRX_DevEzor_1D(classAtom& atom);
    int16_t KRX_DevEzor_PDF417(classAtom& atom);
    int16_t KRX_DevEzor_DataMatrix(classAtom& atom);
    int16_t KRX_DevEzor_Maxicode(classAtom& atom);
    int16_t KRX_BcOrigin(classAtom& atom, bool bCaptionAsGraphic, QString& sRot, QString& sX, QString& sY);
    int16_t KRX_PdfOrigin(classAtom& atom, bool bCaptionAsGraphic, QString& sRot, QString& sX, QString& sY);
    int16_t origin(classAtom& atom, bool bCaptionAsGraphic, bool bPdf, QString& sRot, QString& sX, QString& sY);
    int16_t KRX_TextNativeFont(classAtom& atom, int16_t nGimmeType, float fX, float fY, bool bCaption);
    int16_t KRX_RecallSAI(int16_t n);
    bool isSloped(const classAtom& atom) const;

    // Graphics downloaded for the label being written: only these are placed
    // (a picture missing on this label never shows an earlier label's).
    ThermalGraphics::StoredGraphics m_labelGraphics;
    // The font choice read once while a document is open (beside ThermalDriverBase's).
    int32_t m_lJobFontUse = 0;
};
