// EPL native objects: lines (LO, LS), boxes (X), one-dimensional barcodes
// (B), PDF417 and MaxiCode (b); and text, captions and pictures stored as
// graphics (GM, GK) and recalled per label (GG).
#include "printers/epl/classEPL.h"
#include "printers/classXPLHelper.h"

#include "core/AppInfo.h"
#include "core/AtomSymbology.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "model/classAtom.h"
#include "model/classAtomCol.h"
#include "platform/DialogService.h"
#include "platform/ScreenMetrics.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "printers/BarcodeCommands.h"
#include "printers/INWOChannel.h"
#include "text/classPtResource.h"

#include <cmath>

namespace {
// Turns label objects into EPL commands, working in inches and converting to dots as each command
// line is built. Lines, boxes and barcodes become one command each. Text, captions and pictures
// take two stages: a PCX image is rendered and stored in the printer under a name made from the
// atom's ID, and a later GG command places it by that name. The two stages share m_storedGraphics,
// which lists the stored names, and a caption also needs its size in m_captionSizes before it can
// be placed. Methods return 0 for success, which includes having nothing to print, and a nonzero
// code otherwise.
const QString kPre = QStringLiteral("classEPL::");

using BarcodeCommands::Form;

// EPL2's barcode commands: the B command's type names, and the b command for
// PDF417 and MaxiCode. UPC/EAN types carry the add-on digits (UA0, UA2, UA5).
const BarcodeCommands::Table& barcodes()
{
    using namespace AtomSym;
    // The add-on lengths count the data without its check digit: UPC-A has 11 digits, so 13
    // characters mean a two-digit add-on and 16 a five-digit one. A row that leaves these at zero
    // gets no digit after its type. bOwnCaption marks symbols whose caption is never made into a
    // separate graphic.
    static const BarcodeCommands::Table t{
        {.nSym = kCode39Ext, .form = Form::Linear, .type = "3", .typeChecked = "3C"},
        {.nSym = kCode39, .form = Form::Linear, .type = "3", .typeChecked = "3C"},
        {.nSym = kI2of5, .form = Form::Linear, .type = "2", .typeChecked = "2C"},
        {.nSym = kCodabar, .form = Form::Linear, .type = "K", .bCodabarCheck = true},
        {.nSym = kMsi}, // the pre-check refuses it
        {.nSym = kCode93, .form = Form::Linear, .type = "9"},
        {.nSym = kPostnet, .form = Form::Linear, .type = "P"},
        {.nSym = kCode128, .form = Form::Linear, .type = "1", .typeUccEan = "1E"},
        {.nSym = kCode128A, .form = Form::Linear, .type = "1", .typeUccEan = "1E"},
        {.nSym = kCode128B, .form = Form::Linear, .type = "1", .typeUccEan = "1E"},
        {.nSym = kCode128C, .form = Form::Linear, .type = "1", .typeUccEan = "1E"},
        {.nSym = kUccEan128, .form = Form::Linear, .type = "1", .typeUccEan = "1E"},
        {.nSym = kUpcA, .form = Form::Linear, .type = "UA", .nAddOnTwo = 13, .nAddOnFive = 16, .bOwnCaption = true},
        {.nSym = kUpcE, .form = Form::Linear, .type = "UE", .nAddOnTwo = 8, .nAddOnFive = 11, .bOwnCaption = true},
        {.nSym = kEan8, .form = Form::Linear, .type = "E8", .nAddOnTwo = 9, .nAddOnFive = 12, .bOwnCaption = true},
        {.nSym = kEan13, .form = Form::Linear, .type = "E3", .nAddOnTwo = 14, .nAddOnFive = 17, .bOwnCaption = true},
        {.nSym = kPdf417, .form = Form::Pdf417, .bOwnCaption = true},
        {.nSym = kMicroPdf, .form = Form::Pdf417, .bOwnCaption = true},
        {.nSym = kMaxiCode, .form = Form::MaxiCode, .bOwnCaption = true},
        {.nSym = kIsbn, .bOwnCaption = true}, // printed as one image
    };
    return t;
}
}

// ---- helpers -------------------------------------------------------------------------

bool classEPL::epl_bBcShowsCaption(const classAtom& atom) { return ThermalGraphics::BcShowsCaption(atom); }

