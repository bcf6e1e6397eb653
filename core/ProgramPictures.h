#pragma once
// The pictures the program draws for itself: the splash picture (written to the program folder
// as vtrn.bmp at build time), the Welcome dialog's logo and the small pictures beside its
// choices, and the picture of File New's wizard question.

#include <QImage>

namespace ProgramPictures {
// The splash picture, 500 x 293 pixels: dark along the bottom, where the version and notice
// lines are written over it in white.
QImage Splash();
// The Welcome dialog's logo, w x h pixels.
QImage WelcomeLogo(int w, int h);
// The picture beside a Welcome choice: 0 wizard, 1 examples, 2 blank label, 3 open.
QImage ChoicePicture(int nChoice, int side);
// The wizard's question mark of File New's question.
QImage WizardQuestion(int side);
}
