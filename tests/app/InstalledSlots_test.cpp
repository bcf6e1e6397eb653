// Every slot through which the model and the lower layers reach the program (a service hook, a
// part of a provider set, a gate or document hook, a notifier) is filled by program code once
// the program has started and a label is open. The slots are found in the sources, so one added
// later needs its row here: the row names the layer that installs it, or says why the program
// leaves it empty.

#include "app/StartMDI.h"
#include "app/classBoss.h"
#include "app/AppServices.h"
#include "barpaint/barpaint32.h"
#include "core/CoreDialogService.h"
#include "core/CoreServices.h"
#include "core/InstanceChannel.h"
#include "core/OptionsModel.h"
#include "core/ProgramObjects.h"
#include "core/WindowServices.h"
#include "core/ui/DialogPlacesService.h"
#include "core/classUnits.h"
#include "data/DataWindowService.h"
#include "design/DesignWindowService.h"
#include "model/AtomDrawContext.h"
#include "model/AtomPictureContext.h"
#include "model/AtomValueContext.h"
#include "model/ModelServices.h"
#include "model/classAtomCol.h"
#include "model/classLabel.h"
#include "platform/ScriptedDialogService.h"
#include "print/DemoLabel.h"
#include "print/IPrinterCatalogue.h"
#include "print/PrintServices.h"
#include "print/PrintWindowService.h"
#include "printers/PrinterObjects.h"
#include "printers/classPBoss.h"
#include "print/classLayout.h"
#include "printers/PrinterServices.h"
#include "printers/ThermalWindowService.h"
#include "wizard/LabelWizardWindowService.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