// Tells whether the caption must be stored and placed as an image because the object sets an
// alignment for it. Alignment 0 leaves the caption to the B command. A symbology that is not in
// the table has no row and is treated as having no caption of its own, so the alignment alone
// decides.
bool classEPL::epl_bCaptionAsGraphic(const classAtom& atom)
{
    const BarcodeCommands::Row* row = barcodes().Find(atom.GetBcSym());
    return !(row && row->bOwnCaption) && atom.GetBcCapAlign() != 0;
}

// Builds the quoted data field of a barcode command. When the value cannot be carried, sOut is
// left untouched and the caller must return nStatus without sending a command.
bool classEPL::quoted(classAtom& atom, const QString& sValue, QString& sOut, int16_t& nStatus) const
{
    if (!carriesValue(atom, sValue, {.bControl = true}, nStatus))
        return false;
    sOut = sValue;
    // Backslashes are doubled before quotes are escaped. In the other order the backslash added
    // before a quote would itself be doubled, and the quote would end the field early. The value
    // a"b\c becomes "a\"b\\c".
    sOut.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    sOut.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    sOut = QLatin1Char('"') + sOut + QLatin1Char('"');
    return true;
}

// ---- lines and boxes -----------------------------------------------------------------

int16_t classEPL::epl_DrawAsLine(classAtom& atom)
{
    return guarded(QStringLiteral("epl_DrawAsLine()"), [&]() -> int16_t {
        const float mL = MarginLeft(), mT = MarginTop();
        const QString t = penDots(atom);
        QString s;
        // LO takes a horizontal extent and then a vertical one, so the pen width goes last for a
        // horizontal line and first for a vertical one. With no margins at 200 dots per inch, a
        // horizontal line from 1 to 3 inches at height 1 with a 4-dot pen gives LO200,200,400,4.
        // The extents are differences, so no margin is added to them. A line whose two ends
        // coincide also takes this branch.
        if (atom.GetY1() == atom.GetY2()) {
            s = QStringLiteral("LO") + epl_InchesToDots(mL + atom.MyWest()) + QLatin1Char(',') +
                epl_InchesToDots(mT + atom.MyNorth()) + QLatin1Char(',') +
                epl_InchesToDots(atom.MyEast() - atom.MyWest()) + QLatin1Char(',') + t;
        } else if (atom.GetX1() == atom.GetX2()) {
            s = QStringLiteral("LO") + epl_InchesToDots(mL + atom.MyWest()) + QLatin1Char(',') +
                epl_InchesToDots(mT + atom.MyNorth()) + QLatin1Char(',') + t + QLatin1Char(',') +
                epl_InchesToDots(atom.MySouth() - atom.MyNorth());
        } else {
            // A slanted line uses its end points as stored. The box edges used above would lose
            // which way the line slopes.
            s = QStringLiteral("LS") + epl_InchesToDots(mL + atom.GetX1()) + QLatin1Char(',') +
                epl_InchesToDots(mT + atom.GetY1()) + QLatin1Char(',') + t + QLatin1Char(',') +
                epl_InchesToDots(mL + atom.GetX2()) + QLatin1Char(',') + epl_InchesToDots(mT + atom.GetY2());
        }
        return epl_BlurtCR(s);
    });
}

int16_t classEPL::epl_DrawAsRectangle(classAtom& atom)
{
    return guarded(QStringLiteral("epl_DrawAsRectangle()"), [&]() -> int16_t {
        const float mL = MarginLeft(), mT = MarginTop();
        // X takes two opposite corners rather than a width and height, so the margins are added to
        // both.
        return epl_BlurtCR(QStringLiteral("X") + epl_InchesToDots(mL + atom.MyWest()) + QLatin1Char(',') +
                           epl_InchesToDots(mT + atom.MyNorth()) + QLatin1Char(',') + penDots(atom) +
                           QLatin1Char(',') + epl_InchesToDots(mL + atom.MyEast()) + QLatin1Char(',') +
                           epl_InchesToDots(mT + atom.MySouth()));
    });
}

// ---- barcodes ------------------------------------------------------------------------

int16_t classEPL::epl_AsDevEzor(classAtom& atom)
{
    return guarded(QStringLiteral("epl_AsDevEzor()"), [&]() -> int16_t {
        // Chooses the command by the form in the table. A symbology without a row, or with a form
        // not handled here, goes to the one-dimensional routine, which logs or refuses it.
        const BarcodeCommands::Row* row = barcodes().Find(atom.GetBcSym());
        switch (row ? row->form : Form::None) {
        case Form::Pdf417: return epl_DevEzor_PDF417(atom);
        case Form::MaxiCode: return epl_DevEzor_Maxicode(atom);
        default: return epl_DevEzor_1D(atom);
        }
    });
}

