#include "data/modQuickBooksUtils.h"

#include "core/AppInfo.h"
#include "core/CmdLineValues.h"
#include "core/classTrace.h"
#include "core/com_file.h"
#include "core/ini.h"
#include "core/mod_Localization.h"
#include "data/DataWindowService.h"
#include "data/QBXMLRPLib.h"
#include "data/classQbXMLRPWrapper.h"
#include "platform/DialogService.h"
#include "platform/Folders.h"
#include "platform/ServiceHook.h"
#include "platform/VbError.h"
#include "text/PtText.h"

#include <utility>

namespace modQuickBooksUtils {
namespace {
// The qbXML version kept for the run: program state, forgotten by the program-state reset.
struct State {
    QString sVersion;
};
State& state()
{
    static State s;
    static const bool registered = (Services::OnReset([] { s = State{}; }), true);
    (void)registered;
    return s;
}

void trace(const QString& s)
{
    if (g_bTraceOn)
        classTrace::Current().Log(s);
}

const QStringList& customFieldTables()
{
    static const QStringList t = {"Customer", "Vendor", "Employee", "ItemInventory", "ItemNonInventory",
                                  "ItemOtherCharge", "ItemPayment", "ItemService"};
    return t;
}
const QStringList& lineItemTables()
{
    static const QStringList t = {"Invoice", "CreditMemo", "SalesReceipt", "PurchaseOrder"};
    return t;
}

bool readBoolText(const QString& section, const QString& key)
{
    const QString s = ini::ReadIniValue(section, key, QStringLiteral("True")).trimmed();
    if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || s == QLatin1String("0"))
        return false;
    return true;
}
}

QString QBInterfaceFileName()
{
    QString country = QStringLiteral("US");
    ini::ReadEntryValue(Settings::RegistryRoot::LocalMachine, kQBSelectionKey, QStringLiteral("Country"), country);
    country = country.toUpper();
    if (country == QLatin1String("US"))
        return QLatin1Char('/') + kUSFile;
    if (country == QLatin1String("CA"))
        return QLatin1Char('/') + kCAFile;
    if (g_sLangAbbrev == QLatin1String("ENU"))
        return QLatin1Char('/') + kUSFile;
    if (g_sLangAbbrev == QLatin1String("ENC"))
        return QLatin1Char('/') + kCAFile;
    return {};
}

QString QBLegacyFileName() { return QStringLiteral("/QBData.mdb"); }

QString QBInterfaceFilePath()
{
    const QString name = QBInterfaceFileName();
    if (name.isEmpty())
        return Folders::DataFolder();
    return Folders::EnsureDataFile(name.mid(1));
}

QString QBInterfaceFileRelativePath() { return QLatin1Char('.') + QBInterfaceFileName(); }

bool IsQBInterfacePath(const QString& sPath)
{
    const QString p = Folders::FromStoredPath(sPath);
    for (const QString& name : {QLatin1Char('/') + kUSFile, QLatin1Char('/') + kCAFile, QBLegacyFileName()})
        if (p.endsWith(name, Qt::CaseInsensitive))
            return true;
    return false;
}

bool QBTableSupportsCustomFields(const QString& sTable)
{
    const QString& v = state().sVersion;
    if (v == QLatin1String("1.0") || v == QLatin1String("1.1"))
        return false;
    return customFieldTables().contains(sTable.trimmed());
}

bool QBTableHasLineItems(const QString& sTable, const std::function<bool(const QString&)>& isTableSelected)
{
    if (!lineItemTables().contains(sTable.trimmed()) || !isTableSelected)
        return false;
    return isTableSelected(QStringLiteral("LineItem")) || isTableSelected(QStringLiteral("LineItemGroup"));
}

bool IsLineItemTable(const QString& sTable)
{
    const QString u = sTable.toUpper();
    return u == QLatin1String("LINEITEM") || u == QLatin1String("LINEITEMGROUP");
}

QString ChooseVersion(const QStringList& versions)
{
    if (versions.isEmpty())
        return {};
    static const QStringList accepted = {"CA2.1", "CA2.0", "2.1", "2.0", "1.1"};
    for (qsizetype i = versions.size() - 1; i >= 0; --i)
        if (accepted.contains(versions.at(i).toUpper()))
            return versions.at(i);
    return versions.first();
}

void QBProbeSupportedVersion()
{
    ShowQuickBooksInBackgroundWarningDlg();
    const QBXMLRPLib::Exchange exchange;
    classQbXMLRPWrapper wrapper;
    state().sVersion.clear();
    if (!wrapper.Start(QBAppIdentity::kAppID, QBAppIdentity::kAppName, QString())) {
        int32_t number = 0;
        QString msg;
        wrapper.GetErrorInfo(number, msg);
        trace(msg);
        return;
    }
    const QStringList versions = wrapper.GetVersionSupportedByQB();
    if (versions.isEmpty()) {
        // A call that failed says why; an empty list is QuickBooks's own answer.
        int32_t number = 0;
        QString msg;
        wrapper.GetErrorInfo(number, msg);
        if (number != 0)
            throw VbError(number, msg, QStringLiteral("modQuickBooksUtils::QBProbeSupportedVersion"));
        throw VbError(9, QStringLiteral("QuickBooks offered no qbXML version for the session."),
                      QStringLiteral("modQuickBooksUtils::QBProbeSupportedVersion"));
    }
    state().sVersion = ChooseVersion(versions);
}

QString QBVersionSupported() { return state().sVersion; }

void SetQBVersionSupported(const QString& sVersion) { state().sVersion = sVersion; }

bool QBInterfaceFileMissing()
{
    const QString path = QBInterfaceFilePath();
    if (com_file::FileExists(path))
        return false;
    const QString t1 = PtText("ID_BAS_QuickBooksUTILS_INTERFACE_FILE_NOT_FOUND");
    const QString t2 = PtText("ID_BAS_QuickBooksUTILS_PLEASE_REINSTALL");
    trace(QStringLiteral("modQuickBooksUtils::") + t1 + QStringLiteral("  (") + path + QStringLiteral(") ") + t2);
    DialogService::Current().MsgBox(t1 + QStringLiteral("  (") + path + QStringLiteral(")\r\n\r\n") + t2,
                                    Vb::vbCritical, AppInfo::ProgramTitle());
    return true;
}

void ShowQuickBooksInBackgroundWarningDlg()
{
    if (!GetShowBgWarning())
        return;
    const std::optional<bool> dontShowAgain =
        g_bCmdLinePrinting ? std::nullopt : QuickBooksWindows().Current().ShowBgWarning();
    if (!dontShowAgain) {
        trace(QStringLiteral("modQuickBooksUtils::ShowQuickBooksInBackgroundWarningDlg() ") +
              PtText("ID_frmQBInBgWarning_Title") + QStringLiteral(" (reminder not shown)"));
        return;
    }
    if (*dontShowAgain)
        SaveShowBgWarning(false);
}

bool GetShowBgWarning() { return readBoolText(QStringLiteral("QuickBooksBgWarning"), QStringLiteral("ShowBgWarning")); }

void SaveShowBgWarning(bool bShow)
{
    ini::WriteIniValue(QStringLiteral("QuickBooksBgWarning"), QStringLiteral("ShowBgWarning"),
                       bShow ? QStringLiteral("True") : QStringLiteral("False"));
}

}