namespace {

// ---- the slots the sources declare ----

const QStringList kFolders = {"platform", "barform", "text", "barpaint", "core", "model", "design",
                              "data", "print", "printers", "wizard", "app"};
// The folders below the program's windows: their notifier setters are read by lower code.
const QStringList kLowerFolders = {"platform", "barform", "text", "barpaint", "core", "model", "design",
                                   "data", "print", "printers", "wizard"};

// A file that cannot be opened reads as empty and so declares nothing. Its slots then show up in
// the first test as rows the sources no longer declare.
QString readSource(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Taken out so that a slot merely mentioned in a comment is not counted as declared. The line
// pattern stops before the newline, which keeps the lines apart for the line-by-line search in
// declaredSlots.
QString withoutComments(QString s)
{
    // The lazy match ends at the first closing mark, so code between two block comments survives;
    // the option lets one comment span several lines.
    static const QRegularExpression block(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression line(QStringLiteral("//[^\n]*"));
    return s.remove(block).remove(line);
}

// Every source file of the program's folders: path relative to the tree, text without comments.
QMap<QString, QString> programSources()
{
    QMap<QString, QString> out;
    // The macro has to be a string literal for QStringLiteral. The tree must be present where the
    // test runs, because the sources are read at run time.
    const QString root = QStringLiteral(VELTRANE_SOURCE_DIR);
    for (const QString& folder : kFolders) {
        // Goes into subfolders, so the ui folders are read as well; isLowerHeader leaves them out
        // later where they do not count.
        QDirIterator it(root + u'/' + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Drops the root and the slash after it: with the root "/src", the path
            // "/src/core/CoreServices.cpp" becomes "core/CoreServices.cpp". These relative paths
            // are part of the row keys, so moving a file changes its keys.
            out.insert(path.mid(root.size() + 1), withoutComments(readSource(path)));
        }
    }
    return out;
}

// Goes by the end of the file name: "model/ModelServices.cpp" and "core/CoreDialogService.cpp"
// match, "core/InstanceChannel.h" does not. A ServiceSlot or ServiceHook is looked for in matching
// files alone, so a new one belongs in a file named this way.
bool isServiceFile(const QString& rel)
{
    static const QRegularExpression name(QStringLiteral("Services?\\.(h|cpp)$"));
    return name.match(rel).hasMatch();
}

// The first part of the path decides the layer. "core/InstanceChannel.h" passes,
// "core/ui/CommonForm.h" fails because of its ui folder, and "app/frmMain.h" fails because app is
// not a lower folder.
bool isLowerHeader(const QString& rel)
{
    return rel.endsWith(QLatin1String(".h")) && !rel.contains(QLatin1String("/ui/")) &&
           kLowerFolders.contains(rel.section(u'/', 0, 0));
}

// The names of the std::function members in a struct body.
QStringList functionMembers(const QString& body)
{
    // Finds each std::function, skips its template arguments and reads what stands before the next
    // semicolon. For "std::function<bool(int)> a, b;" that rest is "a, b", which gives the two
    // names a and b.
    QStringList names;
    const QString tag = QStringLiteral("std::function<");
    for (qsizetype at = body.indexOf(tag); at >= 0; at = body.indexOf(tag, at)) {
        qsizetype i = at + tag.size();
        // Counts angle brackets from the one already opened by the tag, so a function type nested
        // in the arguments does not end the search early. Afterwards i is just past the closing
        // bracket.
        for (int depth = 1; i < body.size() && depth > 0; ++i)
            depth += body[i] == u'<' ? 1 : body[i] == u'>' ? -1 : 0;
        const qsizetype end = body.indexOf(u';', i);
        if (end < 0)
            break;
        // A member's declaration ends with its names; a parameter or a type alias has none.
        const QString tail = body.mid(i, end - i).trimmed();
        // Accepts bare names separated by commas. A parameter leaves a rest such as "f) const" and
        // an alias leaves nothing, and both are refused; so is a name followed by an initializer.
        static const QRegularExpression namesOnly(QStringLiteral("^\\w+(\\s*,\\s*\\w+)*$"));
        if (namesOnly.match(tail).hasMatch())
            for (const QString& n : tail.split(u','))
                names << n.trimmed();
        // Goes on after the whole declaration, so a std::function inside its arguments is not met
        // a second time.
        at = end;
    }
    return names;
}

// The body of "struct NAME {" in a text (empty when absent).
QString structBody(const QString& text, const QString& name)
{
    // The brace must follow the name directly. A forward declaration "struct X;" is passed over,
    // and so is a struct with a base class, which has a colon there.
    const QRegularExpression head(QStringLiteral("struct\\s+%1\\s*\\{").arg(name));
    const QRegularExpressionMatch m = head.match(text);
    if (!m.hasMatch())
        return {};
    qsizetype i = m.capturedEnd();
    const qsizetype start = i;
    // Starts inside the opened brace and stops just past its partner, so inner braces, such as
    // those of a nested struct or a default value, stay part of the body.
    for (int depth = 1; i < text.size() && depth > 0; ++i)
        depth += text[i] == u'{' ? 1 : text[i] == u'}' ? -1 : 0;
    // Leaves out the closing brace, which lies at i - 1: "struct A { int x; };" gives " int x; ".
    return text.mid(start, i - start - 1);
}

// The declared slots, each by its key:
//   "<file>: ServiceSlot<I>" for every interface slot and "<file>: ServiceHook<T>" for every hook
//     kept in a service file (a hook holding a set of parts stands for its parts);
//   "<Set>::<part>" for every part of such a set and of the gates and document hooks
//     ("struct ...Gates" and "struct ...Hooks" of the lower layers);
//   "<file>: <Setter>" for every notifier, handler or host setter of the lower layers.
QSet<QString> declaredSlots(QStringList* problems)
{
    // Reads the sources once and goes over them twice, first for slots and hooks in service files,
    // then for gates, hooks and setters in lower headers. The keys it builds must equal the slot
    // texts in table() character for character.
    const QMap<QString, QString> sources = programSources();
    QSet<QString> declared;
    // Adds a key for each part of a set, looking for the struct in the headers of all folders,
    // since a service file may hold a hook whose struct is declared elsewhere.
    auto addParts = [&](const QString& set, const QString& shortName, const QString& ns) {
        bool found = false;
        for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
            if (!it.key().endsWith(QLatin1String(".h")))
                continue;
            // Three sets have the short name Providers, so the header must also mention the right
            // namespace. For "AtomDrawContext::Providers" that is "namespace AtomDrawContext";
            // without this test each set would receive the parts of all three.
            if (!ns.isEmpty() && !it.value().contains(QStringLiteral("namespace ") + ns))
                continue;
            const QString body = structBody(it.value(), shortName);
            if (body.isEmpty())
                continue;
            found = true;
            for (const QString& part : functionMembers(body))
                declared.insert(set + QStringLiteral("::") + part);
        }
        // A set whose struct is not found would otherwise vanish from the result without a trace.
        // The note makes the first test fail and names the set.
        if (!found)
            problems->append(QStringLiteral("no declaration of the set ") + set);
    };

    // The greedy middle part runs to the last closing bracket that a name follows, so
    // "ServiceHook<std::function<bool()>> h;" gives the type "std::function<bool()>" whole. An
    // accessor that returns a reference has an ampersand after the bracket and is not taken for a
    // declaration.
    static const QRegularExpression hook(QStringLiteral("(ServiceHook|ServiceSlot)<(.+)>\\s+\\w+\\s*[{;(]"));
    // Splits "AtomDrawContext::Providers" into namespace and name, and accepts "LabelSummaryParts"
    // with an empty namespace. "int" fails for its small letter, and "std::function<bool()>" for
    // the characters after its name.
    static const QRegularExpression setName(QStringLiteral("^(?:(\\w+)::)?([A-Z]\\w*)$"));
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        if (!isServiceFile(it.key()))
            continue;
        // The pattern sees one line at a time, so a slot's type, name and the character after it
        // have to stand on the same line to be found.
        for (const QString& line : it.value().split(u'\n')) {
            const QRegularExpressionMatch m = hook.match(line);
            if (!m.hasMatch())
                continue;
            // The kind matters for the choice below, because an interface name such as IStatusBar
            // fits the pattern of a set as well. A ServiceSlot therefore keeps its own key, and a
            // ServiceHook of a struct is replaced by its parts.
            const QString kind = m.captured(1);
            const QString type = m.captured(2).trimmed();
            const QRegularExpressionMatch set = setName.match(type);
            // A set of parts: a hook of a struct type (not a pointer, a function or a number).
            if (kind == QLatin1String("ServiceHook") && set.hasMatch() && !type.contains(u'*'))
                addParts(type, set.captured(2), set.captured(1));
            else
                declared.insert(it.key() + QStringLiteral(": ") + kind + u'<' + type + u'>');
        }
    }

    // Matches by the end of the struct's name, as in PrintGates and LabelWindowHooks. A new struct
    // with such a name in a lower header is picked up here without further registration, and its
    // parts then need rows.
    static const QRegularExpression gates(QStringLiteral("struct\\s+(\\w*(?:Gates|Hooks))\\s*\\{"));
    // Wants a type and white space before the name, so "void SetHandler(" counts while the call
    // "channel->SetHandler(" does not.
    static const QRegularExpression setter(QStringLiteral("[\\w*&>]\\s+(Set\\w*(?:Notifier|Handler|Host))\\s*\\("));
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        if (!isLowerHeader(it.key()))
            continue;
        for (auto m = gates.globalMatch(it.value()); m.hasNext();) {
            const QString name = m.next().captured(1);
            // The key uses the struct's name without its namespace, as in
            // "PrintGates::noPrinters", unlike the parts added by addParts, which keep the type as
            // written in the hook.
            for (const QString& part : functionMembers(structBody(it.value(), name)))
                declared.insert(name + QStringLiteral("::") + part);
        }
        for (auto m = setter.globalMatch(it.value()); m.hasNext();)
            declared.insert(it.key() + QStringLiteral(": ") + m.next().captured(1));
    }
    // Being a set, the result merges equal keys: two hooks of the same type in one file share one
    // key and so one row.
    return declared;
}