// Finds the anchor point and rotation digit for a symbol. The printer anchors a symbol at its own
// top left corner and turns it clockwise, while the object's rotation counts the other way, so 1
// becomes 3 and 3 becomes 1. The outputs are set when the result is 0.
int16_t classEPL::epl_BcOrigin(classAtom& atom, bool bCapGraphic, QString& sRot, QString& sX, QString& sY)
{
    float fW = atom.MyWest(), fE = atom.MyEast(), fS = atom.MySouth(), fN = atom.MyNorth();
    // The object's box includes the quiet zone but the printer draws just the bars, so the anchor
    // is moved inwards by this amount.
    const float q = atom.GetType() == 6 ? epl_QuietZone(atom) : 0.0f;
    if (bCapGraphic) {
        // The caption graphic takes part of the object's box, so the edges are adjusted for it
        // before the anchor is taken from them.
        if (const int16_t r = BCPosition_GivenCaption(atom, fN, fS, fE, fW); r != 0)
            return r;
    }
    const float mL = MarginLeft(), mT = MarginTop();
    float x = 0, y = 0;
    // The anchor corner follows the turn, and the quiet zone is applied along the reading
    // direction. Unturned, a left edge of 1.0 with a quiet zone of 0.1 gives 1.1 plus the margin.
    // With rotation 1 the symbol reads upwards from the bottom left corner, so the quiet zone is
    // subtracted from y instead.
    switch (atom.GetRotation()) {
    case 1: sRot = QStringLiteral("3"); x = mL + fW; y = mT + fS - q; break;
    case 2: sRot = QStringLiteral("2"); x = mL + fE - q; y = mT + fS; break;
    case 3: sRot = QStringLiteral("1"); x = mL + fE; y = mT + fN + q; break;
    default: sRot = QStringLiteral("0"); x = mL + fW + q; y = mT + fN; break;
    }
    sX = epl_InchesToDots(x);
    sY = epl_InchesToDots(y);
    return 0;
}

int16_t classEPL::epl_DevEzor_1D(classAtom& atom)
{
    return guarded(QStringLiteral("epl_DevEzor_1D()"), [&]() -> int16_t {
        QString sChk;
        QString data = atom.GimmeTextBCStringValue(AtomTarget::Printer, 2, false, sChk);
        // Empty data prints nothing and counts as success. This comes before the symbology check,
        // so an empty object of an unknown symbology also returns 0.
        if (data.isEmpty())
            return 0;
        const int16_t sym = atom.GetBcSym();
        const BarcodeCommands::Row* row = barcodes().Find(sym);
        if (!row) {
            classTrace::Current().LogicErr(kPre, QStringLiteral("epl_DevEzor_1D()"),
                                           QStringLiteral("classAtom::GetBcSym = ") + QString::number(sym) +
                                               QStringLiteral(" unknown."));
            return 1;
        }
        if (row->form != Form::Linear)
            return 1;   // no B type (the pre-check refuses the object)
        const bool chk = atom.GetBcCheck();
        QString type = QString::fromLatin1(BarcodeCommands::Table::TypeOf(*row, chk, atom.GetBcUCCEAN128()));
        // Appends the number of add-on digits to the type, so UA becomes UA0, UA2 or UA5 depending
        // on the length of the data.
        if (row->nAddOnTwo != 0)
            type += QString::number(ThermalGraphics::UpcAddOn(data.size(), row->nAddOnTwo, row->nAddOnFive));
        // The K type has no checked variant in the table, so the check digit is put into the data
        // itself.
        if (row->bCodabarCheck && chk)
            data = Globals2::fn_CodabarChkDigit(data);
        // The printer is told not to print the caption when it is stored as a graphic. Otherwise
        // the label would show it twice.
        const bool capGraphic = epl_bCaptionAsGraphic(atom) && epl_bBcShowsCaption(atom);
        const QString hr = capGraphic ? QStringLiteral("N") : (epl_bBcShowsCaption(atom) ? QStringLiteral("B") : QStringLiteral("N"));
        QString narrow, wide, height;
        if (AtomSym::IsUpcEanFamily(sym)) {
            // For this family the bar width is a percentage of a nominal 0.013 inch module. At 203
            // dots per inch and 100 percent, 203 * 0.013 is 2.639, which rounds to 3 dots. Without
            // a specified height, the nominal 0.965 inch is scaled by the same percentage: 195.895
            // rounds to 196 dots.
            const double p = atom.GetBcBarWidth();
            const double r = lPrinterResH();
            narrow = QString::number(int32_t(Vb::RoundHalfEven(r * 0.013 * p / 100.0)));
            wide = QStringLiteral("4");
            height = atom.GetBcSpecifyHeight() ? epl_InchesToDots(atom.GetBcUpcEanBarHeight())
                                               : QString::number(int32_t(Vb::RoundHalfEven(p * (r * 0.965) / 100.0)));
        } else {
            narrow = epl_InchesToDots(atom.GetBcBarWidth());
            // The ratio is held in tenths and applied to the narrow width after that was converted
            // to dots, so both widths are based on what the printer really draws. A ratio of 25
            // with 3 narrow dots gives 7.5, which is cut to 7.
            wide = QString::number(int32_t(std::floor(double(atom.GetBcRatio()) / 10.0 * narrow.toDouble())));
            height = epl_InchesToDots(atom.GetBcBarHeight());
        }
        QString rot, x, y;
        // Needs the same capGraphic value that chose the caption letter, so that the bars leave
        // room exactly when a separate caption graphic is used.
        if (const int16_t r = epl_BcOrigin(atom, capGraphic, rot, x, y); r != 0)
            return r;
        QString q;
        if (int16_t r = 0; !quoted(atom, data, q, r))
            return r;
        return epl_BlurtCR(QStringLiteral("B") + x + QLatin1Char(',') + y + QLatin1Char(',') + rot + QLatin1Char(',') +
                           type + QLatin1Char(',') + narrow + QLatin1Char(',') + wide + QLatin1Char(',') + height +
                           QLatin1Char(',') + hr + QLatin1Char(',') + q);
    });
}

