#pragma once
// The EPL2 driver: turns a label job into EPL2 command lines (lines, boxes
// and barcodes as commands; text, captions and pictures as graphics stored
// in the printer and recalled per label), or sends each sheet as one
// picture. Per-label settings live in the driver and the label file's table
// classEPL; per-printer settings in the property bag under language 2 and
// the printer's name.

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
class classAtom;

class classEPL : public ThermalDriverBase {
public:
    classEPL();
    ~classEPL() override;
    classEPL(const classEPL&) = delete;
    classEPL& operator=(const classEPL&) = delete;

    static int LiveCount();
    static constexpr int16_t kClassID = 2;

    // ---- the thermal driver operation set ----
    int16_t nNWPClassID() const override { return kClassID; }
    QString sClassName() const { return QStringLiteral("classEPL"); }
    QString sFeaturesVer() const { return QStringLiteral("980817_1"); }
    int16_t StartDoc() override;
    void ShowSetupScreen() override;

    // ---- settings ----
    void EPLDefaultSettings() { DefaultSettings(); }
    // Per-label: ThermalLabelSettings; per-printer: ThermalDriverBase.

    // ---- choices, titles and validation ----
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
    static QString fn_sOORRText(int16_t n);
    static QString fn_sPrntDirText(int16_t n);
    static QString fn_sTOFBackupText(int16_t n);
    static QString fn_sErrRepText(int16_t n);
    static QString fn_sSetFormLenTypeText(int16_t n);
    static QString fn_sClearImageEachLabelText(int16_t n);
    static QString fn_sDencityText(int16_t n);
    static QString fn_sSpeeedText(int16_t n);
    static QString fn_sApplyUSSText(int16_t n);
    static QString sPWidthTitle();
    static QString sPHeightTitle();
    static QString fn_sSetFormLenP2Hdr(int16_t nVal);
    // Validators: true, or false after their message.
    bool bVal_lPrinterResH(const QString& sVal) const;
    bool bVal_lPrinterResV(const QString& sVal) const;
    bool bVal_lMaxCopies(const QString& sVal) const;
    // In inches (the settings dialog converts from the document's unit first).
    bool bVal_fStockWidth(const QString& sVal) const;
    bool bVal_fStockHeight(const QString& sVal) const;
    bool bVal_lSetFormLenP2(const QString& sVal, int16_t nSFL_Type) const;
    bool bVal_lSetFormLenP3(const QString& sVal) const;
    static bool ValidStockInches(double fInches);
    void ShowAbout() const;

    // ---- pre-check and error texts ----
    int16_t NativeJobPreValidate(classAtomCol& bucket, int32_t nLabelsSoFar);
    static QString fn_sErrDesc();
    void ShowErrDesc() const;

    // ---- memory and printer information ----
    int16_t nAutoMemImage(int16_t nMmTotal) const;
    static int16_t nAutoMemForms(int16_t nMmTotal);
    int16_t nAutoMemGraphics(int16_t nMmTotal) const;
    QString sAutoMemGraphics(int16_t nMnTotal) const;
    static QString fn_sTaskName(int16_t nTask);
    int16_t DoEPLTask(int16_t nTask);
    int16_t DumpPrinterConfig() { return DoEPLTask(1); }
    bool SetMemoryAlloc() { return DoEPLTask(2) == 0; }
    int16_t DumpGraphicsInfo() { return DoEPLTask(3); }
    int16_t DumpFormInfo() { return DoEPLTask(4); }
    int16_t DumpFontInfo() { return DoEPLTask(5); }
    void ShowEPL_Debug();
    void ShowMemoryDialog();
    // The pending memory-allocation flag of the printer (in-memory bag).
    bool GetSend_MemAllocCmds() const;
    void SetSend_MemAllocCmds(int32_t lTheVal);
    bool IfSend_MemAllocCmds();

    // ---- command output (the command writers) ----
    int16_t epl_InitPipe() { return initPipe(); }
    int16_t epl_OpenTarget() { return openTarget(QStringLiteral("epl_OpenTarget() m_Pipe.OpenTarget() ")); }
    int16_t epl_CloseThePipe() { return closeThePipe(); }
    int16_t epl_BlurtCR(const QString& sText) { return blurtCR(sText); }
    int16_t epl_Flush() { return flush(); }
    QString epl_InchesToDots(float fInches) const { return inchesToDots(fInches); }
    int16_t epl_ClearImageBuffer(bool bLead) { return clearImageBuffer(bLead); }
    int16_t epl_SetMemAlloc(bool bLead);
    int16_t epl_ErrorReport();
    int16_t epl_SetFormLen();
    int16_t epl_SetFormWidth();
    int16_t epl_TopOfFormBackup();
    int16_t epl_PrintDirection(bool bTop);
    int16_t epl_SetSpeed();
    int16_t epl_SetDensity();
    int16_t epl_USS(int16_t n);
    int16_t epl_EndOfPage(bool bCopies) { return endOfPage(bCopies); }
    int16_t epl_Blank(int16_t n) { return blank(n); }
    int16_t epl_KillTheDoc() { return killTheDoc(); }
    int16_t epl_SoftFontInfo();
    int16_t epl_GraphicInfo();
    int16_t epl_FormInfo();
    int16_t epl_PrintConfiguration(bool bLead);
    int16_t epl_DeleteAllGraphics();
    // The job header after the channel opened.
    int16_t epl_JobHeader();