// ---- what the running program has ----

struct Program {
    // Borrowed pointers. The test that fills them keeps the session alive, and the label open,
    // while the checks run.
    StartMDI::Session* session = nullptr;
    classLabel* label = nullptr;
};

using Check = std::function<bool(const Program&)>;

// A row has one of two shapes: an installing layer with a check, or "-" with a null check and a
// reason. The first test enforces this, and the second runs the checks that are present.
struct Row {
    // The key as declaredSlots builds it, including the file's path and the exact spelling of the
    // type.
    const char* slot;
    const char* layer;   // the layer that installs it, or "-" when the program leaves it empty
    Check filled;        // null when the program leaves it empty
    const char* why = "";   // why it stays empty
};

// Turns a getter without parameters into a check. The cast accepts a pointer, a bool or a
// std::function, which counts as true when it holds something. The getter runs when the row is
// checked and not when the table is built.
template <class F>
Check is(F get)
{
    return [get](const Program&) { return static_cast<bool>(get()); };
}

// Hooks belong to a label and not to the whole program, so these checks need an open one; without
// a label they answer false instead of following a null pointer.
Check labelHook(std::function<bool(const LabelWindowHooks&)> f)
{
    return [f](const Program& p) { return p.label && f(p.label->Hooks()); };
}

// These five accessors fetch the set anew on each call. A row thus sees what is installed at the
// moment of its check, although the table itself may have been built before the program started.
const AtomDrawContext::Providers& draw() { return AtomDrawContext::Get(); }
const AtomPictureContext::Providers& picture() { return AtomPictureContext::Get(); }
const AtomValueContext::Providers& value() { return AtomValueContext::Get(); }
const LabelSummaryParts& summary() { return ModelServices::SummaryParts(); }
const ModelServices::PrintGates& gate() { return ModelServices::Gates(); }

