// Writes the program folder's files that the program draws or makes itself, at build time:
//   mkprogramfolder <program folder>
// the example labels with their thumbnails and metadata (Examples/) and the splash picture
// (vtrn.bmp), and the label wizard's tab, button and logo pictures (PtResource, AppResources).

#include "core/ProgramPictures.h"
#include "platform/ScriptedDialogService.h"
#include "print/ExampleLabels.h"
#include "wizard/LabelWizardArt.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: mkprogramfolder <program folder>\n");
        return 2;
    }
    ScriptedDialogService dialogs;   // nothing may wait on a question at build time
    ScopedDialogService scoped(&dialogs);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString error = ExampleLabels::WriteAll(folder + QStringLiteral("/Examples"));
    if (!error.isEmpty()) {
        fprintf(stderr, "mkprogramfolder: %s\n", qPrintable(error));
        return 1;
    }
    if (!ProgramPictures::Splash().save(folder + QStringLiteral("/vtrn.bmp"), "BMP")) {
        fprintf(stderr, "mkprogramfolder: cannot write %s/vtrn.bmp\n", argv[1]);
        return 1;
    }
    QString wizardError;
    if (!LabelWizardArt::WriteProgramFolderPictures(folder, &wizardError)) {
        fprintf(stderr, "mkprogramfolder: %s\n", qPrintable(wizardError));
        return 1;
    }
    return 0;
}
