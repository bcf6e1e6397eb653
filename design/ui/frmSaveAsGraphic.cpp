// The barcode image export dialog.

#include "design/ui/frmSaveAsGraphic.h"

#include "core/AppInfo.h"
#include "core/AppState.h"
#include "core/Globals2.h"
#include "core/classTrace.h"
#include "core/ui/CommonForm.h"
#include "core/ini.h"
#include "platform/DialogService.h"
#include "platform/Vb.h"
#include "text/PtText.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kDirectories = QStringLiteral("SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\DIRECTORIES");
const char* const kFormats[] = {"ID_FRM_SAVE_AS_GRAPHICS_BITMAP", "ID_FRM_SAVE_AS_GRAPHICS_JPEG",
                                "ID_FRM_SAVE_AS_GRAPHICS_PNG",    "ID_FRM_SAVE_AS_GRAPHICS_EPS",
                                "ID_FRM_SAVE_AS_GRAPHICS_TIF",    "ID_FRM_SAVE_AS_GRAPHICS_WMF"};
const char* const kPatterns[] = {"|*.BMP", "|*.JPG", "|*.PNG", "|*.EPS", "|*.TIF", "|*.WMF"};

template <class F>
void guarded(const char* sProc, F f)
{
    classTrace::Guarded(QStringLiteral("frmSaveAsGraphic::") + QString::fromLatin1(sProc), f);
}

// A typed number, or nothing for a text that is not one.
bool readNumber(const QString& s, double& v)
{
    bool ok = false;
    v = QString(s).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok;
}

}