int16_t classEPL::epl_DevEzor_PDF417(classAtom& atom)
{
    return guarded(QStringLiteral("epl_DevEzor_PDF417()"), [&]() -> int16_t {
        // The command draws the symbol upright in its area: the area is the
        // object's box as it stands (a turn is named by the pre-check).
        const QString x = epl_InchesToDots(MarginLeft() + atom.MyWest());
        const QString y = epl_InchesToDots(MarginTop() + atom.MyNorth());
        int16_t rows = 0, cols = 0;
        // Rows and columns are worked out from the printer's resolution and sent explicitly with
        // the r and l parameters. A failure here stops the symbol before anything is sent.
        if (const int16_t r = atom.GetPDF417_EstRowCol(lPrinterResH(), lPrinterResV(), rows, cols); r != 0)
            return r;
        // Level -1 means that none was chosen. The whole s parameter is then left out together
        // with its comma, because an empty field would upset the list.
        const QString lvl = atom.Get2DErrLvl() == -1 ? QString()
                                                     : QStringLiteral("s") + QString::number(atom.Get2DErrLvl()) +
                                                           QLatin1Char(',');
        const QString data = atom.GimmeTextBCStringValue(AtomTarget::Printer, 2, true);
        if (data.isEmpty())
            return 0;
        QString q;
        if (int16_t r = 0; !quoted(atom, data, q, r))
            return r;
        return epl_BlurtCR(QStringLiteral("b") + x + QLatin1Char(',') + y + QLatin1Char(',') + QStringLiteral("P,") +
                           epl_InchesToDots(atom.MyWidth()) + QLatin1Char(',') + epl_InchesToDots(atom.MyHeight()) +
                           QLatin1Char(',') + lvl + QStringLiteral("f0,") + QStringLiteral("x") +
                           epl_InchesToDots(atom.GetBcBarWidth()) + QLatin1Char(',') + QStringLiteral("y") +
                           epl_InchesToDots(atom.GetBcBarHeight()) + QLatin1Char(',') + QStringLiteral("r") +
                           QString::number(rows) + QLatin1Char(',') + QStringLiteral("l") + QString::number(cols) +
                           QLatin1Char(',') + QStringLiteral("t0,") + q);
    });
}

