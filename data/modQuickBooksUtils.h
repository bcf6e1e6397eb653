#pragma once
// The QuickBooks link's shared services: the cache database's name and place
// (one file for the United States edition, one for Canada), the tests of
// which tables carry custom fields or line items, the qbXML version probe and
// the version it keeps for the run, the start-up check of the cache, and the
// "Connecting to QuickBooks" reminder with its setting.
//
// The cache ships read-only in the program folder and is copied to the data
// folder on first use; the program reads and fills the data-folder copy.

#include <QString>
#include <QStringList>
#include <functional>

namespace modQuickBooksUtils {

// Registry key of the country, the endpoint and the filter dialog's choices.
inline const QString kQBSelectionKey = QStringLiteral("SOFTWARE\\PELLUCOR TECHNOLOGIES\\VELTRANE\\QBselection");
// The bare file names of the two caches.
inline const QString kUSFile = QStringLiteral("QuickBooksInterfaceFile.lat");
inline const QString kCAFile = QStringLiteral("QuickBooksInterfaceFileCA.lat");

// "/QuickBooksInterfaceFile.lat", "/QuickBooksInterfaceFileCA.lat" or empty:
// by the "Country" value ("US" when absent), else by the regional setting
// (ENU, ENC).
QString QBInterfaceFileName();
// "/QBData.mdb": the cache of label files of earlier versions (only recognised).
QString QBLegacyFileName();
// The cache in the data folder (copied from the program folder, or from the
// installation's share/veltrane, when missing). With no usable country: the
// data folder itself.
QString QBInterfaceFilePath();
// "." followed by the file name: what a label file stores.
QString QBInterfaceFileRelativePath();
// Whether a data-source path names the cache (or the legacy cache): its end
// equals one of the names without regard to case, "\" or "/" before it.
bool IsQBInterfacePath(const QString& sPath);

// Tables that can carry custom fields (not for versions 1.0 and 1.1).
bool QBTableSupportsCustomFields(const QString& sTable);
// Transaction tables whose line items are fetched: Invoice, CreditMemo,
// SalesReceipt, PurchaseOrder, when LineItem or LineItemGroup is a selected
// table (isTableSelected answers for the current data source).
bool QBTableHasLineItems(const QString& sTable, const std::function<bool(const QString&)>& isTableSelected);
bool IsLineItemTable(const QString& sTable);   // LineItem, LineItemGroup (any case)

// The version chosen from a list: the first entry, unless an entry of
// CA2.1, CA2.0, 2.1, 2.0, 1.1 (any case) is found walking from the end.
// An empty list gives an empty text.
QString ChooseVersion(const QStringList& versions);
// Asks QuickBooks for its qbXML versions and keeps the chosen one (the
// reminder first). A QuickBooks that cannot be reached is traced; an empty
// list of versions raises error 9 with a clear description.
void QBProbeSupportedVersion();
QString QBVersionSupported();
void SetQBVersionSupported(const QString& sVersion);   // tests; the probe's result

// Start-up: when the cache is missing, the critical message; True then.
bool QBInterfaceFileMissing();

// The reminder "Connecting to QuickBooks" when switched on (through
// IQuickBooksWindows). Without a window (tests) or in an unattended run it is
// traced, not shown.
void ShowQuickBooksInBackgroundWarningDlg();
bool GetShowBgWarning();
void SaveShowBgWarning(bool bShow);

// The tables and columns of the caches that the build writes into the
// program folder (see the seed writer).
bool WriteCacheSeed(const QString& sPath, const QString& sCountry, QString& sError);

}