    // ---- objects (second pass) and graphics (first pass) ----
    int16_t epl_DrawAsLine(classAtom& atom);
    int16_t epl_DrawAsRectangle(classAtom& atom);
    int16_t epl_AsDevEzor(classAtom& atom);
    static bool epl_bBcShowsCaption(const classAtom& atom);
    static bool epl_bCaptionAsGraphic(const classAtom& atom);
    static float epl_QuietZone(const classAtom& atom) { return ThermalGraphics::QuietZone(atom); }
    int16_t epl_DownloadText(classAtom& atom, int16_t nKind, float& fWidth, float& fHeight);
    int16_t epl_PictureObject(classAtom& atom, int32_t lRes);
    int16_t epl_RecallGraphic(classAtom& atom, int16_t nKind);
    // Moves a barcode's extent past a caption above it (alignment 4 to 6); a
    // turned barcode by the caption's recorded width.
    int16_t BCPosition_GivenCaption(classAtom& atom, float& fN, float& fS, float& fE, float& fW)
    {
        return shiftPastCaption(atom, false, fN, fS, fE, fW);
    }
    int16_t epl_DeleteGraphic(const QString& sName);
    static QString epl_GraphicName(int32_t nAtomID) { return QStringLiteral("ID") + QString::number(nAtomID); }
    // Stores PCX bytes in the printer as graphic ID n ("GM" line, data, LF CR).
    int16_t SendPCX(int32_t nAtomID, const QByteArray& pcx);

private:
    int16_t sendPageImage() override { return epl_SendAsImage(); }
    int16_t preCheck(classAtomCol& bucket) override { return NativeJobPreValidate(bucket, m_lJobLabels); }
    // An object whose value never changes in the job and whose graphic is
    // stored already is not downloaded again.
    int16_t downloadObject(classAtom& atom, const QList<classAtom*>& atoms) override;
    int16_t downloadTextObject(classAtom& atom) override;
    bool captionAsGraphic(const classAtom& atom) const override
    {
        return epl_bCaptionAsGraphic(atom) && epl_bBcShowsCaption(atom);
    }
    int16_t downloadText(classAtom& atom, int16_t nKind, float& fWidth, float& fHeight) override
    {
        return epl_DownloadText(atom, nKind, fWidth, fHeight);
    }
    int16_t pictureObject(classAtom& atom, int32_t lRes) override { return epl_PictureObject(atom, lRes); }
    int16_t recallGraphic(classAtom& atom, int16_t nKind) override { return epl_RecallGraphic(atom, nKind); }
    int16_t drawLine(classAtom& atom) override { return epl_DrawAsLine(atom); }
    int16_t drawRectangle(classAtom& atom) override { return epl_DrawAsRectangle(atom); }
    int16_t drawBarcode(classAtom& atom) override { return epl_AsDevEzor(atom); }
    int16_t epl_DevEzor_1D(classAtom& atom);
    int16_t epl_DevEzor_PDF417(classAtom& atom);
    int16_t epl_DevEzor_Maxicode(classAtom& atom);
    int16_t epl_BcOrigin(classAtom& atom, bool bCapGraphic, QString& sRot, QString& sX, QString& sY);
    int16_t CaptionPosition(classAtom& atom, float& fX, float& fY);
    int16_t ReturnCapPos(classAtom& atom, int16_t nCode, float& fX, float& fY, float fXOff, float fYOff);
    // A value for quoted data, escaped; false when the language cannot carry
    // it (a control character, a character without a byte), after the
    // object's report: nStatus is then the writer's status.
    bool quoted(classAtom& atom, const QString& sValue, QString& sOut, int16_t& nStatus) const;
    int16_t epl_SendAsImage();
    int16_t epl_RecallSAI(int16_t n);
};

namespace EplDriver {
// Registers classEPL as the driver of language 2.
void Register();
}