int16_t classEPL::epl_DevEzor_Maxicode(classAtom& atom)
{
    return guarded(QStringLiteral("epl_DevEzor_Maxicode()"), [&]() -> int16_t {
        QString rot, x, y;
        // No caption graphic is passed, since MaxiCode has bOwnCaption set. The rotation digit
        // that comes back is not used, as this form of the b command has no field for it.
        if (const int16_t r = epl_BcOrigin(atom, false, rot, x, y); r != 0)
            return r;
        int16_t err = 0;
        // Service class, country and postal code are each read with their own error check, so a
        // field that cannot be resolved ends the method before a partial command is sent.
        const QString svc = atom.GetProton_SValue(44, false, AtomTarget::Printer, m_pBucket, err);
        if (err != 0)
            return err;
        const QString country = atom.GetProton_SValue(43, false, AtomTarget::Printer, m_pBucket, err);
        if (err != 0)
            return err;
        QString postal = atom.GetProton_SValue(42, false, AtomTarget::Printer, m_pBucket, err);
        if (err != 0)
            return err;
        // Outside country 840 the postal code is limited to six characters, so AB1234567 is sent
        // as AB1234. For 840 it goes out at full length.
        if (country != QLatin1String("840") && postal.size() > 6)
            postal = postal.left(6);
        const QString data = atom.GimmeTextBCStringValue(AtomTarget::Printer, 2, true);
        if (data.isEmpty())
            return 0;
        QString q;
        // The three fields and the message form one quoted string separated by commas, so their
        // order is fixed. Quoting the joined text applies the same check and escaping to the
        // fields as to the message.
        if (int16_t r = 0; !quoted(atom, svc + QLatin1Char(',') + country + QLatin1Char(',') + postal + QLatin1Char(',') + data, q, r))
            return r;
        return epl_BlurtCR(QStringLiteral("b") + x + QLatin1Char(',') + y + QLatin1Char(',') + QStringLiteral("M,") + q);
    });
}

// ---- graphics ------------------------------------------------------------------------

int16_t classEPL::SendPCX(int32_t nAtomID, const QByteArray& pcx)
{
    const QString name = epl_GraphicName(nAtomID);
    // The totals are raised before anything is sent, so an image whose transfer fails is counted
    // too.
    ++m_nGraphicsCount;
    m_lGraphicsBytes += int32_t(pcx.size());
    const QString details = QStringLiteral("\r\n\r\n[") + g_objPtResource.ID_EXTRA_String150() + QStringLiteral(": ") +
                            kPre + QStringLiteral("FilePCX_Send()]: ");
    // Traces and shows the failure, then hands back the same code, so that each step can report
    // and return in one statement.
    auto fail = [&](const QString& text, int16_t r) {
        const QString full = text + details + QString::number(r);
        trace(QStringLiteral("FilePCX_Send() ") + full);
        DialogService::Current().MsgBox(full, Vb::vbOKOnly, AppInfo::ProgramTitle());
        return r;
    };
    // A name already in use is freed first, so that the new image replaces the old one instead of
    // clashing with it.
    if (m_storedGraphics.IsStored(name)) {
        if (const int16_t r = epl_DeleteGraphic(name); r != 0)
            return fail(g_objPtResource.ID_EXTRA_String153() + QStringLiteral(" epl_DeleteGraphic(): ") +
                            QString::number(r),
                        r);
    }
    // The name is recorded before the transfer. If a later step fails it stays listed, and the
    // next attempt for this atom begins with a delete.
    m_storedGraphics.Add(name);
    // The size must be the exact number of bytes that follow, because the printer counts them to
    // find where the image ends and commands resume.
    if (const int16_t r = epl_BlurtCR(QStringLiteral("GM\"") + name + QStringLiteral("\"") + QString::number(pcx.size()));
        r != 0)
        return fail(QString::number(r) + g_objPtResource.ID_EXTRA_String153() + name + QStringLiteral("."), r);
    // The image is written straight to the pipe and bypasses the command buffer. Without this
    // flush its bytes could reach the printer ahead of the GM line that announces them.
    if (const int16_t r = epl_Flush(); r != 0)
        return fail(QString::number(r) + g_objPtResource.ID_EXTRA_String153() + name + QStringLiteral("."), r);
    if (!m_Pipe)
        return NWOChannels::kErrNotOpen;
    if (const int16_t r = ThermalGraphics::SendBytes(*m_Pipe, pcx); r != 0)
        return fail(g_objPtResource.ID_EXTRA_String153() + QStringLiteral("  m_Pipe.BlurtChunk(): ") + QString::number(r), r);
    // A line feed and a carriage return follow the image, so the next command starts on a line of
    // its own.
    if (const int16_t r = m_Pipe->BlurtByte(10); r != 0)
        return fail(g_objPtResource.ID_EXTRA_String153() + QStringLiteral("  m_Pipe.BlurtByte(10): ") + QString::number(r), r);
    if (const int16_t r = m_Pipe->BlurtByte(13); r != 0)
        return fail(g_objPtResource.ID_EXTRA_String153() + QStringLiteral("  m_Pipe.BlurtByte(13): ") + QString::number(r), r);
    return 0;
}