const std::vector<Row>& table()
{
    // Built on the first call and shared by both tests, which is possible because no check keeps
    // anything of a particular run. Most checks ask for mere presence, but the printer catalogue's
    // compares addresses with the printer manager, and the thermal drivers' wants at least one
    // entry. The three handler rows of the instance channel share one question, HasHandler().
    static const std::vector<Row> rows = {
        // Service hooks.
        {"model/ModelServices.cpp: ServiceSlot<IModelEditing>", "design (DesignModelServices::Install)",
         is([] { return ModelServices::Editing().Installed(); })},
        {"model/ModelServices.cpp: ServiceSlot<IModelPrinting>", "print (PrintModelServices::Install)",
         is([] { return ModelServices::Printing().Installed(); })},
        {"model/ModelServices.cpp: ServiceSlot<IModelWindows>", "app (AppModelServices::Install)",
         is([] { return ModelServices::Windows().Installed(); })},
        {"model/ModelServices.cpp: ServiceSlot<IAtomDocument>", "-", nullptr,
         "every document window registers its document by its identifier; the fallback for an "
         "identifier no open document has is a test's own document"},
        {"platform/DialogService.cpp: ServiceSlot<DialogService>", "-", nullptr,
         "StartMDI::Run installs the Qt service (the unattended answerer for -P) around Main; "
         "until then the built-in unattended answerer answers"},
        {"wizard/LabelWizardWindowService.cpp: ServiceSlot<ILabelWizardWindows>",
         "wizard/ui (LabelWizardWindows::Register)", is([] { return WizardWindows().Installed(); })},
        {"wizard/LabelWizardWindowService.cpp: ServiceHook<std::function<std::unique_ptr<ILabelWizardDocument>()>>",
         "wizard/ui (LabelWizardWindows::Register, with app's document maker)",
         is([] { return bool(WizardDocumentMaker()); })},
        {"design/DesignWindowService.cpp: ServiceSlot<IDesignWindows>", "app (frmMain)",
         is([] { return DesignWindows().Installed(); })},
        {"design/DesignWindowService.cpp: ServiceSlot<IDesignDataWindows>", "data/ui (EDSWizard::Install)",
         is([] { return DesignDataWindows().Installed(); })},
        {"app/AppServices.cpp: ServiceSlot<IAppServices>", "-", nullptr,
         "the interface's own answers are the program's (file open, read, save, command-line printing); "
         "only tests install a double"},
        {"data/DataWindowService.cpp: ServiceSlot<IDataWindows>", "data/ui (EDSWizard::Install)",
         is([] { return DataWindows().Installed(); })},
        {"data/DataWindowService.cpp: ServiceSlot<IQuickBooksWindows>", "data/ui (QuickBooksUi::RegisterWindows)",
         is([] { return QuickBooksWindows().Installed(); })},
        {"printers/ThermalWindowService.cpp: ServiceSlot<IThermalWindows>",
         "printers/ui (ThermalPrinterWindows::Install)", is([] { return ThermalWindows::Current(); })},
        {"printers/PrinterServices.cpp: ServiceSlot<IPrinterServices>", "app (ProgramPrinterServices)",
         is([] { return PrinterServices::Current(); })},
        {"printers/PrinterServices.cpp: ServiceHook<int>", "-", nullptr,
         "a value, the serial drain's timeout: its default is the program's"},
        {"printers/PrinterServices.cpp: ServiceHook<std::function<bool()>>", "-", nullptr,
         "the serial drain's cancel check: print/ui's cancel window installs it while it is up"},
        {"core/ui/DialogPlacesService.cpp: ServiceHook<std::function<IDialogPlaces*()>>",
         "app (ProgramObjects::RegisterStandardFactories)", is([] { return DialogPlaces::Current(); })},
        {"print/PrintServices.cpp: ServiceHook<std::function<bool()>>", "print (PrintingSetup::Install)",
         is([] { return PrintServices::OneCopySource(); })},
        {"print/PrintServices.cpp: ServiceHook<std::map<int16_t, ThermalDrivers::Factory>>",
         "printers (the drivers' Register, from the printer objects' set-up)",
         is([] { return !PrintServices::ThermalDriverFactories().empty(); })},
        {"print/PrintServices.cpp: ServiceSlot<IPrintServices>", "app (StartMDI::InstallPrinting)",
         is([] { return PrintServices::Current(); })},
        {"print/PrintServices.cpp: ServiceSlot<IPrinterCatalogue>", "printers (the printer manager classPBoss)",
         [](const Program&) { return &PrinterCatalogue::Current() == ProgramObjects::PBoss(); }},
        {"print/PrintWindowService.cpp: ServiceSlot<IPrintWindows>", "print/ui (PrintWindows::Install)",
         is([] { return PrintWindowService::Installed(); })},
        {"printers/PrinterServices.cpp: ServiceSlot<IPrinterSources>", "-", nullptr,
         "the interface's own answers are the program's (the CUPS queues, the display's fonts); only tests "
         "install a double"},
        {"core/CoreDialogService.cpp: ServiceSlot<ICoreDialogs>", "core/ui (CoreUi::RegisterCoreWindows)",
         is([] { return CoreDialogs().Installed(); })},
        {"core/CoreDialogService.cpp: ServiceSlot<IFileNewWindows>", "app (AppFileNewWindows::Install)",
         is([] { return FileNewWindows().Installed(); })},
        {"core/WindowServices.cpp: ServiceSlot<ICurrentDocumentWindow>", "app (frmMain)",
         is([] { return WindowServices::CurrentDocumentWindow(); })},
        {"core/WindowServices.cpp: ServiceSlot<IPropertiesWindow>", "app (classProp)",
         is([] { return WindowServices::PropertiesWindow(); })},
        {"core/WindowServices.cpp: ServiceSlot<IStatusBar>", "app (frmMain)",
         is([] { return WindowServices::StatusBar(); })},
        {"core/WindowServices.cpp: ServiceSlot<IProgressWindow>", "app (frmMain)",
         is([] { return WindowServices::ProgressWindow(); })},
        {"core/WindowServices.cpp: ServiceSlot<IContextRefresher>", "app (frmMain)",
         is([] { return WindowServices::ContextRefresherSlot().Installed(); })},
        {"core/WindowServices.cpp: ServiceSlot<IUnitsRefresher>", "app (StartMDI: the Properties window and the rulers)",
         is([] { return WindowServices::UnitsRefresherSlot().Installed(); })},

        // What drawing reads.
        {"AtomDrawContext::Providers::printerResH", "print (PrintingSetup::Install)", is([] { return draw().printerResH; })},
        {"AtomDrawContext::Providers::printerResV", "print (PrintingSetup::Install)", is([] { return draw().printerResV; })},
        {"AtomDrawContext::Providers::textRenderAt00", "print (PrintingSetup::Install)",
         is([] { return draw().textRenderAt00; })},
        {"AtomDrawContext::Providers::textRenderMagCheck", "print (PrintingSetup::Install)",
         is([] { return draw().textRenderMagCheck; })},
        {"AtomDrawContext::Providers::currentPageNumZB", "print (PrintingSetup::Install)",
         is([] { return draw().currentPageNumZB; })},
        {"AtomDrawContext::Providers::sourceDialogOpen", "design/ui (mod_ObjectSource::Install)",
         is([] { return draw().sourceDialogOpen; })},
        // What pictures read.
        {"AtomPictureContext::Providers::labelMargins", "-", nullptr,
         "without it a picture takes the working palette's margins, as every other object does"},
        {"AtomPictureContext::Providers::printerResolution", "print (PrintingSetup::Install)",
         is([] { return picture().printerResolution; })},
        {"AtomPictureContext::Providers::printerSizeGrayize", "print (PrintingSetup::Install)",
         is([] { return picture().printerSizeGrayize; })},
        {"AtomPictureContext::Providers::printerRender", "print (PrintingSetup::Install)",
         is([] { return picture().printerRender; })},
        {"AtomPictureContext::Providers::dataSourceFolder", "data (classEDS::InstallPictureFolder)",
         is([] { return picture().dataSourceFolder; })},
        {"AtomPictureContext::Providers::edsPicHdrLen", "-", nullptr,
         "without it the setting EDSPicHdrLen is read from the program options the controller keeps"},
        // What values read.
        {"AtomValueContext::Providers::currentLabelNumZB", "print (PrintingSetup::Install)",
         is([] { return value().currentLabelNumZB; })},
        {"AtomValueContext::Providers::recordCopyZB", "print (PrintingSetup::Install)",
         is([] { return value().recordCopyZB; })},
        {"AtomValueContext::Providers::previewDataMode", "data/ui (EDSWizard::Install)",
         is([] { return value().previewDataMode; })},
        {"AtomValueContext::Providers::addProton", "-", nullptr,
         "without it a missing linked sub-value is added to the object list itself"},
        // The label summary's blocks.
        {"LabelSummaryParts::program", "app (StartMDI)", is([] { return summary().program; })},
        {"LabelSummaryParts::objects", "app (StartMDI)", is([] { return summary().objects; })},
        {"LabelSummaryParts::defaults", "app (StartMDI)", is([] { return summary().defaults; })},
        {"LabelSummaryParts::printer", "app (StartMDI)", is([] { return summary().printer; })},
        {"LabelSummaryParts::layout", "app (StartMDI)", is([] { return summary().layout; })},
        {"LabelSummaryParts::unitsAndGrid", "app (StartMDI)", is([] { return summary().unitsAndGrid; })},
        {"LabelSummaryParts::dataSource", "app (StartMDI)", is([] { return summary().dataSource; })},
        {"LabelSummaryParts::printers", "app (StartMDI)", is([] { return summary().printers; })},
        {"LabelSummaryParts::storedBag", "app (StartMDI)", is([] { return summary().storedBag; })},
        {"LabelSummaryParts::memoryBag", "app (StartMDI)", is([] { return summary().memoryBag; })},
        // The object list's print gates.
        {"PrintGates::noPrinters", "print (PrintingSetup::Install)", is([] { return gate().noPrinters; })},
        {"PrintGates::outtaBoundsWarning", "print (PrintingSetup::Install)",
         is([] { return gate().outtaBoundsWarning; })},
        {"PrintGates::showMappings", "data/ui (EDSWizard::Install)", is([] { return gate().showMappings; })},
        // What an open label asks of its window.
        {"LabelWindowHooks::statusText", "app (classBoss)", labelHook([](const auto& h) { return bool(h.statusText); })},
        {"LabelWindowHooks::progress", "app (classBoss)", labelHook([](const auto& h) { return bool(h.progress); })},
        {"LabelWindowHooks::progressVisible", "app (classBoss)",
         labelHook([](const auto& h) { return bool(h.progressVisible); })},
        {"LabelWindowHooks::undoClear", "app (frmChild)", labelHook([](const auto& h) { return bool(h.undoClear); })},
        {"LabelWindowHooks::addRecent", "app (classBoss)", labelHook([](const auto& h) { return bool(h.addRecent); })},
        {"LabelWindowHooks::lockRefresh", "app (frmChild)", labelHook([](const auto& h) { return bool(h.lockRefresh); })},
        {"LabelWindowHooks::hideProperties", "app (frmChild)",
         labelHook([](const auto& h) { return bool(h.hideProperties); })},
        {"LabelWindowHooks::loadProperties", "app (frmChild)",
         labelHook([](const auto& h) { return bool(h.loadProperties); })},
        {"LabelWindowHooks::passwordMenuChecked", "app (frmChild)",
         labelHook([](const auto& h) { return bool(h.passwordMenuChecked); })},
        // Notifiers, handlers and hosts.
        {"core/InstanceChannel.h: SetHandler", "app (StartMDI)",
         [](const Program& p) { return p.session->channel && p.session->channel->HasHandler(); }},
        {"core/InstanceChannel.h: SetStatusHandler", "app (StartMDI)",
         [](const Program& p) { return p.session->channel && p.session->channel->HasHandler(); }},
        {"core/InstanceChannel.h: SetReportingHandler", "app (StartMDI)",
         [](const Program& p) { return p.session->channel && p.session->channel->HasHandler(); }},
        {"core/CoreServices.cpp: ServiceSlot<IOptionsHost>", "app (StartMDI: the controller)",
         is([] { return OptionsHost().Installed(); })},
        {"core/CoreServices.cpp: ServiceHook<std::function<COMDB::SourceNaming()>>",
         "data (classEDS::InstallNamingRule)", is([] { return bool(SourceNamingProvider()); })},
        {"data/DataWindowService.cpp: ServiceSlot<IFilterPrompt>", "data/ui (frmEDSprompt::Install)",
         is([] { return FilterPrompts().Installed(); })},
        {"data/DataWindowService.cpp: ServiceHook<std::function<std::unique_ptr<IEDSCriteria>()>>", "-", nullptr,
         "a description makes the program's own criteria; only tests give a maker"},
        {"data/DataWindowService.cpp: ServiceHook<std::function<std::unique_ptr<QBXMLRPLib::RequestProcessor>()>>",
         "-", nullptr, "the QuickBooks link talks over the endpoint's socket; only tests give a maker"},
        {"core/CoreServices.cpp: ServiceHook<std::function<void(classMickey&, int16_t)>>",
         "app (ProgramObjects::RegisterStandardFactories)", is([] { return bool(MickeyDocumentIdSetter()); })},
        {"model/ModelServices.cpp: ServiceSlot<IAtomPicturePool>", "app (the program object g_LTMgr)",
         is([] { return ModelServices::PicturePool().Installed(); })},
        {"barpaint/BarPaintServices.cpp: ServiceHook<void (*)(const char*)>",
         "app (ProgramObjects::RegisterStandardFactories)", is([] { return BarHasDiagnosticSink() != 0; })},
        {"barpaint/BarPaintServices.cpp: ServiceSlot<IDrawSettingsSource>", "-", nullptr,
         "the drawing settings are read from the per-user key on the system's clock; only tests give a source"},
    };
    return rows;
}

}

