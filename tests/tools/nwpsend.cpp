// nwpsend: sends standard input through the output channel a thermal driver
// would open, and exits non-zero when a step fails.
//
//   nwpsend --dest 1|2|3 [--port PORT] [--settings S] [--flow N] [--file PATH] [--text]
//
// --dest 1 a port (COMn:, LPTn: or a device path), 2 a raw CUPS queue (named
// by --port, as a queue name or its device URI), 3 a file (--file). Without
// --text the input goes out as one chunk; with --text one Blurt per line
// (a text-mode file for --dest 3). Messages the channel shows go to stderr.

#include "core/classTrace.h"
#include "platform/ScriptedDialogService.h"
#include "platform/CupsQueues.h"
#include "printers/classNWOFile.h"
#include "printers/classNWOPort.h"
#include "printers/classNWOSpool.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cl;
    cl.addHelpOption();
    cl.addOption({QStringLiteral("dest"), QStringLiteral("1 port, 2 spooler, 3 file"), QStringLiteral("N")});
    cl.addOption({QStringLiteral("port"), QStringLiteral("port or queue"), QStringLiteral("PORT")});
    cl.addOption({QStringLiteral("settings"), QStringLiteral("serial settings"), QStringLiteral("S"),
                  QStringLiteral("9600,N,8,1")});
    cl.addOption({QStringLiteral("flow"), QStringLiteral("flow code"), QStringLiteral("N"), QStringLiteral("1")});
    cl.addOption({QStringLiteral("file"), QStringLiteral("output file"), QStringLiteral("PATH")});
    cl.addOption({QStringLiteral("text"), QStringLiteral("one Blurt per line")});
    cl.process(app);

    ScriptedDialogService dialogs([](const DialogQuestion& q, const QString&) {
        std::fprintf(stderr, "nwpsend: [%s] %s\n", qPrintable(q.title), qPrintable(q.text));
    });
    ScopedDialogService scoped(&dialogs);

    const int dest = cl.value(QStringLiteral("dest")).toInt();
    const bool text = cl.isSet(QStringLiteral("text"));
    const QString port = cl.value(QStringLiteral("port"));
    std::unique_ptr<INWOChannel> ch;
    switch (dest) {
    case 1: {
        auto p = std::make_unique<classNWOPort>();
        p->classNWOPort_Setup(port, cl.value(QStringLiteral("settings")),
                              int16_t(cl.value(QStringLiteral("flow")).toInt()));
        ch = std::move(p);
        break;
    }
    case 2: {
        if (!qEnvironmentVariableIsEmpty("CUPS_SERVER"))
            CupsQueues::SetServer(qEnvironmentVariable("CUPS_SERVER"));
        QString queue = port;
        for (const CupsQueues::Queue& q : CupsQueues::List())
            if (q.isRaw && q.port == port)
                queue = q.name;
        auto s = std::make_unique<classNWOSpool>();
        s->classNWOSpool_Setup(queue);
        ch = std::move(s);
        break;
    }
    case 3: {
        auto f = std::make_unique<classNWOFile>();
        f->classNWOFile_Setup(cl.value(QStringLiteral("file")), !text);
        ch = std::move(f);
        break;
    }
    default:
        std::fprintf(stderr, "nwpsend: --dest must be 1, 2 or 3\n");
        return 2;
    }

    QFile in;
    in.open(stdin, QIODevice::ReadOnly);
    QByteArray data = in.readAll();
    auto step = [](const char* what, int16_t status) {
        if (status != 0)
            std::fprintf(stderr, "nwpsend: %s returned %d\n", what, int(status));
        return status == 0;
    };
    if (!step("OpenTarget", ch->OpenTarget())) {
        ch->CloseTarget();
        return 1;
    }
    bool ok = true;
    if (text) {
        QList<QByteArray> lines = data.split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        for (QByteArray line : lines) {
            if (line.endsWith('\r'))
                line.chop(1);
            if (!(ok = step("Blurt", ch->Blurt(QString::fromUtf8(line)))))
                break;
        }
    } else {
        QBuffer buf(&data);
        buf.open(QIODevice::ReadOnly);
        ok = step("BlurtChunk", ch->BlurtChunk(buf, int32_t(data.size())));
    }
    ok = step("CloseTarget", ch->CloseTarget()) && ok;
    return ok ? 0 : 1;
}