// Sends the delete command and shows a message if that fails. It does not take the name out of
// m_storedGraphics, so a caller that is not about to store the name again must do that itself.
int16_t classEPL::epl_DeleteGraphic(const QString& sName)
{
    const int16_t r = epl_BlurtCR(QStringLiteral("GK\"") + sName + QStringLiteral("\""));
    if (r != 0)
        DialogService::Current().MsgBox(QString::number(r) + g_objPtResource.ID_EXTRA_String29() + sName +
                                            QStringLiteral("."),
                                        Vb::vbOKOnly, AppInfo::ProgramTitle());
    return r;
}

// Renders text or a caption to an image and stores it. fWidth and fHeight receive the rendered
// size once rendering has succeeded; with empty text they keep their old values and nothing is
// stored.
int16_t classEPL::epl_DownloadText(classAtom& atom, int16_t nKind, float& fWidth, float& fHeight)
{
    return guarded(QStringLiteral("epl_DownloadText()"), [&]() -> int16_t {
        QString sChk;
        QString text = atom.GimmeTextBCStringValue(AtomTarget::Printer, nKind, true);
        // For kind 1 the second call is made for its check characters, and its return value is
        // dropped. The joined text serves just to decide whether there is anything to draw, as
        // RenderText works from the atom itself.
        if (nKind == 1) {
            atom.GimmeTextBCStringValue(AtomTarget::Printer, 2, true, sChk);
            text += sChk;
        }
        if (text.isEmpty())
            return 0;
        ThermalGraphics::PcxGraphic g;
        if (const int16_t r = ThermalGraphics::RenderText(atom, lPrinterResH(), nKind, g, kPre + QStringLiteral("epl_DownloadText() "));
            r != 0)
            return r;
        fWidth = g.fWidth;
        fHeight = g.fHeight;
        return SendPCX(atom.GetAtomID(), g.bytes);
    });
}

int16_t classEPL::epl_PictureObject(classAtom& atom, int32_t lRes)
{
    return guarded(QStringLiteral("epl_PictureObject()"), [&]() -> int16_t {
        ThermalGraphics::PcxGraphic g;
        if (const int16_t r = ThermalGraphics::RenderPicture(atom, lRes, g, kPre + QStringLiteral("epl_PictureObject() "));
            r != 0)
            return r;
        // An empty result is not an error. Nothing is stored, and epl_RecallGraphic later skips
        // the picture because its name is not listed.
        if (g.bytes.isEmpty())
            return 0;
        return SendPCX(atom.GetAtomID(), g.bytes);
    });
}

// Places a graphic that was stored earlier. Type 5 is text, type 6 a barcode's caption and type 7
// a picture; another type is logged and returns 1.
int16_t classEPL::epl_RecallGraphic(classAtom& atom, int16_t nKind)
{
    return guarded(QStringLiteral("epl_RecallGraphic()"), [&]() -> int16_t {
        const int16_t type = atom.GetType();
        // Empty text has no image to recall, so it is left out here as well.
        if (type == 5 || type == 6) {
            if (atom.GimmeTextBCStringValue(AtomTarget::Printer, nKind, true).isEmpty())
                return 0;
        }
        float x = 0, y = 0;
        if (type == 5 || type == 7) {
            x = MarginLeft() + atom.MyWest();
            y = MarginTop() + atom.MyNorth();
            if (type == 5) {
                // The rendered image need not begin at the corner of the text's box. This shift
                // moves it so that the characters land where the object has them.
                const QPointF shift = classXPLHelper::TextPictureShift(atom, lPrinterResH(), nKind);
                x += float(shift.x());
                y += float(shift.y());
            }
        } else if (type == 6) {
            // A caption without a recorded size is not placed (never at the corner).
            if (CaptionPosition(atom, x, y) != 0)
                return 0;
        } else {
            classTrace::Current().LogicErr(kPre, QStringLiteral("epl_RecallGraphic()"),
                                           QStringLiteral("unknown localAtom.GetType=") + QString::number(type));
            return 1;
        }
        if (type == 7 && !m_storedGraphics.IsStored(epl_GraphicName(atom.GetAtomID())))
            return 0;   // a picture without a file stored nothing
        return epl_BlurtCR(QStringLiteral("GG") + epl_InchesToDots(x) + QLatin1Char(',') + epl_InchesToDots(y) +
                           QStringLiteral(",\"") + epl_GraphicName(atom.GetAtomID()) + QStringLiteral("\""));
    });
}