TEST(InstalledSlots, EverySlotTheSourcesDeclareHasItsRow)
{
    QStringList problems;
    const QSet<QString> declared = declaredSlots(&problems);
    // Checked first, because a set that was not found would also turn up below as a group of rows
    // without a declaration, which hides the cause.
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    // A floor against a scan that reads little or nothing, for example when the source tree is
    // missing. The test then stops with one message instead of a failure for nearly every row.
    ASSERT_GT(declared.size(), 40) << "the scan found too few slots";
    QSet<QString> listed;
    for (const Row& r : table()) {
        // The set would swallow a second row with the same key, so the repetition has to be
        // noticed before the insertion.
        EXPECT_FALSE(listed.contains(QString::fromLatin1(r.slot))) << "listed twice: " << r.slot;
        listed.insert(QString::fromLatin1(r.slot));
        // A row says who installs the slot or why nobody does.
        EXPECT_EQ(r.filled == nullptr, QByteArray(r.layer) == "-") << r.slot;
        if (!r.filled) {
            // The reason is required for rows without a check only; an installed slot is explained
            // by its layer.
            EXPECT_GT(qstrlen(r.why), 0u) << r.slot;
        }
    }
    // The two loops compare both ways. This one finds a new slot that nobody has listed, the next
    // one finds a row left behind by a removed slot. A renamed file or a changed type fails in
    // both, once under each key.
    for (const QString& s : declared)
        EXPECT_TRUE(listed.contains(s)) << "a slot without a row (who installs it?): " << s.toStdString();
    for (const QString& s : listed)
        EXPECT_TRUE(declared.contains(s)) << "a row for a slot the sources no longer declare: " << s.toStdString();
}