frmSaveAsGraphic::frmSaveAsGraphic(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSaveAsGraphic"));
    setModal(true);
    CommonForm::SetHelpContext(this, 72);
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lblType = label("lblType");
    lblTypeData = label("lblTypeData");
    lblValue = label("lblValue");
    lblValueData = label("lblValueData");
    auto* g1 = new QGridLayout(Frame1);
    g1->addWidget(lblType, 0, 0);
    g1->addWidget(lblTypeData, 0, 1);
    g1->addWidget(lblValue, 1, 0);
    g1->addWidget(lblValueData, 1, 1);
    g1->setColumnStretch(1, 1);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    lblFormat = label("lblFormat");
    cbTargetFormat = new QComboBox(this);
    cbTargetFormat->setObjectName(QStringLiteral("cbTargetFormat"));
    lblResolution = label("lblResolution");
    lblHorizontal = label("lblHorizontal");
    editXres = new QLineEdit(this);
    editXres->setObjectName(QStringLiteral("editXres"));
    lblBy = label("lblBy");
    lblVertical = label("lblVertical");
    editYres = new QLineEdit(this);
    editYres->setObjectName(QStringLiteral("editYres"));
    lblPixels = label("lblPixels");
    auto* g2 = new QGridLayout(Frame2);
    g2->addWidget(lblFormat, 0, 0);
    g2->addWidget(cbTargetFormat, 0, 1, 1, 4);
    g2->addWidget(lblResolution, 1, 0);
    g2->addWidget(lblHorizontal, 1, 1);
    g2->addWidget(lblBy, 1, 2);
    g2->addWidget(lblVertical, 1, 3);
    g2->addWidget(editXres, 2, 1);
    g2->addWidget(editYres, 2, 3);
    g2->addWidget(lblPixels, 3, 1, 1, 4);

    OKButton = new QPushButton(this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    Help = new QPushButton(this);
    Help->setObjectName(QStringLiteral("Help"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(Help);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(Frame1);
    left->addWidget(Frame2);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 1);
    top->addLayout(buttons);
    connect(OKButton, &QPushButton::clicked, this, [this] { guarded("OKButton_Click()", [this] { OKButton_Click(); }); });
    connect(CancelButton, &QPushButton::clicked, this,
            [this] { guarded("CancelButton_Click()", [this] { CancelButton_Click(); }); });
    connect(Help, &QPushButton::clicked, this, [this] { guarded("Help_Click()", [this] { Help_Click(); }); });

    guarded("Form_Load()", [this] {
        bCanceled = true;
        m_bDpi = g_lUserLCID == 1033;
        LoadMyResStrings();
        // Both boxes start at 300 dots per inch.
        const QString start = m_bDpi ? QStringLiteral("300") : Vb::CStr(float(300.0 / 2.54));
        editXres->setText(start);
        editYres->setText(start);
    });
    resize(410, 255);
}

void frmSaveAsGraphic::LoadMyResStrings()
{
    lblPixels->setText(PtText(m_bDpi ? "ID_FRM_SAVE_AS_GRAPHICS_DPI" : "ID_FRM_SAVE_AS_GRAPHICS_DPC"));
    Frame1->setTitle(PtText("ID_FRM_SAVE_AS_GRAPHICS_DEVEZOR_GRP"));
    lblType->setText(PtText("ID_FRM_SAVE_AS_GRAPHICS_TYPE"));
    lblValue->setText(PtText("ID_FRM_SAVE_AS_GRAPHICS_VALUE"));
    Frame2->setTitle(PtText("ID_FRM_SAVE_AS_GRAPHICS_TARGET_GRP"));
    lblFormat->setText(PtText("ID_FRM_SAVE_AS_GRAPHICS_FORMAT"));
    lblResolution->setText(PtText("ID_FRM_SAVE_AS_GRAPHICS_RESOLUTION"));
    lblHorizontal->setText(PtText("ID_FRM_SAVE_AS_GRAPHICS_HORIZONTAL"));
    lblBy->setText(PtText("ID_FRM_SAVE_AS_GRAPHICS_BY"));
    lblVertical->setText(PtText("ID_FRM_SAVE_AS_GRAPHICS_VERTICAL"));
    OKButton->setText(PtText("ID_FRM_SAVE_AS_GRAPHICS_SAVE"));
    CancelButton->setText(PtText("ID_BTN_CANCEL"));
    Help->setText(QStringLiteral("&Help"));
    cbTargetFormat->clear();
    for (const char* id : kFormats)
        cbTargetFormat->addItem(PtText(id));
    cbTargetFormat->setCurrentIndex(1);
    setWindowTitle(PtText("ID_FRM_SAVE_AS_GRAPHICS_TITLE"));
}

int32_t frmSaveAsGraphic::ResolutionDpi(const QLineEdit* box) const
{
    double v = 0;
    if (!readNumber(box->text(), v))
        return 0;
    return m_bDpi ? Vb::CLng(v) : Vb::CLng(double(float(v)) * 2.54);
}

bool frmSaveAsGraphic::fnbResolutionOK()
{
    // The limits hold for the number as typed, in the unit the boxes show.
    const auto ok = [](const QLineEdit* box) {
        double v = 0;
        if (!readNumber(box->text(), v))
            return false;
        const float typed = float(v);
        return typed >= 72.0f && typed <= 1800.0f;
    };
    const QString title = PtText("ID_FRM_SAVE_AS_GRAPHICS_RES_ERROR_TITLE");
    if (!ok(editXres)) {
        DialogService::Current().MsgBox(PtText("ID_FRM_SAVE_AS_GRAPHICS_XRES_NUMERIC_ERR"),
                                        Vb::vbInformation | Vb::vbOKCancel, title);
        return false;
    }
    if (!ok(editYres)) {
        DialogService::Current().MsgBox(PtText("ID_FRM_SAVE_AS_GRAPHICS_YRES_NUMERIC_ERR"),
                                        Vb::vbInformation | Vb::vbOKCancel, title);
        return false;
    }
    return true;
}

QString frmSaveAsGraphic::fnGetExportFileName()
{
    FileDialogRequest r;
    r.title = PtText("ID_FRM_SAVE_AS_GRAPHICS_DLG_TITLE");
    const int i = std::max(cbTargetFormat->currentIndex(), 0);
    r.filter = cbTargetFormat->itemText(i) + QString::fromLatin1(kPatterns[i]);
    r.overwritePrompt = true;
    const QFileInfo offered(m_sFileName);
    r.fileName = offered.fileName();
    r.initDir = !m_sInitDir.isEmpty() ? m_sInitDir : offered.absolutePath();
    const FileDialogResult chosen = DialogService::Current().SaveFile(r);
    if (!chosen.accepted || chosen.fileName.isEmpty())
        return QString();
    // The folder of the last export, kept for the next one.
    const QString folder = QFileInfo(chosen.fileName).absolutePath() + QLatin1Char('/');
    ini::CreateKey(Settings::RegistryRoot::LocalMachine, kDirectories);
    ini::WriteEntryValue(Settings::RegistryRoot::LocalMachine, kDirectories, QStringLiteral("ExportImage"), folder);
    m_sInitDir = folder;
    return chosen.fileName;
}

void frmSaveAsGraphic::OKButton_Click()
{
    if (!fnbResolutionOK())
        return;
    const QString path = fnGetExportFileName();
    if (path.isEmpty())
        return;
    m_sChosen = path;
    m_sFileName = path;
    bCanceled = false;
    accept();
}

void frmSaveAsGraphic::CancelButton_Click()
{
    bCanceled = true;
    reject();
}

void frmSaveAsGraphic::Help_Click() { Globals2::ShowHelpDlgID(72); }

bool frmSaveAsGraphic::Run(const ExportImageRequest& request, ExportImageChoice& choice)
{
    lblTypeData->setText(request.sSymbology);
    lblValueData->setText(request.sValue);
    m_sFileName = request.sFileName;
    if (m_sInitDir.isEmpty())
        m_sInitDir = request.sInitDir;
    bCanceled = true;
    exec();
    if (bCanceled)
        return false;
    choice.sPath = m_sChosen;
    choice.nResX = ResolutionDpi(editXres);
    choice.nResY = ResolutionDpi(editYres);
    return true;
}

void frmSaveAsGraphic::Message(const QString& sText)
{
    DialogService::Current().MsgBox(sText, Vb::vbOKOnly, AppInfo::ProgramTitle());
}

void frmSaveAsGraphic::ExportSelected(QWidget* parent)
{
    guarded("ExportSelected()", [parent] {
        classGraphics graphics;
        frmSaveAsGraphic dialog(parent);
        graphics.SaveDevezor(dialog);
    });
}