// Converts alignment and rotation into an anchor code for ReturnCapPos and an offset in quiet
// zones. Alignments 1 to 3 are left, centre and right below the bars, and 4 to 6 the same above
// them, as seen before turning. Alignment 1 unturned picks code 7 with one quiet zone to the
// right, so the caption starts level with the first bar. At rotation 1 that corner becomes the
// lower right one, code 4, and the offset points upwards.
int16_t classEPL::CaptionPosition(classAtom& atom, float& fX, float& fY)
{
    const float q = epl_QuietZone(atom);
    struct Pick {
        int16_t code;
        int8_t dx, dy;   // quiet-zone multiples
    };
    // [alignment 1..6][rotation 0..3]
    static const Pick table[6][4] = {
        {{7, 1, 0}, {4, 0, -1}, {1, -1, 0}, {10, 0, 1}},
        {{6, 0, 0}, {3, 0, 0}, {12, 0, 0}, {9, 0, 0}},
        {{5, -1, 0}, {2, 0, 1}, {11, 1, 0}, {8, 0, -1}},
        {{11, 1, 0}, {8, 0, -1}, {5, -1, 0}, {2, 0, 1}},
        {{12, 0, 0}, {9, 0, 0}, {6, 0, 0}, {3, 0, 0}},
        {{1, -1, 0}, {10, 0, 1}, {7, 1, 0}, {4, 0, -1}},
    };
    const int16_t align = atom.GetBcCapAlign(), rot = atom.GetRotation();
    if (align < 1 || align > 6 || rot < 0 || rot > 3)
        return 0;
    const Pick& p = table[align - 1][rot];
    return ReturnCapPos(atom, p.code, fX, fY, p.dx * q, p.dy * q);
}

// Places the caption inside the object's box. Codes are read like a clock face: 12 is top centre,
// 3 right centre, 6 bottom centre and 9 left centre, with the hours between them at the corners.
// fX and fY are written on success and include the margins.
int16_t classEPL::ReturnCapPos(classAtom& atom, int16_t nCode, float& fX, float& fY, float fXOff, float fYOff)
{
    float w = 0, h = 0;
    // The size must have been recorded under the atom's name when the caption was drawn. It is
    // used unchanged at every rotation, so it has to be the size of the image as it prints.
    if (!m_captionSizes.Get(atom.GetName(), w, h)) {
        classTrace::Current().LogicErr(kPre, QStringLiteral("ReturnCapPos()"),
                                       QStringLiteral("DrawnCap_Get() failed for ") + atom.GetName());
        return 1;
    }
    const float W = atom.MyWest(), E = atom.MyEast(), N = atom.MyNorth(), S = atom.MySouth();
    // The centre is halved from the box and the caption from its own size. With edges at 1 and 3
    // and a caption 1 wide, cx is 2 and the caption starts at 1.5.
    const float cx = E - (E - W) / 2, cy = S - (S - N) / 2;
    float x = 0, y = 0;
    switch (nCode) {
    // Two codes can share a corner, as 1 and 2 do here. They differ in the direction of the offset
    // that the table in CaptionPosition gives them.
    case 1: case 2: x = E - w; y = N; break;
    case 3: x = E - w; y = cy - h / 2; break;
    case 4: case 5: x = E - w; y = S - h; break;
    case 6: x = cx - w / 2; y = S - h; break;
    case 7: case 8: x = W; y = S - h; break;
    case 9: x = W; y = cy - h / 2; break;
    case 10: case 11: x = W; y = N; break;
    case 12: x = cx - w / 2; y = N; break;
    default: return 1;
    }
    fY = y + MarginTop() + fYOff;
    fX = x + MarginLeft() + fXOff;
    return 0;
}
