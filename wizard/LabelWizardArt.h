#pragma once
// The label wizard's pictures, drawn by the program: the section tabs, the add buttons and the
// section logos (written once into the program folder by the build), and the pictures the
// windows carry themselves (the toolbox, the flag, the row icons, the checklist boxes, the tips
// window's arrows).

#include <QByteArray>
#include <QImage>
#include <QString>

namespace LabelWizardArt {

// Pure red: the tab and button pictures' transparent colour.
constexpr QRgb kMaskColour = 0xffff0000;

// A section tab picture (107 x 36, red background), major tab 1 to 6.
QImage TabPicture(int nMajor);
// The word a section tab shows, major tab 1 to 6 ("Text and Bar Codes" for 5); empty for any other.
QString SectionWord(int nMajor);
// The add buttons of page (5, 2) (kAddButtonWidth x 14, red background): a bar code or an "A" and the words
// with the access letter underlined; wide enough for "Add Bar Code" in the fonts of a Linux desktop.
constexpr int kAddButtonWidth = 104;
QImage AddBarCodeButton();
QImage AddTextButton();
// A section logo (60 x 60).
QImage Logo(int nMajor);

// The main window's vertical toolbox: Select, Text, Bar Code, Picture, Ellipse, Rectangle, Line.
QImage Toolbox(int nWidth, int nHeight);
// A chequered flag (30 x 24).
QImage ChequeredFlag();
// A small window behind a pair of glasses (16 x 16): the Edit button of the object rows.
QImage EditGlasses();
// Kind icons of the object rows (18 x 18).
QImage TextIcon();
QImage BarCodeIcon();
// The checklist's tick and empty box (11 x 11).
QImage Tick();
QImage EmptyBox();
// The tips window's buttons (9 x 8): a downward triangle above a bar, an upward triangle.
QImage ShowTipsArrow();
QImage HideTipsArrow();

// An image as a GIF file (at most 256 colours after conversion).
QByteArray EncodeGif(const QImage& image);
// Writes the tab, button and logo pictures into a program folder's PtResource and AppResources;
// False when a file could not be written.
bool WriteProgramFolderPictures(const QString& sProgramFolder, QString* error = nullptr);

}
