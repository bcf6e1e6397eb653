// Writes the demo label file (DemoLabel) at build time:  mkdemolabel <output.lab>

#include "platform/ScriptedDialogService.h"
#include "print/DemoLabel.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: mkdemolabel <output.lab>\n");
        return 2;
    }
    ScriptedDialogService dialogs;   // nothing may wait on a question at build time
    ScopedDialogService scoped(&dialogs);
    const QString error = DemoLabel::Write(QString::fromLocal8Bit(argv[1]));
    if (!error.isEmpty()) {
        fprintf(stderr, "mkdemolabel: %s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    return 0;
}