TEST(InstalledSlots, TheStartedProgramFillsEachSlot)
{
    // Installed before the program starts, so that a question asked during start-up or opening
    // goes to the script and does not wait for a user. Declared before the session, it is also
    // destroyed after it.
    ScriptedDialogService dialogs;
    ScopedDialogService scoped(&dialogs);
    StartMDI::Options o;
    // The process number keeps the names of test processes running at the same time apart; process
    // 4711 uses "vtrn-slots-4711".
    o.serverName = QStringLiteral("vtrn-slots-%1").arg(QCoreApplication::applicationPid());
    o.handOffDelayMs = 0;
    // Fixed, so that the run does not depend on the language settings of the machine.
    o.userLocale = QLocale(QLocale::English, QLocale::UnitedStates);
    auto s = StartMDI::Main({QStringLiteral("-Q")}, o);
    // The rows describe a program that has started fully. With any other course the checks below
    // would say nothing about the installers, so the test stops here.
    ASSERT_EQ(s->course, StartMDI::Course::Running);
    ASSERT_TRUE(s->boss);
    // A label open in its window, as File > Open leaves it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("open.lab"));
    // WriteLabel answers with a text that is expected to be empty here. The callback adds no
    // objects, as the hooks need an open label but nothing on it.
    ASSERT_EQ(DemoLabel::WriteLabel(path, 3.0f, 1.0f, [](classAtomCol&) {}), QString());
    // The value -1 stands for a file that was not opened.
    ASSERT_NE(s->boss->FileOpen(path, false), -1);
    // Taken after the file is open, since the label checked has to be the one whose window has
    // just installed its hooks.
    Program p{s.get(), CurrentDocument::Label()};
    ASSERT_NE(p.label, nullptr);
    for (const Row& r : table())
        if (r.filled) {
            // Non-fatal, so one run names every empty slot together with the layer that has to
            // install it.
            EXPECT_TRUE(r.filled(p)) << r.slot << " is empty: " << r.layer << " must install it";
        }
    // Closes the label while the scripted dialogs, the session and the temporary folder still
    // exist. The label pointer in p must not be used after this.
    s->boss->FileClose(nullptr);
}
