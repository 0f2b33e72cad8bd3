#pragma once
#include <QStringList>

class QWidget;

namespace qxtest {

// A window looked at as a person sees it, for form tests.
//
// Texts: every caption, label, button text, tab text, group title, column title and list row is
// drawn whole in the space it has, accents of capitals and descenders included, and no scroll
// bar or toolbar extension appears because the contents do not fit.
// Overlaps: no visible control is drawn over another one (a control that an opaque one covers
// entirely, such as a list under an open editor frame, counts as not visible).
//
// Reach: every control lies wholly inside the window's visible area (each container's area, the
// window's, and for a dialog its program's main window), unless it is the contents of a scrolled
// area.
//
// Each finding is one line: the control's path of object names, what is wrong, and the text.
// The window must be shown (offscreen is enough) so that its layout has been done.
QStringList layoutFaults(QWidget *window);
QStringList clippedTexts(QWidget *window);
QStringList overlappingControls(QWidget *window);
QStringList outsideControls(QWidget *window);

// Saves a picture of the window as <name>.png in the build folder (QX_BUILD_DIR), for a person
// to look at; false when there is no build folder or the file cannot be written.
bool saveScreenshot(QWidget *window, const QString &name);

} // namespace qxtest
